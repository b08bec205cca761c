#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LevelOfDetail.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

constexpr int kWidth = 120, kHeight = 160;

// A scene drawn offscreen by a camera at (0, 0, -10) looking along +z at a blue background.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::Reset();
        std::string error;
        context = gl::OffscreenContext::Create(kWidth, kHeight, error);
        if (!context) GTEST_SKIP() << "no offscreen GL context can be made here: " << error;
        MakeScene();
    }
    // A new scene with its camera and its own renderer (and so its own textures).
    void MakeScene() {
        scene = std::make_unique<Scene>();
        scene->input().SetScreenSize(kWidth, kHeight);
        GameObject* cam = scene->CreateGameObject("Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        renderer = &scene->GetSubsystem<GlRenderer>();
        ASSERT_TRUE(renderer->ready()) << renderer->error();
        renderer->SetTarget(context->target());
    }
    void TearDown() override {
        scene.reset();
        context.reset();
        RenderSettings::Reset();
    }
    MeshRenderer* Shape(PrimitiveType type, const Vec3& at, Material* material, float size = 1.0f) {
        GameObject* go = scene->CreateGameObject("shape");
        go->transform()->position(at);
        go->transform()->localScale(Vec3(size));
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(type);
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial(material);
        return r;
    }
    std::unique_ptr<Bitmap> Frame() {
        scene->Step(1.0f / 60.0f);
        std::unique_ptr<Bitmap> image = renderer->ReadPixels();
        // Set DUVEVIDI_RENDER_TEST_DUMP to a folder to look at what each test drew.
        if (const char* dump = std::getenv("DUVEVIDI_RENDER_TEST_DUMP")) {
            std::string e;
            WritePng(std::string(dump) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", *image, e);
        }
        return image;
    }
    // The pixel a world point lands on.
    Color At(const std::unique_ptr<Bitmap>& image, const Vec3& world) const {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return Pixel(image, p.x, p.y);
    }
    // The pixel at screen coordinates (origin bottom-left).
    static Color Pixel(const std::unique_ptr<Bitmap>& image, float sx, float sy) {
        const int x = std::clamp(static_cast<int>(sx), 0, image->width() - 1);
        const int y = std::clamp(image->height() - 1 - static_cast<int>(sy), 0, image->height() - 1);
        const std::uint8_t* p = image->row(y) + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    static void ExpectColor(const Color& got, const Color& want, const char* where, float tolerance = 0.08f) {
        EXPECT_NEAR(got.r, want.r, tolerance) << where;
        EXPECT_NEAR(got.g, want.g, tolerance) << where;
        EXPECT_NEAR(got.b, want.b, tolerance) << where;
    }

    std::unique_ptr<gl::OffscreenContext> context;
    std::unique_ptr<Scene> scene;
    Camera* camera = nullptr;
    GlRenderer* renderer = nullptr;
};

TEST_F(OffscreenTest, KnownColoursAtKnownPixels) {
    Material red, white, glass;
    red.color = {1, 0, 0, 1};
    red.lit = false;
    glass.color = {0, 1, 0, 0.5f};
    glass.lit = false;
    glass.transparent = true;
    GameObject* sun = scene->CreateGameObject("Sun");
    sun->transform()->rotation(math::LookRotation({0, 0, 1}));  // shines the way the camera looks
    sun->AddComponent<Light>();
    RenderSettings::ambientLight({0, 0, 0, 1});

    Shape(PrimitiveType::Box, {0, 2, 0}, &red, 2);        // upper middle
    Shape(PrimitiveType::Box, {0, -2, 0}, &white, 2);     // lower middle, lit head-on
    Shape(PrimitiveType::Quad, {0, 2, -2}, &glass, 0.6f); // half green over the red box's middle

    const auto image = Frame();
    ExpectColor(At(image, {-10, 10, 0}), {0, 0, 1, 1}, "background");
    ExpectColor(At(image, {0, -2, -1}), {1, 1, 1, 1}, "lit face");
    // 2.8 is still on the red face, which spans y 1 to 3, but clear of the glass: its top edge,
    // 2.3 at 8 units from the camera, covers the face only up to 2.3 × 9 / 8 = 2.6.
    ExpectColor(At(image, {0, 2.8f, -1}), {1, 0, 0, 1}, "unlit red");
    ExpectColor(At(image, {0, 2, -2}), {0.5f, 0.5f, 0, 1}, "green blended over red");
    EXPECT_EQ(renderer->drawCalls(), 3);
}

// At the largest size drawn coarse, the coarse sphere's outline stays within half a pixel of the
// true circle however it is turned: every pixel whose centre lies half a pixel inside is covered,
// none whose centre lies outside is.
TEST_F(OffscreenTest, CoarseSphereOutlineStaysWithinHalfAPixel) {
    Material white;
    white.lit = false;
    MeshRenderer* ball = Shape(PrimitiveType::Sphere, {0, 0, 0}, &white);
    ball->GetComponent<MeshFilter>()->sharedMesh = CoarsePrimitiveMesh(PrimitiveType::Sphere);
    const float r = LevelOfDetail::CoarseRadiusLimit();
    // Focal length in pixels: a point one unit off the axis at distance one lands f pixels from
    // the centre. A 60° view of 160 pixels gives 160 / (2 × tan 30°) = 138.6.
    const float f = kHeight / (2.0f * std::tan(glm::radians(camera->fieldOfView) / 2.0f));
    // A sphere's outline comes from the cone that touches it, not from its widest cross-section,
    // so its pixel radius is f × R / sqrt(D² - R²). Solved for R with D = 10, that is this
    // formula; f = 138.6 and r = 9.5 would give R = 0.684.
    const float radius = r * 10.0f / std::sqrt(f * f + r * r);  // shows r pixels round from 10 away
    ball->transform()->localScale(Vec3(2.0f * radius));
    for (const Vec3& turn : {Vec3(0, 0, 0), Vec3(90, 0, 0), Vec3(0, 15, 0), Vec3(11.25f, 7.5f, 0), Vec3(40, 25, 10)}) {
        ball->transform()->rotation(math::Euler(turn));
        const auto image = Frame();
        int missing = 0, spilled = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float d = std::hypot(x + 0.5f - kWidth / 2.0f, y + 0.5f - kHeight / 2.0f);
                const bool covered = Pixel(image, x + 0.5f, y + 0.5f).r > 0.5f;
                // The limits are r - 0.5 and r, with 0.05 of slack on each side; pixels in the
                // band between count as neither missing nor spilled.
                missing += !covered && d < r - 0.55f;
                spilled += covered && d > r + 0.05f;
            }
        EXPECT_EQ(missing, 0) << "turned " << turn.x << ", " << turn.y << ", " << turn.z;
        EXPECT_EQ(spilled, 0) << "turned " << turn.x << ", " << turn.y << ", " << turn.z;
    }
}

TEST_F(OffscreenTest, FogAndAmbientShadeFarAndUnlitSides) {
    Material white;
    RenderSettings::ambientLight({0.25f, 0.25f, 0.25f, 1});
    RenderSettings::fog(true);
    RenderSettings::fogStartDistance(5);
    RenderSettings::fogEndDistance(30);
    RenderSettings::fogColor({1, 1, 0, 1});
    Shape(PrimitiveType::Box, {-2, 0, 0}, &white, 2);   // near: ambient only (no light)
    // Its front face at z = 36 is 46 units from the camera, beyond the fog's end at 30, so nothing
    // of its own colour remains.
    Shape(PrimitiveType::Box, {2, 0, 40}, &white, 8);   // past the fog's end
    const auto image = Frame();
    // The near face is 9 units away: 4/25 of the way into the fog.
    const float f = 4.0f / 25.0f;
    // Ambient light leaves the white face at 0.25 per channel. Mixing in 0.16 of yellow fog gives
    // 0.25 + 0.75 × 0.16 = 0.37 in red and green and 0.25 × 0.84 = 0.21 in blue.
    ExpectColor(At(image, {-2, 0, -1}), {0.25f + 0.75f * f, 0.25f + 0.75f * f, 0.25f * (1 - f), 1},
                "near box: ambient, a little fog");
    ExpectColor(At(image, {2, 0, 36}), {1, 1, 0, 1}, "far box is fog colour");
}

TEST_F(OffscreenTest, SpritesShowOnlyInsideTheirMasks) {
    auto disc = Sprite::Generate(SpriteShape::Circle, {100, 100});
    GameObject* splash = scene->CreateGameObject("Splash");
    splash->transform()->localScale(Vec3(4));
    auto* picture = splash->AddComponent<SpriteRenderer>();
    picture->sprite = nullptr;  // a plain quad of 1x1 units
    picture->color = {1, 0, 0, 1};
    picture->maskInteraction = MaskInteraction::VisibleInsideMask;
    GameObject* maskObject = scene->CreateGameObject("Mask", splash->transform());
    maskObject->transform()->localScale(Vec3(0.5f));
    maskObject->AddComponent<SpriteMask>()->sprite = disc.get();

    const auto image = Frame();
    ExpectColor(At(image, {0, 0, 0}), {1, 0, 0, 1}, "inside the mask");
    // The quad reaches 2 units out; the mask disc only 0.5 × 4 × 0.5 = 1 unit.
    ExpectColor(At(image, {1.6f, 0, 0}), {0, 0, 1, 1}, "on the quad but outside the mask");
}

TEST_F(OffscreenTest, TextIsDrawnAroundItsAnchor) {
    camera->backgroundColor = {0, 0, 0, 1};
    GameObject* label = scene->CreateGameObject("Label");
    label->transform()->position({0, 2, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "x 1.0";
    text->characterSize = 1.5f;
    const auto image = Frame();
    // Counts pixels whose red byte is above 128 in bitmap rows y0 up to but not including y1. The
    // range is clamped to the image, so bands that run past an edge are fine.
    auto litRows = [&](int y0, int y1) {
        int lit = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
            for (int x = 0; x < kWidth; ++x) lit += image->row(y)[x * 4] > 128 ? 1 : 0;
        return lit;
    };
    const int middle = kHeight - 1 - static_cast<int>(camera->WorldToScreenPoint({0, 2, 0}).y);
    // The height in pixels of 0.75 world units, half of characterSize, at the label's depth; it is
    // the yardstick for the bands checked below.
    const int lineHeight = static_cast<int>(camera->WorldToScreenPoint({0, 2.75f, 0}).y - camera->WorldToScreenPoint({0, 2, 0}).y);
    EXPECT_GT(litRows(middle - lineHeight, middle + lineHeight), 40) << "glyph pixels around the anchor";
    EXPECT_EQ(litRows(middle + 2 * lineHeight, kHeight), 0) << "nothing well below it";
    EXPECT_EQ(litRows(0, middle - 2 * lineHeight), 0) << "nothing well above it";
}

// Glyphs rasterised after the atlas went up reach the texture by themselves: the picture is the
// one a renderer that uploads the whole atlas afresh draws.
TEST_F(OffscreenTest, GlyphsAddedAfterTheAtlasWentUpAreDrawnAsFromAFreshAtlas) {
    const auto label = [&](const char* text, float size) {
        camera->backgroundColor = {0, 0, 0, 1};
        GameObject* go = scene->CreateGameObject("Label");
        auto* mesh = go->AddComponent<TextMesh>();
        mesh->text = text;
        mesh->characterSize = size;
        return mesh;
    };
    TextMesh* text = label("x", 1.5f);
    Frame();
    text->text = "Wq&7%";  // new glyphs, at a size no other test draws
    text->characterSize = 1.37f;
    const auto grown = Frame();
    MakeScene();
    label("Wq&7%", 1.37f);
    const auto fresh = Frame();
    EXPECT_EQ(grown->pixels(), fresh->pixels());
    int lit = 0;
    for (std::size_t i = 0; i < fresh->pixels().size(); i += 4) lit += fresh->pixels()[i] > 128 ? 1 : 0;
    EXPECT_GT(lit, 100);
}

// Every glyph of every label of one font goes out in one draw, each with its own part of the atlas.
TEST_F(OffscreenTest, LabelsOfOneFontAreOneDraw) {
    camera->backgroundColor = {0, 0, 0, 1};
    // Two columns at x = -2 and 2, fifteen rows 0.7 apart, and depths cycling through 0, 1 and 2:
    // neither position, depth nor text may split the draw.
    for (int i = 0; i < 30; ++i) {
        GameObject* label = scene->CreateGameObject("Label");
        label->transform()->position({(i % 2) * 4.0f - 2, 5 - (i / 2) * 0.7f, static_cast<float>(i % 3)});
        auto* text = label->AddComponent<TextMesh>();
        text->text = "x " + std::to_string(i);
        text->characterSize = 0.6f;
    }
    const auto image = Frame();
    EXPECT_EQ(renderer->drawCalls(), 1);
    auto litAround = [&](const Vec3& world) {
        const Vec3 p = camera->WorldToScreenPoint(world);
        int lit = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -12; dx <= 12; ++dx) lit += Pixel(image, p.x + dx, p.y + dy).r > 0.5f ? 1 : 0;
        return lit;
    };
    EXPECT_GT(litAround({-2, 5, 0}), 8) << "the first label";
    EXPECT_GT(litAround({2, 5 - 14 * 0.7f, 1}), 8) << "the last label";
    EXPECT_EQ(litAround({0, 5, 0}), 0) << "between the columns";
}

TEST_F(OffscreenTest, RepeatedBoxesAreOneDrawAndShadowsDarkenTheGround) {
    Material ground, box;
    ground.lit = false;
    box.color = {1, 0, 0, 1};
    for (int i = 0; i < 100; ++i) Shape(PrimitiveType::Box, {(i % 10) - 4.5f, 3 + (i / 10) * 0.3f, 20}, &box, 0.2f);
    GameObject* floor = scene->CreateGameObject("Floor");
    floor->transform()->position({0, -1, 0});
    floor->transform()->rotation(math::Euler({90, 0, 0}));  // face up
    floor->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(PrimitiveType::Quad);
    floor->transform()->localScale(Vec3(20));
    floor->AddComponent<MeshRenderer>()->sharedMaterial(&ground);
    GameObject* runner = scene->CreateGameObject("Runner");
    runner->transform()->position({0, -1, 0});
    runner->AddComponent<BlobShadow>()->radius = 1.0f;
    // LookAt() aims from the current position, so the camera moves first and turns second.
    camera->transform()->position({0, 4, -10});
    camera->transform()->LookAt(Vec3(0, -1, 0));

    const auto image = Frame();
    EXPECT_EQ(renderer->drawCalls(), 3) << "boxes, floor, shadow";
    ExpectColor(At(image, {0, -1, 0}), {0.55f, 0.55f, 0.55f, 1}, "shadow centre over the white floor", 0.12f);
    ExpectColor(At(image, {3, -1, 0}), {1, 1, 1, 1}, "floor away from the shadow");
    // The box with i = 4 stands at x = -0.5, y = 3, and its front face is at 20 - 0.1 = 19.9. The
    // scene has no light, so the red of 0.21 is the ambient level that Reset() leaves.
    ExpectColor(At(image, {-0.5f, 3, 19.9f}), {0.21f, 0, 0, 1}, "a red box in ambient light only");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(OffscreenTest, TheUiIsDrawnOverTheScene) {
    Material white;
    white.lit = false;
    Shape(PrimitiveType::Box, {0, 0, 0}, &white, 4);
    GameObject* root = scene->CreateGameObject("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->referenceResolution = {kWidth, kHeight};
    GameObject* panel = scene->CreateGameObject("Panel", root->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    // The reference resolution equals the target size, so canvas units are pixels. Placed 50 above
    // the centre, the 40 by 20 panel covers screen x 40 to 80 and y 120 to 140; the probes below
    // rely on that.
    rect->sizeDelta({40, 20});
    rect->anchoredPosition({0, 50});
    panel->AddComponent<engine::Image>()->color = {0, 1, 0, 1};

    const auto image = Frame();
    ExpectColor(Pixel(image, kWidth / 2.0f, kHeight / 2.0f + 50), {0, 1, 0, 1}, "the panel");
    ExpectColor(Pixel(image, kWidth / 2.0f, kHeight / 2.0f), {1, 1, 1, 1}, "the box below the panel");
    ExpectColor(Pixel(image, kWidth / 2.0f + 30, kHeight / 2.0f + 50), {0, 0, 1, 1}, "beside the panel");
    EXPECT_EQ(renderer->drawCalls(), 2);

    // An unchanged UI keeps its geometry on the GPU; a moved panel is drawn where it went.
    Frame();
    // The move comes after a frame in which nothing changed, so geometry wrongly kept from before
    // would show up here.
    rect->anchoredPosition({0, -50});
    const auto moved = Frame();
    ExpectColor(Pixel(moved, kWidth / 2.0f, kHeight / 2.0f - 50), {0, 1, 0, 1}, "the moved panel");
    ExpectColor(Pixel(moved, kWidth / 2.0f, kHeight / 2.0f + 50), {0, 0, 1, 1}, "where the panel was");
}

// Looking up from below the horizon: each row of the sky has the colour of the direction it
// looks along, the horizon's below eye level; the world is drawn over it.
TEST_F(OffscreenTest, TheSkyFollowsTheViewFromTheHorizonUp) {
    SkyMaterial sky;
    sky.color = {0.1f, 0.3f, 0.9f, 1};
    sky.horizonColor = {1, 0.8f, 0.6f, 1};
    sky.exponent = 0.7f;
    RenderSettings::skybox(&sky);
    camera->transform()->rotation(math::Euler({-20, 0, 0}));  // tilted up
    Material white;
    white.lit = false;
    Shape(PrimitiveType::Box, {0, 0, 0}, &white, 1);

    const auto image = Frame();
    for (float sy : {5.0f, 40.0f, 100.0f, 155.0f}) {
        // The direction through the middle of that row.
        const float half = std::tan(glm::radians(camera->fieldOfView) / 2);
        const Vec3 view(0, (2 * (sy + 0.5f) / kHeight - 1) * half, 1);
        const Vec3 world = camera->transform()->rotation() * view;
        ExpectColor(Pixel(image, 10, sy), sky.ColorToward(world), "sky row", 0.03f);
    }
    ExpectColor(At(image, {0, 0, -0.5f}), {1, 1, 1, 1}, "the box in front");
    EXPECT_EQ(renderer->drawCalls(), 2) << "the sky and the box";
    ExpectColor(At(image, {0, 0.4f, -0.5f}), {1, 1, 1, 1}, "the box, drawn before the sky, kept");

    // A plain material as the sky is a flat fill of its colour; a sky gone shows the background.
    Material flat;
    flat.color = {0, 1, 0, 1};
    RenderSettings::skybox(&flat);
    ExpectColor(Pixel(Frame(), 10, 155), {0, 1, 0, 1}, "flat sky");
    {
        SkyMaterial gone;
        RenderSettings::skybox(&gone);
    }
    ExpectColor(Pixel(Frame(), 10, 155), {0, 0, 1, 1}, "background");
}

// A background canvas (the clouds) is drawn behind the world: the world covers it, the
// background shows between its pictures, and taps go through it.
TEST_F(OffscreenTest, ABackgroundCanvasIsDrawnBehindTheWorldAndTakesNoTaps) {
    Material white;
    white.lit = false;
    Shape(PrimitiveType::Box, {0, 0, 0}, &white, 4);
    GameObject* root = scene->CreateGameObject("Sky");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {kWidth, kHeight};
    canvas->drawBehindWorld = true;
    canvas->sortOrder = 50;  // still behind
    for (float x : {-30.0f, 30.0f}) {
        GameObject* cloud = scene->CreateGameObject("Cloud", root->transform());
        auto* rect = cloud->AddComponent<RectTransform>();
        rect->sizeDelta({50, 160});
        rect->anchoredPosition({x, 0});
        cloud->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
    }

    const auto image = Frame();
    ExpectColor(Pixel(image, kWidth / 2.0f, kHeight / 2.0f), {1, 1, 1, 1}, "the box over the clouds");
    ExpectColor(Pixel(image, kWidth / 2.0f - 45, kHeight / 2.0f), {1, 0, 0, 1}, "a cloud beside the box");
    ExpectColor(Pixel(image, kWidth / 2.0f, 10), {0, 0, 1, 1}, "between the clouds");
    EXPECT_EQ(renderer->drawCalls(), 2) << "the box, and both clouds of one look in one draw";
    EXPECT_EQ(scene->GetSubsystem<UISystem>().Raycast({kWidth / 2.0f - 45, kHeight / 2.0f}), nullptr);
}

}  // namespace
}  // namespace engine
