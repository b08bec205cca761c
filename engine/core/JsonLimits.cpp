#include "engine/core/JsonLimits.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kPreviewBytes = 60;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Outside strings only quotes and brackets matter: the scan skips the rest by table and runs
// through strings with memchr.
constexpr std::array<bool, 256> kStructural = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'"', '[', ']', '{', '}'}) table[c] = true;
    return table;
}();

// The quote that ends the string opened before `from`, or `end`. A quote is escaped when an odd
// run of backslashes stands before it.
const char* StringEnd(const char* from, const char* end) {
    for (const char* p = from;;) {
        const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        if (!quote) return end;
        const char* run = quote;
        while (run > from && run[-1] == '\\') --run;
        if ((quote - run) % 2 == 0) return quote;
        p = quote + 1;
    }
}

}  // namespace

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end; ++p) {
        const char c = *p;
        if (!kStructural[static_cast<unsigned char>(c)]) continue;
        if (c == '"') {
            p = StringEnd(p + 1, end);
            if (p == end) break;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else {
            --depth;
        }
    }
    return false;
}

std::string ShortenedForMessage(std::string text) {
    if (text.size() <= kPreviewBytes) return text;
    std::size_t cut = kPreviewBytes;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;  // never half a character
    text.resize(cut);
    return text + "…";
}

}  // namespace engine
