#pragma once
// Textures the engine draws with when nothing else is given.
namespace engine {

class Texture;

class BuiltinTextures {
public:
    // White, fading to transparent towards the edge: particles and blob shadows.
    static const Texture& SoftDisc();
};

}  // namespace engine
