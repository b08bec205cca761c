/*
 * Checks how renderers in a scene become draw batches, without drawing them. Objects are created,
 * CollectDraws() turns the scene's RenderWorld into a DrawList, and the tests look at its opaque,
 * transparent, mask and shadow batches. Collect() covers the plain case; tests of culling and
 * detail fill their own list, since CullTo() and DetailFor() have to be set before collecting.
 * Batch order matters as much as batch size: opaque batches are expected in order of first
 * appearance, see-through ones from far to near. Meshes are compared by address, so
 * PrimitiveMesh() has to return the same object for a shape on repeated calls.
 */
#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewCamera.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class RenderDrawListTest : public ::testing::Test {
protected:
    MeshRenderer* Box(const Vec3& at, Material* material, PrimitiveType shape = PrimitiveType::Box) {
        GameObject* go = scene.CreateGameObject("box");
        go->transform()->position(at);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(shape);
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial(material);
        return r;
    }
    // Sets neither a frustum nor a level of detail, so tests can place objects without regard to a
    // view and round shapes keep their fine mesh.
    DrawList Collect() {
        DrawList list(ViewPoint{});
        CollectDraws(scene.GetSubsystem<RenderWorld>(), list);
        return list;
    }
    Scene scene;
    Material red, green, glass;
    void SetUp() override {
        red.color = {1, 0, 0, 1};
        green.color = {0, 1, 0, 1};
        glass.transparent = true;
    }
};

TEST_F(RenderDrawListTest, SameMeshAndMaterialShareOneInstancedDraw) {
    for (int i = 0; i < 10; ++i) Box({i, 0, 5}, &red);
    for (int i = 0; i < 3; ++i) Box({i, 1, 5}, &green);
    Box({0, 2, 5}, &red, PrimitiveType::Sphere);
    MeshRenderer* hidden = Box({0, 3, 5}, &red);
    // Neither a disabled renderer nor an inactive object may be collected. Both are red boxes, so
    // they would raise the first batch from 10 to 12.
    hidden->enabled(false);
    Box({0, 4, 5}, &red)->gameObject()->SetActive(false);

    DrawList list = Collect();
    ASSERT_EQ(list.opaque().size(), 3u);
    EXPECT_EQ(list.opaque()[0].instances.size(), 10u);
    EXPECT_EQ(list.opaque()[1].instances.size(), 3u);
    EXPECT_EQ(list.opaque()[2].instances.size(), 1u);
    EXPECT_EQ(list.transparent().size(), 0u);
}

TEST_F(RenderDrawListTest, OpaqueColoursJoinIntoTintsOfOneDrawPerMesh) {
    for (int i = 0; i < 2; ++i) Box({i, 0, 5}, &red);
    Box({0, 1, 5}, &green);
    Box({0, 2, 5}, &red, PrimitiveType::Sphere);
    Material flat;
    flat.lit = false;
    Box({0, 3, 5}, &flat);

    // Collecting gives four batches: red boxes, green box, red sphere, flat box. Joining moves the
    // colour from the batch into the instances' tints and leaves white behind, so the lit boxes
    // merge (2 + 1 = 3), while another mesh or an unlit look still keeps its own batch.
    const std::vector<DrawBatch> joined = JoinColours(Collect().opaque());
    ASSERT_EQ(joined.size(), 3u) << "lit boxes, the sphere, the unlit box";
    ASSERT_EQ(joined[0].instances.size(), 3u);
    EXPECT_EQ(joined[0].look.color, Color::White());
    EXPECT_EQ(joined[0].instances[0].tint, red.color);
    EXPECT_EQ(joined[0].instances[2].tint, green.color);
    EXPECT_EQ(joined[1].instances[0].tint, red.color);
}

// A camera at the origin looking along +z, 60° high and as wide (5.77 to each side at z = 10).
TEST_F(RenderDrawListTest, DrawsWhollyOutsideTheViewAreLeftOut) {
    struct Case {
        Vec3 at;
        bool drawn;
        const char* where;
    };
    // The boxes reach half a unit to each side. At x = 6.1 the left face is at 5.6, inside the
    // 6.06 that the view reaches at the box's back, z = 10.5; at x = 7 that face is at 6.5 and the
    // box is out.
    const Case cases[] = {
        {{0, 0, 10}, true, "straight ahead"},
        {{6.1f, 0, 10}, true, "across the right edge"},
        {{7, 0, 10}, false, "right of the view"},
        {{0, -6.1f, 10}, true, "across the bottom edge"},
        {{0, 0, -5}, false, "behind the camera"},
        {{0, 0, 0}, true, "around the camera, through the near plane"},
        {{0, 0, 1200}, false, "past the far plane"},
    };
    const ViewCamera camera;
    for (const Case& c : cases) {
        Scene one;
        GameObject* go = one.CreateGameObject("box");
        go->transform()->position(c.at);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(PrimitiveType::Box);
        go->AddComponent<MeshRenderer>()->sharedMaterial(&red);
        DrawList list(ViewPoint{});
        list.CullTo(Frustum::Of(camera.ProjectionMatrix(1.0f) * camera.ViewMatrix()));
        CollectDraws(one.GetSubsystem<RenderWorld>(), list);
        EXPECT_EQ(list.opaque().size(), c.drawn ? 1u : 0u) << c.where;
    }
}

// A camera at the origin looking along +z at a view 960 pixels high. The coarse sphere's outline
// stays within half a pixel of the true one up to a radius of about 9.5 pixels.
TEST_F(RenderDrawListTest, RoundShapesSmallOnScreenAreDrawnCoarse) {
    struct Case {
        PrimitiveType shape;
        Vec3 at;
        Vec3 scale;
        float fieldOfView;
        bool coarse;
        const char* what;
    };
    // Sizes follow from the pixels one unit covers at distance 1: 960 / (2 × tan 30°) = 831. The
    // head's radius of 0.1 at 20 units gives 831 × 0.1 / 20 = 4.2 pixels; a 10° lens raises 831 to
    // 5486 and the same head to about 27. Off the axis, perspective stretches the outline by
    // sqrt(1 + 0.55²) = 1.14, which lifts 8.5 past the limit to 9.7.
    const Case cases[] = {
        {PrimitiveType::Sphere, {0, 0, 20}, Vec3(0.2f), 60, true, "a head far ahead: 4 px"},
        {PrimitiveType::Sphere, {0, 0, 3}, Vec3(0.2f), 60, false, "the same head close: 30 px"},
        {PrimitiveType::Sphere, {0, 0, 20}, Vec3(2.0f), 60, false, "a big ball far ahead: 46 px"},
        {PrimitiveType::Sphere, {0, 0, 20}, Vec3(0.2f), 10, false, "the far head through a narrow lens: 28 px"},
        {PrimitiveType::Sphere, {0, 0, 10}, Vec3(0.2f), 60, true, "just under the limit on the axis: 8.5 px"},
        {PrimitiveType::Sphere, {0, 5.5f, 10}, Vec3(0.2f), 60, false, "the same depth off the axis, stretched: 9.7 px"},
        {PrimitiveType::Sphere, {0, 0, 20}, {0.2f, 0.2f, 3.0f}, 60, false, "long along one axis: its longest counts"},
        {PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.2f), 60, false, "around the camera"},
        {PrimitiveType::Capsule, {0, 0, 20}, Vec3(0.2f), 60, true, "a far limb"},
        {PrimitiveType::Cylinder, {0, 0, 20}, Vec3(0.2f), 60, true, "a far post"},
        {PrimitiveType::Box, {0, 0, 50}, Vec3(0.2f), 60, false, "boxes have one mesh"},
    };
    for (const Case& c : cases) {
        Scene one;
        GameObject* go = one.CreateGameObject("shape");
        go->transform()->position(c.at);
        go->transform()->localScale(c.scale);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(c.shape);
        go->AddComponent<MeshRenderer>()->sharedMaterial(&red);
        ViewCamera camera;
        camera.fieldOfView = c.fieldOfView;
        DrawList list(ViewPoint{});
        // Has to come before CollectDraws(), which settles the mesh while it fills the list.
        list.DetailFor(camera.PixelsPerUnit(960));
        CollectDraws(one.GetSubsystem<RenderWorld>(), list);
        ASSERT_EQ(list.opaque().size(), 1u) << c.what;
        const Mesh* want = c.coarse ? CoarsePrimitiveMesh(c.shape).get() : PrimitiveMesh(c.shape).get();
        EXPECT_EQ(list.opaque()[0].mesh, want) << c.what;
    }
}

TEST_F(RenderDrawListTest, CoarseAndFineInstancesAreBatchedApart) {
    // A radius of 0.15 at 831 pixels per unit shows as 42 and 31 pixels at z = 3 and 4, but as
    // 3.1, 2.5 and 2.1 at 40, 50 and 60, so two spheres stay fine and three go coarse.
    for (float z : {3.0f, 4.0f, 40.0f, 50.0f, 60.0f})
        Box({0, 0, z}, &red, PrimitiveType::Sphere)->transform()->localScale(Vec3(0.3f));
    DrawList list(ViewPoint{});
    list.DetailFor(ViewCamera{}.PixelsPerUnit(960));
    CollectDraws(scene.GetSubsystem<RenderWorld>(), list);
    ASSERT_EQ(list.opaque().size(), 2u);
    EXPECT_EQ(list.opaque()[0].mesh, PrimitiveMesh(PrimitiveType::Sphere).get());
    EXPECT_EQ(list.opaque()[0].instances.size(), 2u);
    EXPECT_EQ(list.opaque()[1].mesh, CoarsePrimitiveMesh(PrimitiveType::Sphere).get());
    EXPECT_EQ(list.opaque()[1].instances.size(), 3u);
}

TEST_F(RenderDrawListTest, SeeThroughDrawsGoFarToNearAfterTheOpaqueOnes) {
    // Created out of depth order, so the far-to-near result can come only from sorting.
    Box({0, 0, 2}, &glass);
    Box({0, 0, 9}, &glass);
    Box({0, 0, 5}, &glass);
    Box({0, 0, 1}, &red);
    DrawList list = Collect();
    ASSERT_EQ(list.opaque().size(), 1u);
    // Flattened across batches, so the check holds however the boxes are grouped; model[3] is the
    // matrix's translation column.
    std::vector<float> order;
    for (const auto& b : list.transparent())
        for (const auto& inst : b.instances) order.push_back(inst.model[3].z);
    EXPECT_EQ(order, (std::vector<float>{9, 5, 2}));
}

TEST_F(RenderDrawListTest, MasksShadowsAndSpritesHaveTheirOwnPasses) {
    auto shape = Sprite::Generate(SpriteShape::Splash, {100, 100});
    GameObject* splash = scene.CreateGameObject("splash");
    auto* picture = splash->AddComponent<SpriteRenderer>();
    picture->sprite = shape.get();
    picture->maskInteraction = MaskInteraction::VisibleInsideMask;
    auto* mask = splash->AddComponent<SpriteMask>();
    mask->sprite = shape.get();
    scene.CreateGameObject("runner")->AddComponent<BlobShadow>();

    DrawList list = Collect();
    ASSERT_EQ(list.masks().size(), 1u);
    // A cutoff above zero keeps the fully transparent parts of the picture from counting as mask.
    EXPECT_GT(list.masks()[0].look.alphaCutoff, 0.0f);
    ASSERT_EQ(list.shadows().size(), 1u);
    ASSERT_EQ(list.transparent().size(), 1u);
    EXPECT_EQ(list.transparent()[0].mask, MaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(list.transparent()[0].cullBackFaces);
    EXPECT_NEAR(picture->bounds().extents.x, 0.5f, 1e-4f) << "100 pixels at 100 pixels per unit";
}

// Labels sort by their origins, so glyphs of one label stay together, and neighbours in the
// far-to-near order with the same font and colour join one draw.
TEST_F(RenderDrawListTest, LabelsJoinUntilSomethingElseComesBetween) {
    auto label = [&](const char* text, float z, const Color& color = Color::White()) {
        GameObject* go = scene.CreateGameObject("label");
        go->transform()->position({0, 0, z});
        auto* t = go->AddComponent<TextMesh>();
        t->text = text;
        t->color = color;
        return t;
    };
    // The call inside the assertion also creates the first label, so dropping it would change the
    // counts below.
    ASSERT_EQ(label("x 1.0", 9)->Glyphs().size(), 4u) << "the space draws nothing";
    label("x 2.0", 8);
    Box({0, 0, 5}, &glass);
    label("x 22.5", 2);
    label("x 3.0", 1, {1, 0, 0, 1});

    // From far to near, the 4 + 4 glyphs at z = 9 and 8 join, the glass at 5 cuts the run, and the
    // 5 white glyphs at 2 and the 4 red ones at 1 stay apart by colour.
    DrawList list = Collect();
    std::vector<std::size_t> glyphs;
    for (const DrawBatch& b : list.transparent()) glyphs.push_back(b.instances.size());
    EXPECT_EQ(glyphs, (std::vector<std::size_t>{8, 1, 5, 4})) << "two labels, glass, a label, a red label";
    ASSERT_EQ(list.transparent().size(), 4u);
    EXPECT_NE(list.transparent()[0].mesh, list.transparent()[1].mesh);
    for (const DrawInstance& glyph : list.transparent()[0].instances)
        EXPECT_LT(glyph.uvRect.z, 0.5f) << "each glyph shows only its own part of the atlas";
}

// Splashes of one colour look the same blended in any order, so far-to-near they still group by
// picture; once colours alternate, the order shows and each keeps its place.
TEST_F(RenderDrawListTest, OneColourSplashesGroupByPictureWhateverTheirDistances) {
    auto round = Sprite::Generate(SpriteShape::Circle, {64, 64});
    auto blot = Sprite::Generate(SpriteShape::Splash, {64, 64});
    auto splash = [&](Sprite* sprite, float z, const Color& color) {
        auto* r = scene.CreateGameObject("splash")->AddComponent<SpriteRenderer>();
        r->transform()->position({0, 0, z});
        r->sprite = sprite;
        r->color = color;
    };
    // Plain colours; this red hides the fixture's material of the same name for the rest of the
    // test.
    const Color red{0.9f, 0.2f, 0.2f, 0.9f}, blue{0.2f, 0.2f, 0.9f, 0.9f};
    // The round ones take depths 20, 18 and 16 and the blots 19, 17 and 15, so grouping by picture
    // gives two batches of three instead of six of one.
    for (int i = 0; i < 6; ++i) splash(i % 2 ? blot.get() : round.get(), 20.0f - static_cast<float>(i), red);
    Box({0, 0, 12}, &glass);  // lit: keeps its place between the runs
    // Depths 10 and 9 are red, 8 and 7 blue, with the pictures alternating, so no two share both
    // colour and picture and four batches of one remain.
    for (int i = 0; i < 4; ++i) splash(i % 2 ? blot.get() : round.get(), 10.0f - static_cast<float>(i), i < 2 ? red : blue);

    DrawList list = Collect();
    std::vector<std::size_t> sizes;
    for (const DrawBatch& b : list.transparent()) sizes.push_back(b.instances.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 1, 1, 1, 1, 1}));
    ASSERT_EQ(list.transparent().size(), 7u);
    EXPECT_EQ(list.transparent()[0].instances[1].model[3].z, 18.0f) << "far to near inside a group";
}

}  // namespace
}  // namespace engine
