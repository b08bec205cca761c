#pragma once
// Writes pictures (screenshots) as PNG files.
#include <filesystem>
#include <string>

namespace engine {

class Bitmap;

// False with `error` naming the file when it cannot be written.
bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap, std::string& error);

}  // namespace engine
