/*
 * Decodes UTF-8 one sequence at a time, replacing what is malformed and carrying on.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each output character uses at least one byte, so this is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
        // gives 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : kReplacement);
        // After a bad sequence only the lead is skipped: 0xC3 followed by 'A' gives U+FFFD, then
        // 'A'.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace engine
