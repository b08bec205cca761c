#pragma once
// Shapes the engine draws for sprites: white with antialiased edges, to be tinted by images.
#include <memory>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace engine {

// `shape` is not File; width and height are at least 1.
std::unique_ptr<Bitmap> DrawShape(SpriteShape shape, int width, int height, float cornerRadius, int seed);

}  // namespace engine
