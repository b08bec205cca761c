/*
 * Encodes a bitmap as a PNG through stb_image_write, refusing empty pictures first.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include "engine/ui/Bitmap.h"

namespace engine {

bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap, std::string& error) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) {
        error = file.string() + ": the picture is empty";
        return false;
    }
    const int channels = bitmap.bytesPerPixel();
    // The last argument is the row stride in bytes, 400 for 100 pixels of 4 channels, so rows must
    // be unpadded.
    if (!stbi_write_png(file.string().c_str(), bitmap.width(), bitmap.height(), channels, bitmap.pixels().data(),
                        bitmap.width() * channels)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
