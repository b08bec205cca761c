#include "engine/ui/PngDecoder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

// Kept private to this file so no other part of the program can clash with these symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

std::unique_ptr<Bitmap> DecodePngFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto bitmap = std::make_unique<Bitmap>(width, height, Bitmap::Format::RGBA8);
    std::memcpy(bitmap->row(0), pixels, static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return bitmap;
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file, std::string& error) {
    // The signature and the IHDR chunk that must follow it hold the size.
    constexpr std::size_t kHeaderBytes = 33;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    unsigned char header[kHeaderBytes];
    in.read(reinterpret_cast<char*>(header), kHeaderBytes);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(header, static_cast<int>(in.gcount()), &width, &height, &channels)) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    return std::make_pair(width, height);
}

}  // namespace engine
