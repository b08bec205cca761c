#include <gtest/gtest.h>

#include "engine/ui/Backdrop.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

class BackdropTest : public UIFixture {
protected:
    RectTransform& Backed(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
        RectTransform& rt = EnsureRectTransform(*scene.CreateGameObject(name, &root()));
        rt.Set(anchorMin, anchorMax, Vec2(0.5f), Vec2(0), size);
        rt.gameObject()->AddComponent<Backdrop>();
        return rt;
    }
};

// A landscape window shows the UI as a 3:4 column in its middle; a backdrop reaches the window's
// sides from it, and a portrait screen, where the column is the screen, leaves it as authored.
TEST_F(BackdropTest, StretchedElementsReachTheWindowsSidesAndOnlyThose) {
    RectTransform& dim = Backed("dim", {0, 0}, {1, 1}, {0, 0});
    RectTransform& card = Backed("card", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600});
    struct Case {
        int width, height;
        Rect column;
    };
    for (const Case& c : {Case{2560, 1440, R(740, 0, 1080, 1440)}, Case{1080, 1920, R(0, 0, 1080, 1920)},
                          Case{2560, 1440, R(740, 0, 1080, 1440)}}) {  // and back: nothing accumulates
        SCOPED_TRACE(c.width);
        scene.input().SetScreenSize(c.width, c.height);
        scene.Step(1.0f / 60);
        ExpectRect(root().ScreenRect(), c.column);
        ExpectRect(dim.ScreenRect(), R(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
        const float scale = c.column.height() / 1920;
        ExpectRect(card.ScreenRect(), R(c.width / 2.0f - 400 * scale, c.height / 2.0f - 300 * scale, 800 * scale, 600 * scale));
    }
}

}  // namespace
}  // namespace engine::uitest
