/*
 * Checks the list of draw commands built from a UI scene: which graphics draw, in what order, and
 * with what geometry, texture coordinates, clip and colour. Each test sets up elements with the
 * fixture's helpers, calls BuildDrawList and reads the commands together with the quads they refer
 * to, which live in the same list. A list shows the scene as it was when built, so a changed
 * element needs a new one. Positions count upwards from the bottom left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

using DrawListTest = UIFixture;

// Gives one name per command, so a graphic that makes two commands is named twice.
std::vector<std::string> DrawnNames(const UIDrawList& list) {
    std::vector<std::string> names;
    for (const auto& c : list.commands) names.push_back(c.graphic->gameObject()->name());
    return names;
}

// Splits each quad along the line from corner 0 to corner 2. Taking absolute values makes the
// winding irrelevant, and a quad with two corners in one place still measures right. Quads that
// overlap count twice, so an overlap shows as too large an area.
float Area(const UIDrawList& list, const UIDrawCommand& c) {
    auto triangle = [](Vec2 a, Vec2 b, Vec2 d) { return std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f; };
    float area = 0;
    for (const UIQuad& q : list.QuadsOf(c))
        area += triangle(q.v[0].position, q.v[1].position, q.v[2].position) +
                triangle(q.v[0].position, q.v[2].position, q.v[3].position);
    return area;
}

TEST_F(DrawListTest, GraphicsDrawDepthFirstParentsFirstCanvasesBySortOrder) {
    Image& a = Box("a", root(), R(0, 0, 100, 100));
    Box("a1", *Box("a0", *a.transform(), R(0, 0, 50, 50)).transform(), R(0, 0, 20, 20));
    Box("b", root(), R(0, 0, 100, 100));
    auto* below = scene.CreateGameObject("Below")->AddComponent<Canvas>();
    // Made after the fixture's canvas yet drawn first, so the sort order outranks the order of
    // making.
    below->sortOrder = -1;
    Box("under", *below->transform(), R(0, 0, 100, 100));
    Box("hidden", root(), R(0, 0, 100, 100)).gameObject()->SetActive(false);
    Box("off", root(), R(0, 0, 100, 100)).enabled(false);
    EXPECT_EQ(DrawnNames(BuildDrawList(scene)), (std::vector<std::string>{"under", "a", "a0", "a1", "b"}));
}

TEST_F(DrawListTest, FilledImagesCoverTheirFill) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        // Share and bounds are both needed: a fill from the wrong side has the right area, and a
        // radial fill can have the right bounds with the wrong area.
        float coveredShare;
        Rect bounds;  // of a 400 × 200 image at (100, 100)
    };
    // Radial fills run clockwise from their origin, so half from the bottom covers the left side.
    // At 0.875 the sweep ends at the bottom-right corner: the open wedge is 200 × 100 / 2 = 10000,
    // an eighth of 80000. The sweep thus follows the rect's proportions, as a true 45 degree wedge
    // would leave only 5000 open.
    const Case cases[] = {
        {"horizontal half from the left", FillMethod::Horizontal, 0, 0.5f, 0.5f, R(100, 100, 200, 200)},
        {"horizontal half from the right", FillMethod::Horizontal, 1, 0.5f, 0.5f, R(300, 100, 200, 200)},
        {"vertical quarter from the top", FillMethod::Vertical, 1, 0.25f, 0.25f, R(100, 250, 400, 50)},
        {"radial half from the bottom", FillMethod::Radial360, 0, 0.5f, 0.5f, R(100, 100, 200, 200)},
        {"radial quarter from the top", FillMethod::Radial360, 2, 0.25f, 0.25f, R(300, 200, 200, 100)},
        {"radial to a corner", FillMethod::Radial360, 0, 0.875f, 0.875f, R(100, 100, 400, 200)},
        {"overfull is full", FillMethod::Horizontal, 0, 1.5f, 1.0f, R(100, 100, 400, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the list to the one image under test.
        UIWorld world;
        Image& image = world.Box("bar", world.root(), R(100, 100, 400, 200));
        image.imageType = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        UIDrawList list = BuildDrawList(world.scene);
        ASSERT_EQ(list.commands.size(), 1u);
        // One unit of tolerance on an area of 80000 absorbs the rounding of floats.
        EXPECT_NEAR(Area(list, list.commands[0]), c.coveredShare * 400 * 200, 1.0f);
        Rect b = list.Bounds(list.commands[0]);
        EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-2f);
        EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-2f);
        EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-2f);
        EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-2f);
    }
}

TEST_F(DrawListTest, HorizontalFillCutsTheTextureWithTheRect) {
    auto sprite = Sprite::Generate(SpriteShape::Square, Vec2(8, 8));
    Image& image = Box("bar", root(), R(0, 0, 400, 40));
    image.sprite = sprite.get();
    image.imageType = ImageType::Filled;
    image.fillAmount = 0.5f;
    UIDrawList list = BuildDrawList(scene);
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, sprite->bitmap());
    const UIQuad& q = list.quads[0];
    EXPECT_EQ(q.v[0].uv, Vec2(0, 1));    // bottom-left: the texture's last row
    // The fill cuts the texture rather than squeezing it: with the whole texture pressed into the
    // filled part, u would be 1 here.
    EXPECT_EQ(q.v[2].uv, Vec2(0.5f, 0));  // top-right: half way across, first row
    EXPECT_EQ(q.v[2].position, Vec2(200, 40));
}

TEST_F(DrawListTest, SlicedImageKeepsItsBordersAtPixelSizeOnTheCanvas) {
    auto sprite = Sprite::Generate(SpriteShape::RoundedRect, Vec2(64, 64), 16);
    sprite->border = Vec4(16);
    Image& image = Box("panel", root(), R(100, 100, 400, 200));
    image.sprite = sprite.get();
    image.imageType = ImageType::Sliced;
    // Half the 1080 × 1920 canvas in each direction, so canvas units come out as half as many
    // pixels.
    scene.input().SetScreenSize(540, 960);
    UIDrawList list = BuildDrawList(scene);
    // Three columns by three rows; the first quad is the bottom-left corner.
    ASSERT_EQ(list.quads.size(), 9u);
    const UIQuad& corner = list.quads[0];
    EXPECT_EQ(corner.v[0].position, Vec2(50, 50));
    EXPECT_EQ(corner.v[2].position, Vec2(58, 58));  // 16 canvas units at half scale
    // The border takes 16 of the sprite's 64 pixels, a quarter. Since v counts from the top row
    // down, a quarter up from the bottom is 0.75.
    EXPECT_EQ(corner.v[2].uv, Vec2(0.25f, 0.75f));
}

TEST_F(DrawListTest, MasksClipAndGroupsFade) {
    RectTransform& view = Element("view", root(), R(100, 100, 300, 300));
    view.gameObject()->AddComponent<RectMask2D>();
    view.gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Wider than the 300 unit mask, yet it stays one command: the overhang is left to the clip
    // rect.
    Box("inside", view, R(0, 0, 500, 100)).color = Color{1, 0, 0, 0.8f};
    // Starts 400 above the view's bottom edge while the mask ends at 300, so it is left out
    // altogether.
    Box("outside", view, R(0, 400, 100, 100));
    Box("gone", root(), R(0, 0, 50, 50)).color = Color::Clear();
    UIDrawList list = BuildDrawList(scene);
    ASSERT_EQ(DrawnNames(list), std::vector<std::string>{"inside"});
    EXPECT_EQ(list.commands[0].clip, R(100, 100, 300, 300));
    // The group's alpha multiplies the graphic's own, 0.5 × 0.8, and leaves the colour channels
    // alone.
    EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.4f);
    EXPECT_EQ(list.commands[0].color.r, 1);
}

TEST_F(DrawListTest, ModelViewDrawsItsTargetInItsPlace) {
    Box("back", root(), R(0, 0, 1080, 1920));
    RectTransform& panel = Element("preview", root(), R(100, 200, 400, 600));
    auto* view = panel.gameObject()->AddComponent<ModelView>();
    GameObject* pivot = scene.CreateGameObject("pivot");
    pivot->transform()->position(Vec3(50, 0, 0));
    view->target = pivot;
    view->cameraPosition = Vec3(0, 1, -4);
    view->cameraLookAt = Vec3(0, 1, 0);
    Box("front", root(), R(0, 0, 50, 50));
    UIDrawList list = BuildDrawList(scene);
    ASSERT_EQ(DrawnNames(list), (std::vector<std::string>{"back", "preview", "front"}));
    const UIDrawCommand& model = list.commands[1];
    EXPECT_EQ(model.kind, UIDrawKind::Model);
    EXPECT_EQ(model.modelView, view);
    EXPECT_EQ(model.viewport, R(100, 200, 400, 600));
    // The camera position is an offset from the target: (50, 0, 0) plus (0, 1, -4).
    EXPECT_EQ(view->CameraPosition(), Vec3(50, 1, -4));
    Vec3 forward = view->CameraRotation() * Vec3(0, 0, 1);
    // The look-at point is relative too. Taken as a world point it would turn the camera towards x
    // 0, and forward.z would fall to about 0.08.
    EXPECT_NEAR(forward.z, 1, 1e-5f);

    view->color = Color::Black();  // a backdrop comes first, beneath the model
    list = BuildDrawList(scene);
    // The view now gives two commands in a row, between those of "back" and "front".
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[1].kind, UIDrawKind::Quads);
    EXPECT_EQ(list.commands[2].kind, UIDrawKind::Model);
}

TEST_F(DrawListTest, TextGlyphsComeFromTheFontAtlas) {
    auto font = Font::FromFile(::engine::Resources::Root() / "Fonts/DejaVuSans.ttf");
    // Stops the test when the font can't be loaded, before the pointer is used below.
    ASSERT_NE(font, nullptr);
    RectTransform& label = Element("label", root(), R(100, 100, 600, 100));
    auto* text = label.gameObject()->AddComponent<Text>();
    text->font = font.get();
    text->text = "Level 12";
    text->alignment = TextAnchor::MiddleCenter;
    UIDrawList list = BuildDrawList(scene);
    ASSERT_EQ(list.commands.size(), 1u);
    const UIDrawCommand& c = list.commands[0];
    EXPECT_EQ(c.texture, &font->atlas());
    EXPECT_EQ(c.quadCount, 7);  // the space has no glyph
    Rect bounds = list.Bounds(c);
    // The label runs from x 100 to 700, so its middle is 400. The slack is there because the drawn
    // shapes needn't fill their line evenly on both sides.
    EXPECT_NEAR(bounds.center().x, 400, 3.0f);
    EXPECT_TRUE(R(100, 100, 600, 100).Contains(bounds.min) && R(100, 100, 600, 100).Contains(bounds.max));
    // Each glyph's texture coordinates cover drawn coverage in the atlas.
    const Bitmap& atlas = font->atlas();
    // Guards against quads of the right size that point at an empty part of the atlas.
    for (const UIQuad& q : list.QuadsOf(c)) {
        Vec2 uv = (q.v[0].uv + q.v[2].uv) * 0.5f;
        int x0 = static_cast<int>(q.v[0].uv.x * atlas.width()), x1 = static_cast<int>(q.v[2].uv.x * atlas.width());
        // Corner 0 is at the bottom and has the larger v, so the rows run from corner 2 down to
        // corner 0; swapped, the loop would visit none.
        int y0 = static_cast<int>(q.v[2].uv.y * atlas.height()), y1 = static_cast<int>(q.v[0].uv.y * atlas.height());
        int covered = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) covered += atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x] > 0;
        EXPECT_GT(covered, 0) << "glyph at uv " << uv.x << ", " << uv.y;
    }
}

}  // namespace
}  // namespace engine::uitest
