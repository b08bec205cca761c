#pragma once
// Reads a PNG file into RGBA pixels (straight alpha, rows from the top).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Bitmap.h"

namespace engine {

// Null when the file cannot be read or decoded; `error` then says why.
std::unique_ptr<Bitmap> DecodePngFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
