/*
 * Building a sprite settles its pixel size and where its pixels come from; bitmap() then draws or
 * decodes them once and keeps the result. Build first drops the cached picture, the pending path
 * and the size, so after a failed build the size is zero and bitmap() returns null. A non-empty
 * undecoded_ means a file still to decode, while a shape is due for drawing when bitmap_ is null
 * and the size is positive.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PngDecoder.h"
#include "engine/ui/SpriteShapes.h"

ENGINE_REGISTER_TYPE(engine::Sprite, "Sprite")

namespace engine {
namespace {
constexpr float kMaxShapePixels = 4096;

// How errors name a sprite: its resource path, or its name when it has none (inline, code-made).
std::string Label(const Sprite& s) { return s.path().empty() ? s.name() : s.path(); }
}  // namespace

void Sprite::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("shape", shape);
    r.Field("file", file);
    r.Field("size", size);
    r.Field("cornerRadius", cornerRadius);
    r.Field("seed", seed);
    r.Field("border", border);
}

void Sprite::OnValidate() { Build(); }

std::unique_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& path) {
    auto sprite = std::make_unique<Sprite>();
    sprite->file = path.string();
    // Opens the path as given, where Build would look for it under Resources::Root().
    if (!sprite->OpenFile(path)) return nullptr;
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Generate(SpriteShape shape, Vec2 pixelSize, float cornerRadius, int seed) {
    auto sprite = std::make_unique<Sprite>();
    sprite->shape = shape;
    sprite->size = pixelSize;
    sprite->cornerRadius = cornerRadius;
    sprite->seed = seed;
    // A size out of range still returns a sprite, one with zero size and a null bitmap().
    sprite->Build();
    return sprite;
}

const Bitmap* Sprite::bitmap() const {
    // The radius and seed are read at this first draw, the size is the one Build stored. Later
    // changes to these fields show only after another Build.
    if (!bitmap_ && shape != SpriteShape::File && pixelSize_.x > 0)
        bitmap_ = DrawShape(shape, static_cast<int>(pixelSize_.x), static_cast<int>(pixelSize_.y), cornerRadius, seed);
    if (!undecoded_.empty()) {
        std::string error;
        bitmap_ = DecodePngFile(undecoded_, error);
        if (!bitmap_) Log::Error("Sprite '", Label(*this), "': cannot read '", undecoded_.string(), "': ", error);
        // Cleared after a failure too, or every call would try the file and log again.
        undecoded_.clear();
    }
    return bitmap_.get();
}

bool Sprite::Build() {
    bitmap_.reset();
    undecoded_.clear();
    pixelSize_ = Vec2(0);
    const std::string label = Label(*this);
    if (shape == SpriteShape::File) {
        if (!Resources::IsValidPath(file)) {
            Log::Error("Sprite '", label, "': field 'file' must be a path inside the assets folder, is '", file, "'");
            return false;
        }
        return OpenFile(Resources::Root() / file);
    }
    // Written as a negated test so that a NaN size, which fails every comparison, is refused as
    // well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kMaxShapePixels && size.y <= kMaxShapePixels)) {
        Log::Error("Sprite '", label, "': field 'size' must be 1 to ", kMaxShapePixels, " pixels each way, is [",
                   size.x, ", ", size.y, "]");
        return false;
    }
    // Drawn at the first `bitmap()`, like a file's pixels.
    pixelSize_ = Vec2(static_cast<float>(static_cast<int>(size.x)), static_cast<float>(static_cast<int>(size.y)));
    return true;
}

bool Sprite::OpenFile(const std::filesystem::path& path) {
    std::string error;
    const auto size = ReadPngSize(path, error);
    if (!size) {
        Log::Error("Sprite '", Label(*this), "': cannot read '", path.string(), "': ", error);
        return false;
    }
    // Set only once the header has been read, so bitmap() never tries a file that failed here.
    undecoded_ = path;
    pixelSize_ = Vec2(static_cast<float>(size->first), static_cast<float>(size->second));
    return true;
}

}  // namespace engine
