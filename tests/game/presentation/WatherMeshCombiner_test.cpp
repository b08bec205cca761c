/*
 * Checks that WatherMeshCombiner replaces child meshes with one mesh on its own object, and that a
 * single child is left alone with a warning. The pieces are box children placed by local position,
 * and the tests look at the parent after one scene step.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "game/presentation/scenery/WatherMeshCombiner.h"

namespace Plenko::Effects {
namespace {

// The position is relative to the parent, and all pieces share the same box mesh, so the vertex
// count of a joined mesh is a multiple of the box's.
engine::GameObject* Piece(engine::Scene& scene, engine::Transform* parent, engine::Vec3 at, engine::Material& material) {
    auto* go = scene.CreateGameObject("Piece", parent);
    go->transform()->localPosition(at);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(engine::PrimitiveType::Box);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(&material);
    return go;
}

TEST(WatherMeshCombiner, JoinsThePiecesIntoOneMeshInPlace) {
    engine::Scene scene;
    engine::Material first, second;
    auto* water = scene.CreateGameObject("Water");
    // The parent stands away from the origin so that a mix-up of spaces shows. Boxes at local 0
    // and 2 reach from -0.5 to 2.5; in world space it would be 4.5 to 7.5.
    water->transform()->position({5, 0, 0});
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Ref<engine::GameObject> a = Piece(scene, water->transform(), {0, 0, 0}, first);
    engine::Ref<engine::GameObject> b = Piece(scene, water->transform(), {2, 0, 0}, second);
    water->AddComponent<WatherMeshCombiner>();
    scene.Step(0.02f);

    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    auto* filter = water->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const std::size_t boxVertices = engine::PrimitiveMesh(engine::PrimitiveType::Box)->vertices().size();
    EXPECT_EQ(filter->sharedMesh->vertices().size(), 2 * boxVertices);
    EXPECT_NEAR(filter->sharedMesh->bounds().min().x, -0.5f, 1e-5f) << "in the water's own space";
    EXPECT_NEAR(filter->sharedMesh->bounds().max().x, 2.5f, 1e-5f);
    // One joined mesh takes one material here, and with two different ones the second piece's is
    // kept.
    EXPECT_EQ(water->GetComponent<engine::MeshRenderer>()->sharedMaterial(), &second);
    EXPECT_EQ(water->transform()->position(), engine::Vec3(5, 0, 0));
}

TEST(WatherMeshCombiner, FewerThanTwoPiecesAreLeftAsTheyAre) {
    engine::Scene scene;
    engine::Material only;
    engine::LogCapture log;
    auto* water = scene.CreateGameObject("Water");
    engine::Ref<engine::GameObject> piece = Piece(scene, water->transform(), {0, 0, 0}, only);
    water->AddComponent<WatherMeshCombiner>();
    scene.Step(0.02f);
    EXPECT_TRUE(piece);
    // No mesh filter may be added to the parent when there is nothing to join.
    EXPECT_EQ(water->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "at least two"), 1);
}

}  // namespace
}  // namespace Plenko::Effects
