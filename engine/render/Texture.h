#pragma once
// A picture for materials, sprites and masks: an image file of the assets folder, or a shape
// drawn by the engine (discs and splash blots need no art).
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldOps.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureShape { File, Disc, SoftDisc, Blot };
ENGINE_ENUM_NAMES(TextureShape, "File", "Disc", "SoftDisc", "Blot")

class Texture : public Asset {
public:
    TextureShape shape = TextureShape::File;
    std::string file;   // image file under the assets folder, for File
    int size = 128;     // pixels across, for drawn shapes
    int seed = 1;       // which blot, for Blot
    bool smooth = true; // filtered (true) or nearest-pixel sampling

    void Reflect(Reflector& r) override;
    void OnValidate() override;

    // The pixels, read or drawn on first use. A file that cannot be read gives one white pixel
    // and an error naming the file.
    const Image& image() const;
    // Goes up when the pixels change; the GPU copy follows it.
    std::uint64_t version() const { return version_; }
    // Replaces the pixels (textures made at run time).
    void SetImage(Image image);

private:
    mutable Image image_;
    mutable bool loaded_ = false;
    std::uint64_t version_ = 1;
};

// The drawn shapes, white with the shape in alpha.
Image DrawShape(TextureShape shape, int size, int seed);

}  // namespace engine
