/*
 * Checks how anchors, pivot, position and size turn into rects, in canvas units and in screen
 * pixels. The first tests cover the calculation itself and the canvas scale for different screens
 * and insets; the later ones change something, such as the parent, the parent's size, the kind of
 * transform or the source of the values, and check what stays and what follows. CanvasRect is
 * unaffected by the scale of the canvas, while ScreenRect and position() include it. Elements made
 * with the fixture's Element have their pivot in the lower left corner.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "support/TempAssets.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

// Allows a thousandth per axis, for positions that have been through a scale and back.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

using RectTransformTest = UIFixture;

// The size is added to the span between the anchors, and the pivot point of the rect goes to the
// anchor point plus the position. Stretched with margins: 1080 - 40 = 1040 wide, centred, so it
// starts at 20. Bottom-right corner: the pivot lands at (1070, 10), and 50 units to its left is
// 1020.
TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeGiveTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // canvas units on the 1080 × 1920 canvas
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, R(440, 910, 200, 100)},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, R(20, 1840, 100, 50)},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, R(1020, 10, 50, 50)},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, R(20, 30, 1040, 1860)},
        {"stretched across, pivot at its foot", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {0, 80},
         R(0, 1060, 1080, 80)},
        {"pivot off centre moves the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {200, 100},
         R(340, 860, 200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = EnsureRectTransform(*scene.CreateGameObject(c.name, &root()));
        rt.Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt.CanvasRect(), c.expected);
        ExpectRect(rt.ScreenRect(), c.expected);  // one pixel per unit at 1080 wide
    }
}

// The scale is the largest at which 1080 by 1920 units fit between the insets, and the canvas then
// gets more units in the direction with room to spare. Insets of 100 and 140 on a height of 1920
// give (1920 - 240) / 1920 = 0.875. A landscape window is first narrowed to 3:4: 720 high gives a
// column 540 wide starting at (1280 - 540) / 2 = 370.
TEST_F(RectTransformTest, CanvasFitsTheReferenceIntoTheSafeAreaOfEveryShape) {
    RectTransform& stretched = Element("full", root(), R(0, 0, 0, 0));
    // Replaces the empty rect with one that fills the canvas, so it shows the canvas area in both
    // units.
    stretched.Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    RectTransform& box = Element("box", root(), R(100, 200, 300, 400));
    struct Case {
        const char* name;
        int width, height, safeTop, safeBottom;
        float scale;
        Rect canvasOnScreen, canvasArea;
    };
    const Case cases[] = {
        {"the reference shape, smaller", 540, 960, 0, 0, 0.5f, R(0, 0, 540, 960), R(0, 0, 1080, 1920)},
        {"the reference shape", 1080, 1920, 0, 0, 1, R(0, 0, 1080, 1920), R(0, 0, 1080, 1920)},
        {"a taller phone: more height", 1080, 2400, 0, 0, 1, R(0, 0, 1080, 2400), R(0, 0, 1080, 2400)},
        {"a tablet: more width", 1536, 2048, 0, 0, 2048.0f / 1920, R(0, 0, 1536, 2048), R(0, 0, 1440, 1920)},
        {"landscape: a 3:4 column in the middle", 1280, 720, 0, 0, 0.375f, R(370, 0, 540, 720), R(0, 0, 1440, 1920)},
        {"insets: the reference fits between them", 1080, 2400, 200, 280, 1, R(0, 0, 1080, 2400), R(0, 0, 1080, 2400)},
        {"insets on the reference shape shrink it", 1080, 1920, 100, 140, 0.875f, R(0, 0, 1080, 1920),
         R(0, 0, 1080 / 0.875f, 1920 / 0.875f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.input().SetScreenSize(c.width, c.height);
        scene.input().SetSafeArea(c.safeTop, c.safeBottom);
        scene.Step(1.0f / 60);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        // Measured from the column's corner and not the window's: in the landscape case the box
        // starts at 370 + 100 * 0.375 = 407.5.
        const Vec2 corner = c.canvasOnScreen.min + Vec2(100, 200) * c.scale;
        ExpectRect(box.ScreenRect(), Rect::FromMinSize(corner, Vec2(300, 400) * c.scale));
        ExpectRect(box.CanvasRect(), R(100, 200, 300, 400));
        ExpectRect(stretched.CanvasRect(), c.canvasArea);
        ExpectRect(stretched.ScreenRect(), c.canvasOnScreen);
    }
}

TEST_F(RectTransformTest, AFullScreenCanvasCoversALandscapeWindow) {
    canvas->fullScreen = true;
    scene.input().SetScreenSize(1280, 720);
    scene.Step(1.0f / 60);
    // The same scale as the 3:4 column gets in this window; just the area differs.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.375f);
    ExpectRect(root().ScreenRect(), R(0, 0, 1280, 720));
}

TEST_F(RectTransformTest, ACanvasWithoutAReferenceWidthSaysSoAndDrawsUnscaled) {
    // Created before the frames that log, so it sees the message.
    LogCapture log;
    canvas->referenceResolution = Vec2(0, 1920);
    scene.Step(1.0f / 60);
    // A second frame with the same bad value must not log it again, hence the count of 1.
    scene.Step(1.0f / 60);
    EXPECT_EQ(log.Count(LogLevel::Error, "referenceResolution"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Canvas"), 1);
    // No scale can be worked out from a width of 0, so the canvas uses one pixel per unit.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    ExpectRect(root().ScreenRect(), R(0, 0, 1080, 1920));
}

TEST_F(RectTransformTest, WorldPositionIsThePivotOnScreen) {
    scene.input().SetScreenSize(540, 960);
    // Lets the canvas take up the new screen size, a scale of 0.5, before positions are read.
    scene.Step(1.0f / 60);
    RectTransform& box = Element("box", root(), R(100, 200, 300, 400));
    // The pivot is the lower left corner, at (100, 200) units, which is half that in pixels. The
    // other way round, pixel (200, 300) becomes an anchored position of (400, 600).
    ExpectNear(box.position(), Vec3(50, 100, 0));
    // Moving it in world space moves its anchored position with it.
    box.position(Vec3(200, 300, 0));
    EXPECT_NEAR(box.anchoredPosition().x, 400, 1e-3f);
    EXPECT_NEAR(box.anchoredPosition().y, 600, 1e-3f);
    ExpectRect(box.CanvasRect(), R(400, 600, 300, 400));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheLayout) {
    RectTransform& home = Element("home", root(), R(100, 100, 400, 400));
    RectTransform& overlay = EnsureRectTransform(*scene.CreateGameObject("overlay", &root()));
    overlay.Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    RectTransform& button = Element("button", home, R(50, 60, 100, 40));
    const Vec3 before = button.position();
    ExpectNear(before, Vec3(150, 160, 0));

    // Keeping the world position means working out a new anchored position: the overlay starts at
    // the canvas origin, so (50, 60) inside home becomes (100 + 50, 100 + 60).
    button.SetParent(&overlay, true);
    ExpectNear(button.position(), before);
    ExpectRect(button.CanvasRect(), R(150, 160, 100, 40));
    EXPECT_EQ(button.anchoredPosition(), Vec2(150, 160));

    button.SetParent(&home, true);
    ExpectNear(button.position(), before);
    EXPECT_EQ(button.anchoredPosition(), Vec2(50, 60));

    // Without keeping the world position the element keeps its anchors and anchored position.
    button.SetParent(&overlay, false);
    EXPECT_EQ(button.anchoredPosition(), Vec2(50, 60));
    // The same numbers now count from the overlay's corner, so the button moves on screen.
    ExpectRect(button.CanvasRect(), R(50, 60, 100, 40));
}

TEST_F(RectTransformTest, AnElementPlacedAtAnothersWorldPosition) {
    RectTransform& panel = Element("panel", root(), R(300, 500, 500, 500));
    panel.localScale(Vec3(0.5f));
    RectTransform& target = Element("target", panel, R(120, 80, 60, 60));
    target.pivot(Vec2(0.5f));
    RectTransform& hand = Element("hand", root(), R(0, 0, 90, 90));
    // With both pivots in the middle, equal positions mean equal centres. With corner pivots the
    // corners would meet instead, since the target is 30 pixels wide under the halved panel and
    // the hand 90.
    hand.pivot(Vec2(0.5f));
    hand.position(target.position());
    EXPECT_NEAR(hand.ScreenRect().center().x, target.ScreenRect().center().x, 1e-3f);
    EXPECT_NEAR(hand.ScreenRect().center().y, target.ScreenRect().center().y, 1e-3f);
}

TEST_F(RectTransformTest, ParentResizeMovesChildrenByTheirAnchors) {
    RectTransform& panel = Element("panel", root(), R(0, 0, 400, 400));
    RectTransform& corner = EnsureRectTransform(*scene.CreateGameObject("corner", &panel));
    corner.Set(Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(50, 50));
    RectTransform& fill = EnsureRectTransform(*scene.CreateGameObject("fill", &panel));
    fill.Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-20, -20));
    // Read back below without a step in between, so the children must follow the resize at once.
    panel.sizeDelta(Vec2(600, 300));
    // Stays 10 units in from the top right corner: 600 - 10 - 50 = 540 and 300 - 10 - 50 = 240.
    ExpectRect(corner.CanvasRect(), R(540, 240, 50, 50));
    // Keeps its margins instead of its size: 600 - 20 = 580 by 300 - 20 = 280.
    ExpectRect(fill.CanvasRect(), R(10, 10, 580, 280));
}

TEST_F(RectTransformTest, AGraphicOnAPlainObjectTurnsItsTransformIntoARectInPlace) {
    RectTransform& panel = Element("panel", root(), R(100, 100, 400, 400));
    GameObject* icon = scene.CreateGameObject("icon", &panel);
    icon->transform()->position(Vec3(300, 250, 0));
    // Added before the graphic, to show that a child already there ends up under the new
    // transform.
    GameObject* child = scene.CreateGameObject("child", icon->transform());
    icon->AddComponent<Image>();
    // Fetched again after the Image is added, because that puts a RectTransform in the place of
    // the plain one.
    auto* rt = dynamic_cast<RectTransform*>(icon->transform());
    ASSERT_NE(rt, nullptr);
    ExpectNear(rt->position(), Vec3(300, 250, 0));
    EXPECT_EQ(child->transform()->parent(), rt);
    EXPECT_EQ(rt->parent(), &panel);
    // The new anchored position has to be a working one: 10 units more move the element 10 pixels
    // at this scale.
    rt->anchoredPosition(rt->anchoredPosition() + Vec2(10, 0));
    ExpectNear(rt->position(), Vec3(310, 250, 0));
}

TEST_F(RectTransformTest, InstantiatedUnderAnotherParentKeepsAnchorsPositionAndSize) {
    RectTransform& source = Element("source", root(), R(0, 0, 1080, 1920));
    RectTransform& cell = EnsureRectTransform(*scene.CreateGameObject("cell", &source));
    cell.Set(Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(30, -40), Vec2(200, 100));
    RectTransform& content = Element("content", root(), R(100, 100, 500, 500));
    GameObject* copy = Instantiate(cell.gameObject(), &content);
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(30, -40));
    // The anchors now refer to the new parent, whose top left corner is at (100, 600). The copy's
    // left edge is at 100 + 30 and its lower edge at 600 - 40 - 100 = 460, whereas the original
    // lies at (30, 1780).
    ExpectRect(rt->CanvasRect(), R(130, 460, 200, 100));
}

TEST_F(RectTransformTest, TemplateFieldsPlaceTheElement) {
    testing_support::TempAssets assets;
    // The placement fields stand beside the component list here, not inside the RectTransform
    // entry as in the next test.
    assets.Write("UI/Badge", R"({"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"}],
        "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -20],
        "sizeDelta": [64, 32]})");
    auto* badge = Resources::Load<GameObject>("UI/Badge");
    ASSERT_NE(badge, nullptr);
    GameObject* copy = Instantiate(badge, &root());
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    // From the top right corner: 1080 - 20 - 64 = 996 and 1920 - 20 - 32 = 1868.
    ExpectRect(rt->CanvasRect(), R(996, 1868, 64, 32));
}

// A child that leaves its anchored position out sits at its anchors, whatever the parent's pivot.
TEST_F(RectTransformTest, TemplateChildWithoutAnchoredPositionFillsAParentPivotedAtItsCorner) {
    testing_support::TempAssets assets;
    assets.Write("UI/Corner", R"({"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
        "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [40, -40], "sizeDelta": [100, 100]}],
        "children": [{"name": "Face", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]}]})");
    GameObject* copy = Instantiate(Resources::Load<GameObject>("UI/Corner"), &root());
    auto* face = dynamic_cast<RectTransform*>(copy->transform()->GetChild(0));
    ASSERT_NE(face, nullptr);
    // The same rect as its parent, whose top is at 1920 - 40 = 1880 and whose lower edge is 100
    // below that.
    ExpectRect(face->CanvasRect(), R(40, 1780, 100, 100));
}

}  // namespace
}  // namespace engine::uitest
