#pragma once
// Pictures the engine draws with when nothing else is given.
namespace engine {

class Bitmap;

class BuiltinTextures {
public:
    // White, fading to transparent towards the edge: particles and blob shadows.
    static const Bitmap& SoftDisc();
};

}  // namespace engine
