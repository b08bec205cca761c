#include "engine/ui/PngDecoder.h"

#include <cstdint>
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
    // The decoder takes the length as an int, so a larger file must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb return four channels whatever the file holds; channels receives the
    // file's own count and is not used.
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto bitmap = std::make_unique<Bitmap>(width, height, Bitmap::Format::RGBA8);
    // One copy covers the whole image, which relies on the bitmap's rows lying back to back
    // without padding. Widening width first keeps the product out of int arithmetic.
    std::memcpy(bitmap->row(0), pixels, static_cast<std::size_t>(width) * height * 4);
    // The decoder's buffer is separate from the bitmap and has to be released with stb's own
    // function.
    stbi_image_free(pixels);
    return bitmap;
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file, std::string& error) {
    // The signature, then the IHDR chunk (length 13) that must come first: width and height are
    // its first two big-endian words. Read here rather than by stb_image, which looks past the
    // header for a palette's transparency and so cannot size a palette image from it.
    constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr std::size_t kHeaderBytes = sizeof kStart + 8;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    unsigned char header[kHeaderBytes] = {};
    in.read(reinterpret_cast<char*>(header), kHeaderBytes);
    if (static_cast<std::size_t>(in.gcount()) < kHeaderBytes || std::memcmp(header, kStart, sizeof kStart) != 0) {
        error = "not a readable PNG (no PNG signature and header)";
        return std::nullopt;
    }
    const auto word = [&](std::size_t at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) | (std::uint32_t{header[at + 2]} << 8) |
               header[at + 3];
    };
    const std::uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        error = "not a readable PNG (its header gives a size of " + std::to_string(width) + "x" + std::to_string(height) + ")";
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace engine
