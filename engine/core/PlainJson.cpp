/*
 * Reads JSON text in one forward pass by recursive descent and builds the nlohmann document in
 * place. All the reading methods share one cursor: each starts at the first character of its piece
 * and leaves the cursor just past it, while the containers and the document skip the space between
 * pieces. A false from any of them passes straight up and ends the reading, with neither the
 * cursor nor the output put back. The entry point then drops the half-built document and returns
 * nothing.
 */
#include "engine/core/PlainJson.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

using Json = nlohmann::json;

// Bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> table{};
    // Bytes from 0x80 up stay false, so non-ASCII text inside a string makes the reader give up.
    for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
    return table;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lead byte first, then six bits per following byte: 0x20AC becomes E2 82 AC. The caller has
// already ruled out lone surrogate halves.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Keeps pointers into the caller's text, which must outlive it. The cursor is never rewound, so
// one reader serves one document.
class PlainReader {
public:
    PlainReader(std::string_view text, int maxDepth) : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything left over is an error: "1 2" fails here.
        return p_ == end_;
    }

private:
    bool At(char c) const { return p_ < end_ && *p_ == c; }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Expects space to be skipped already. depth counts the containers open around this value,
    // which bounds the recursion: with a limit of 1, [1] is read and [[1]] is refused.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return depth < maxDepth_ && Object(out, depth + 1);
            case '[': return depth < maxDepth_ && Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return Literal("true", Json(true), out);
            case 'f': return Literal("false", Json(false), out);
            case 'n': return Literal("null", Json(nullptr), out);
            default: return Number(out);
        }
    }

    bool Literal(std::string_view word, Json value, Json& out) {
        // The length is compared first so that memcmp stays inside the text. What follows the word
        // is left to the caller, which refuses "truex" at the x.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        out = Json::object();
        // Members are parsed straight into the object's own map, so no finished value has to be
        // copied in.
        auto& members = out.get_ref<Json::object_t&>();
        if (OpensEmpty('}')) return true;
        std::string key;
        for (bool closed = false; !closed;) {
            // Also reached after a comma, so a trailing comma as in {"a":1,} fails for want of a
            // quote.
            if (!At('"') || !String(key)) return false;
            SkipSpace();
            if (!At(':')) return false;
            ++p_;
            SkipSpace();
            // A repeated key: the last one stands.
            if (!Value(members[key], depth) || !AfterItem('}', closed)) return false;
        }
        return true;
    }

    bool Array(Json& out, int depth) {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        if (OpensEmpty(']')) return true;
        for (bool closed = false; !closed;)
            if (!Value(items.emplace_back(), depth) || !AfterItem(']', closed)) return false;
        return true;
    }

    // Past the opening bracket; true when `close` follows at once (and is passed too).
    bool OpensEmpty(char close) {
        ++p_;
        SkipSpace();
        if (!At(close)) return false;
        ++p_;
        return true;
    }

    // After an item: past a comma (and the space after it), or past `close` with `closed` set;
    // false for anything else.
    bool AfterItem(char close, bool& closed) {
        SkipSpace();
        if (At(',')) {
            ++p_;
            SkipSpace();
            return true;
        }
        if (!At(close)) return false;
        ++p_;
        closed = true;
        return true;
    }

    bool String(std::string& out) {
        out.clear();
        // Start of the stretch not yet copied. Plain bytes are appended a stretch at a time, and
        // an escape begins a new one.
        const char* run = ++p_;
        for (;;) {
            while (p_ < end_ && kPlainStringByte[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return false;
            out.append(run, p_);
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            if (*p_ != '\\' || !Escape(out)) return false;  // control characters and other bytes
            run = p_;
        }
    }

    // After the backslash of an escape: appends what it stands for.
    bool Escape(std::string& out) {
        if (++p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': case '\\': case '/': out += c; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        // Hex4 shifts digits into what is already there, so the code has to start at zero.
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a second half without its first
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - p_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(*p_++);
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // As nlohmann reads them: integers without a sign as unsigned, with one as signed, the rest as
    // doubles through strtod. Integers long enough to come near the limits are left to it.
    bool Number(Json& out) {
        const char* const start = p_;
        const bool negative = At('-');
        if (negative) ++p_;
        // A leading zero stands alone: "01" is read as 0, and the 1 left behind is then refused by
        // the caller.
        if (At('0')) {
            ++p_;
        } else {
            if (p_ == end_ || *p_ < '1' || *p_ > '9') return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        bool integer = true;
        if (At('.')) {
            integer = false;
            if (!Digits()) return false;
        }
        if (At('e') || At('E')) {
            integer = false;
            // Digits skips one character before the run, so with a signed exponent the cursor
            // moves from the e to the sign.
            if (end_ - p_ > 1 && (p_[1] == '+' || p_[1] == '-')) ++p_;
            if (!Digits()) return false;
        }
        const std::size_t length = static_cast<std::size_t>(p_ - start);
        if (integer) {
            // Eighteen digits stay below 10^18, well within a signed 64-bit integer, so neither
            // the sum nor the negation below can overflow.
            if (length - (negative ? 1 : 0) > 18) return false;
            std::uint64_t magnitude = 0;
            for (const char* d = start + (negative ? 1 : 0); d < p_; ++d) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*d - '0');
            if (negative) out = -static_cast<std::int64_t>(magnitude);
            else out = magnitude;
            return true;
        }
        // strtod needs a terminator, which the text may not have, so the token is copied; 63
        // characters is the longest that fits.
        char token[64];
        if (length >= sizeof token) return false;
        std::memcpy(token, start, length);
        token[length] = '\0';
        const double value = std::strtod(token, nullptr);
        // A number too large for a double, such as 1e999, comes back infinite and is refused.
        if (!std::isfinite(value)) return false;
        out = value;
        return true;
    }

    // Skips the character before a run of digits and the run, which must not be empty.
    bool Digits() {
        ++p_;
        // Refuses "1." and "1e+", which have no digit after the mark.
        if (p_ == end_ || !IsDigit(*p_)) return false;
        while (p_ < end_ && IsDigit(*p_)) ++p_;
        return true;
    }

    const char* p_;
    const char* const end_;
    const int maxDepth_;
};

}  // namespace

// A maxDepth of 0 admits only a bare string, number or literal. Empty text gives nullopt, while
// the text "null" gives a document holding null, so callers must test the optional and not the
// value.
std::optional<nlohmann::json> ParsePlainJson(std::string_view text, int maxDepth) {
    Json document;
    if (!PlainReader(text, maxDepth).Document(document)) return std::nullopt;
    return document;
}

}  // namespace engine
