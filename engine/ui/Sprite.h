#pragma once
// A picture for UI images: read from a PNG file in the assets folder, or drawn by the engine
// (white square, circle, rounded rectangle, paint splash, cloud). JSON form:
//   {"type": "Sprite", "file": "UI/Icons/Coin.png", "border": [8, 8, 8, 8]}
//   {"type": "Sprite", "shape": "RoundedRect", "size": [96, 96], "cornerRadius": 32, "border": [32, 32, 32, 32]}
//   {"type": "Sprite", "shape": "Splash", "size": [256, 256], "seed": 7}
//   {"type": "Sprite", "shape": "Cloud", "size": [512, 256], "seed": 2}
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/reflect/FieldOps.h"
#include "engine/ui/Bitmap.h"

namespace engine {

enum class SpriteShape { File, Square, Circle, RoundedRect, Splash, Cloud };
ENGINE_ENUM_NAMES(SpriteShape, "File", "Square", "Circle", "RoundedRect", "Splash", "Cloud")

class Sprite : public Asset {
public:
    // Editor fields.
    SpriteShape shape = SpriteShape::File;
    std::string file;           // PNG, relative to the assets folder (shape File)
    Vec2 size{64, 64};          // pixels of a drawn shape
    float cornerRadius = 16;    // RoundedRect
    int seed = 1;               // Splash, Cloud: which one
    Vec4 border{0, 0, 0, 0};    // left, bottom, right, top in pixels: the edges a sliced image keeps

    void Reflect(Reflector& r) override;
    // Takes the size of a drawn shape, or of a file from its header, and leaves the pixels to the
    // first `bitmap()`, so a headless game never draws or decodes its pictures.
    void OnValidate() override;

    // A sprite over a PNG file; null (with an error naming the file) when it cannot be opened.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file);
    // A drawn sprite of `shape` (not File) and `pixelSize`.
    static std::unique_ptr<Sprite> Generate(SpriteShape shape, Vec2 pixelSize, float cornerRadius = 16, int seed = 1);

    // The pixels, drawn or decoded on first use; null when the sprite could not be built (images
    // then draw plain colour). A file that cannot be decoded is logged once, naming it.
    const Bitmap* bitmap() const;
    // Native size in pixels.
    Vec2 pixelSize() const { return pixelSize_; }

private:
    bool Build();
    bool OpenFile(const std::filesystem::path& path);

    mutable std::shared_ptr<Bitmap> bitmap_;
    mutable std::filesystem::path undecoded_;  // a file whose pixels have not been read yet
    Vec2 pixelSize_{0};
};

}  // namespace engine
