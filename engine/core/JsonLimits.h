#pragma once
// Bounds on JSON read from files and the save. Parsing is iterative, but writing a value out or
// walking it (an error message, the asset loader) recurses once per level: a text nested
// 100,000 deep would overflow the stack. 256 levels is far beyond the deepest shipped asset (18).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonNesting = 256;

// True when the text's arrays and objects nest deeper than `limit` (brackets in strings do not count).
bool NestsDeeperThan(std::string_view text, int limit = kMaxJsonNesting);

// The start of a value's JSON text for an error message, so a huge value never fills one.
std::string ShortenedForMessage(std::string text);

template <class Json> std::string JsonPreview(const Json& value) {
    return ShortenedForMessage(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
