#include "engine/render/BuiltinTextures.h"

#include "engine/render/Texture.h"

namespace engine {

const Texture& BuiltinTextures::SoftDisc() {
    static Texture* texture = [] {
        auto* t = new Texture();  // lives as long as the program: GPU caches key on it
        t->name("Soft Disc");
        t->shape = TextureShape::SoftDisc;
        t->size = 64;
        return t;
    }();
    return *texture;
}

}  // namespace engine
