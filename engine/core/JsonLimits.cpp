#include "engine/core/JsonLimits.h"

namespace engine {
namespace {

constexpr std::size_t kPreviewBytes = 60;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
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
