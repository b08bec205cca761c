"""The characters the web build keeps in its fonts: every string the code and the assets hold,
none from comments or keys."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "web"))
from shown_characters import cpp_string_literals, shown_characters  # noqa: E402


class CppStringLiterals(unittest.TestCase):
    def test_literals_are_read_as_the_compiler_reads_them(self):
        cases = [
            ('a = "Level " + n;', ["Level "]),
            (r'"\u2022 x\x41\101\n\"q\""', ['\u2022 xAA\n"q"']),
            ('// "comment"\n/* "block\n" */ "kept"', ["kept"]),
            ("c = '\"'; d = '\\''; \"after\"", ["after"]),
            ('R"(raw "quoted" \\n)" R"end(a)b)end"', ['raw "quoted" \\n', "a)b"]),
            ("n = 1'000'000; s = \"z\";", ["z"]),
            ('u8"\u00e9t\u00e9"', ["\u00e9t\u00e9"]),
        ]
        for source, literals in cases:
            with self.subTest(source=source):
                self.assertEqual(list(cpp_string_literals(source)), literals)


class ShownCharacters(unittest.TestCase):
    def test_asset_values_and_code_literals_with_digits_but_no_keys_or_controls(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "assets" / "UI").mkdir(parents=True)
            (root / "assets" / "UI" / "Panel.json").write_text(
                json.dumps({"Q": [{"text": "TAP \u2192 GO"}, 3, None, {"W": "\u00e9"}]}), encoding="utf-8")
            (root / "code").mkdir()
            (root / "code" / "Label.cpp").write_text('// "K"\nauto s = "Xy\\t" + std::to_string(n);', encoding="utf-8")
            shown = shown_characters(root / "assets", [root / "code"])
        self.assertEqual(shown, "".join(sorted(set(" -.0123456789AGOPTXy\u00e9\u2192"))))

    def test_an_asset_that_is_no_json_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "Bad.json").write_text("{", encoding="utf-8")
            with self.assertRaisesRegex(SystemExit, "Bad.json"):
                shown_characters(folder, [])


if __name__ == "__main__":
    unittest.main()
