#pragma once
// Packs glyph bitmaps into one coverage bitmap of fixed size, shelf by shelf. Its size never
// changes, so texture coordinates handed out stay right until it is cleared. The bitmap (4 MB)
// is made when a glyph is first written or the bitmap first asked for: a run that draws no text
// (headless) never pays for it.
#include <memory>
#include <optional>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas();

    // Room for a width × height bitmap with a pixel of space around it; empty when full.
    std::optional<Rect> Allocate(int width, int height);
    // Copies coverage rows into an allocated place and marks the bitmap changed.
    void Write(const Rect& place, const std::uint8_t* coverage, int width, int height);
    // Forgets every glyph (the bitmap keeps its id, so the renderer re-uploads it).
    void Clear();

    const Bitmap& bitmap() const;

private:
    Bitmap& pixels() const;

    mutable std::unique_ptr<Bitmap> bitmap_;
    int shelfY_ = 0;       // top of the current shelf
    int shelfHeight_ = 0;
    int cursorX_ = 0;
};

}  // namespace engine
