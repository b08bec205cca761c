#pragma once
// Reads a PNG file into RGBA pixels (straight alpha, rows from the top).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Bitmap.h"

namespace engine {

// Null when the file cannot be read or decoded; `error` then says why.
std::unique_ptr<Bitmap> DecodePngFile(const std::filesystem::path& file, std::string& error);
// Width and height from the file's header, without decoding it; nothing when the file cannot be
// read or does not begin as a PNG (`error` then says why).
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file, std::string& error);

}  // namespace engine
