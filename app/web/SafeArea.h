#pragma once
// The page's safe area: what CSS env(safe-area-inset-top/bottom) says a notch, a status bar or
// a home indicator covers, in the canvas's drawing-buffer pixels. The page lays the canvas over
// the whole viewport (viewport-fit=cover), so the insets of the viewport are the canvas's.
#include "app/web/Canvas.h"

namespace app {

struct SafeInsets {
    int top = 0, bottom = 0;
};

SafeInsets ReadSafeInsets(const CanvasSize& canvas);

}  // namespace app
