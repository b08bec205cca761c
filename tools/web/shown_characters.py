"""The characters the game can show: every string value of the assets' JSON files (label texts,
names, catalogue entries) and every string literal of the C++ sources (the texts the code builds,
messages and labels), plus the digits and signs that number texts are made of. Log lines and
resource paths come along too: a few glyphs more, never one too few.

    python3 shown_characters.py OUTPUT_FILE ASSETS_DIR SOURCE_DIR...

The output file is rewritten only when the characters change, so what is made from it is made
again only then.
"""

import json
import re
import sys
from pathlib import Path

# Number texts (counts, prices, multipliers, countdowns) are built from these at run time.
NUMBER_CHARACTERS = "0123456789-."

# One token of C++ where a string may start: comments and character literals are skipped whole,
# so quotes inside them start nothing.
_TOKEN = re.compile(
    r"""//[^\n]*"""
    r"""|/\*.*?\*/"""
    r"""|R"(?P<delimiter>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delimiter)\""""
    r"""|"(?P<text>(?:\\.|[^"\\\n])*)\""""
    r"""|'(?:\\.|[^'\\\n])+'""",
    re.DOTALL,
)

_ESCAPE = re.compile(r"""\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)""", re.DOTALL)
_SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v", "0": "\0"}


def _unescape(literal):
    def one(match):
        e = match.group(1)
        if e[0] in "xuU":
            return chr(int(e[1:], 16))
        if e[0] in "01234567" and e != "0":
            return chr(int(e, 8))
        return _SIMPLE_ESCAPES.get(e, e)

    return _ESCAPE.sub(one, literal)


def cpp_string_literals(source):
    """The string literals of C++ source text, escapes decoded (raw strings as they stand)."""
    for match in _TOKEN.finditer(source):
        if match.group("raw") is not None:
            yield match.group("raw")
        elif match.group("text") is not None:
            yield _unescape(match.group("text"))


def json_strings(value):
    """Every string value inside a parsed JSON document (keys are never shown)."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from json_strings(item)


def _drawn(characters):
    # Control characters and spaces other than the plain one are laid out, never drawn.
    return {c for c in characters if c == " " or (c.isprintable() and not c.isspace())}


def shown_characters(assets_dir, source_dirs):
    found = set(NUMBER_CHARACTERS) | {" "}
    for path in sorted(Path(assets_dir).rglob("*.json")):
        try:
            document = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            raise SystemExit(f"shown_characters: {path}: not JSON ({error})")
        for text in json_strings(document):
            found |= _drawn(text)
    for folder in source_dirs:
        for path in sorted(Path(folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for text in cpp_string_literals(path.read_text(encoding="utf-8")):
                    found |= _drawn(text)
    return "".join(sorted(found))


def main(arguments):
    if len(arguments) < 2:
        raise SystemExit("usage: shown_characters.py OUTPUT_FILE ASSETS_DIR SOURCE_DIR...")
    output = Path(arguments[0])
    characters = shown_characters(arguments[1], arguments[2:]) + "\n"
    if not output.exists() or output.read_text(encoding="utf-8") != characters:
        output.write_text(characters, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
