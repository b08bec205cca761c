/*
 * Checks how SafeArea moves UI elements when the screen reports insets at its top and bottom. Each
 * test builds its rects through Kept, changes the insets on the scene's input, steps one frame so
 * that the component can react, and compares screen rects. y grows upwards, so a top inset lowers
 * an element and a bottom inset raises it.
 */
#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

class SafeAreaTest : public UIFixture {
protected:
    // Runs after the base constructor, so this size replaces the 1920 high screen set there.
    SafeAreaTest() { scene.input().SetScreenSize(1080, 2400); }

    RectTransform& Kept(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
        RectTransform& rt = EnsureRectTransform(*scene.CreateGameObject(name, &root()));
        rt.Set(anchorMin, anchorMax, pivot, position, size);
        rt.gameObject()->AddComponent<SafeArea>();
        return rt;
    }
};

TEST_F(SafeAreaTest, EdgesAnchoredToTheTopOrBottomMoveOutOfTheInsets) {
    RectTransform& topBar = Kept("top bar", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 100});
    RectTransform& buttons = Kept("buttons", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {900, 240});
    // Spans y 0 to 1440 without insets. With 140 and 100 both edges move, giving 100 to 1300.
    RectTransform& sheet = Kept("sheet", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -480}, {0, -960});
    RectTransform& card = Kept("card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {880, 1000});
    struct Case {
        int top, bottom;
    };
    for (const Case& c : {Case{0, 0}, Case{140, 100}, Case{0, 0}}) {  // and back: nothing accumulates
        SCOPED_TRACE(c.top);
        scene.input().SetSafeArea(c.top, c.bottom);
        scene.Step(1.0f / 60);
        const float top = static_cast<float>(c.top), bottom = static_cast<float>(c.bottom);
        ExpectRect(topBar.ScreenRect(), R(240, 2400 - 40 - 100 - top, 600, 100));
        ExpectRect(buttons.ScreenRect(), R(90, 300 + bottom, 900, 240));
        ExpectRect(sheet.ScreenRect(), R(0, bottom, 1080, 2400 - 960 - top - bottom));
        ExpectRect(card.ScreenRect(), R(100, 1200 + 40 - 500, 880, 1000));
    }
}

TEST_F(SafeAreaTest, APositionSetElsewhereBecomesTheNewBase) {
    RectTransform& topBar = Kept("top bar", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 100});
    scene.input().SetSafeArea(100, 0);
    scene.Step(1.0f / 60);
    // The bar stood at -140 by now: base -40 less the inset of 100. The -10 has to count as a base
    // without inset, so the next step puts the top edge at 2290, and at 2390 once the inset is
    // gone.
    topBar.anchoredPosition(Vec2(0, -10));  // an animation moves it
    scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(topBar.ScreenRect().max.y, 2400 - 10 - 100);
    scene.input().SetSafeArea(0, 0);
    scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(topBar.ScreenRect().max.y, 2400 - 10);
}

}  // namespace
}  // namespace engine::uitest
