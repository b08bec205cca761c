#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Every triangle of a shape around the origin winds clockwise seen from outside.
int InwardFacingTriangles(const Mesh& mesh) {
    // Returns the number of triangles wound the wrong way, so 0 is the passing result. It relies
    // on the shape being convex enough that a triangle's centre, taken as a vector from the
    // origin, points outwards.
    int wrong = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& idx = mesh.indices(s);
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const Vec3 a = mesh.vertices()[idx[t]], b = mesh.vertices()[idx[t + 1]], c = mesh.vertices()[idx[t + 2]];
            const Vec3 cross = glm::cross(b - a, c - a);
            // A triangle squeezed to a line or point has no facing, and its tiny cross product
            // would give a meaningless sign.
            if (glm::length(cross) < 1e-9f) continue;
            // For a correct triangle the cross product points inwards. Corners (0,0,1), (1,0,1),
            // (0,1,1) give (0,0,1), the same way as their centre, so that order is counted as
            // wrong.
            if (glm::dot(cross, (a + b + c) / 3.0f) > 0) ++wrong;
        }
    }
    return wrong;
}

TEST(Primitives, SizesFacingAndWinding) {
    struct Case { PrimitiveType type; Vec3 extents; Vec3 someNormal; };
    for (Case c : {Case{PrimitiveType::Box, {0.5f, 0.5f, 0.5f}, {0, 1, 0}},
                   Case{PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, {0, 1, 0}},
                   Case{PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}, {0, 1, 0}},
                   Case{PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}, {0, 1, 0}},
                   Case{PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}, {0, 1, 0}},
                   Case{PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}, {0, 0, -1}}}) {
        const auto mesh = PrimitiveMesh(c.type);
        const char* name = mesh->name.c_str();
        ExpectNear(mesh->bounds().center, Vec3(0), name);
        ExpectNear(mesh->bounds().extents, c.extents, name);
        EXPECT_GT(mesh->triangleCount(), 0u) << name;
        // Compares the pointers: asking twice must return the same mesh, not an equal one.
        EXPECT_EQ(PrimitiveMesh(c.type), mesh) << "one shared mesh per shape";
        bool found = false;
        for (const Vec3& n : mesh->normals()) found = found || glm::length(n - c.someNormal) < 1e-4f;
        EXPECT_TRUE(found) << name;
        // Plane and Quad pass through the origin, so the dot product is about zero for either
        // winding and the check would prove nothing.
        if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
            EXPECT_EQ(InwardFacingTriangles(*mesh), 0) << name;
        }
    }
}

// The coarse shapes stand in for the fine ones on screen: same box, uvs over the same range,
// outward unit normals, at most half the triangles.
TEST(Primitives, CoarseRoundShapesMatchTheFineOnes) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        const auto fine = PrimitiveMesh(type);
        const Mesh* coarse = CoarseVariant(*fine);
        ASSERT_NE(coarse, nullptr) << fine->name;
        EXPECT_EQ(coarse, CoarsePrimitiveMesh(type).get());
        const char* name = coarse->name.c_str();
        ExpectNear(coarse->bounds().center, fine->bounds().center, name);
        ExpectNear(coarse->bounds().extents, fine->bounds().extents, name);
        EXPECT_LE(coarse->triangleCount() * 2, fine->triangleCount()) << name;
        EXPECT_EQ(InwardFacingTriangles(*coarse), 0) << name;
        // Starts from the opposite ends of the range, so the uvs themselves must pull lo down to 0
        // and hi up to 1. A coarse shape covering only part of the texture fails.
        Vec2 lo(1), hi(0);
        for (const Vec2& uv : coarse->uv()) lo = glm::min(lo, uv), hi = glm::max(hi, uv);
        ExpectNear(Vec3(lo, 0), Vec3(0), name);
        ExpectNear(Vec3(hi, 0), Vec3(1, 1, 0), name);
        for (const Vec3& n : coarse->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << name;
        EXPECT_FALSE(IsPrimitiveMesh(*coarse)) << "a renderer's mesh is always the fine one: " << name;
    }
    // Flat-sided shapes have no coarse version, so callers must be ready for null.
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Plane, PrimitiveType::Quad})
        EXPECT_EQ(CoarseVariant(*PrimitiveMesh(type)), nullptr);
}

TEST(Mesh, CombineMovesPartsAndKeepsWindingWhenMirrored) {
    const auto box = PrimitiveMesh(PrimitiveType::Box);
    const Mat4 right = glm::translate(Mat4(1.0f), Vec3(2, 0, 0));
    // The scale applies first, flipping the box about its own centre, and then it moves to x = -2.
    // The merged bounds therefore run from -2 - 0.5 = -2.5 to 2 + 0.5 = 2.5.
    const Mat4 mirrored = glm::scale(glm::translate(Mat4(1.0f), Vec3(-2, 0, 0)), Vec3(-1, 1, 1));
    auto merged = Mesh::Combine({{box, right}, {box, mirrored}});
    ASSERT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->vertices().size(), box->vertices().size() * 2);
    ExpectNear(merged->bounds().min(), Vec3(-2.5f, -0.5f, -0.5f), "min");
    ExpectNear(merged->bounds().max(), Vec3(2.5f, 0.5f, 0.5f), "max");

    auto mirroredOnly = Mesh::Combine({{box, mirrored}});
    // Moves the mirrored box back to the origin, where the winding check is valid. A negative
    // scale reverses the winding, so Combine has to swap it back for this to give 0.
    auto centred = Mesh::Combine({{mirroredOnly, glm::translate(Mat4(1.0f), Vec3(2, 0, 0))}});
    EXPECT_EQ(InwardFacingTriangles(*centred), 0) << "a mirrored part still faces outwards";

    // Passing false keeps the parts apart, one sub-mesh for each, instead of merging them into
    // one.
    auto separate = Mesh::Combine({{box, right}, {box, mirrored}}, false);
    EXPECT_EQ(separate->subMeshCount(), 2);
}

TEST(Mesh, RejectsInconsistentGeometry) {
    Mesh mesh("Broken");
    LogCapture log;
    // Three vertices allow indices 0 to 2, so 3 is the first bad value and tests the exact limit.
    EXPECT_FALSE(mesh.SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {{0, 1, 3}}));
    EXPECT_TRUE(log.Contains("mesh 'Broken': sub-mesh 0 has index 3 past its 3 vertices"));
    // Normals must match the vertices in number when given; the call above leaves them out and is
    // refused for its index alone.
    EXPECT_FALSE(mesh.SetGeometry({{0, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {}, {}));
    EXPECT_TRUE(log.Contains("1 vertices but 2 normals"));
    EXPECT_EQ(mesh.vertices().size(), 0u) << "a refused change leaves the mesh as it was";
}

TEST(MeshFilter, LoadsShapesByNameAndReportsBadOnes) {
    testing_support::TempAssets assets;
    assets.Write("Props/Ball", R"({"components": [{"type": "MeshFilter", "mesh": "Sphere"}]})");
    assets.Write("Props/Bad", R"({"components": [{"type": "MeshFilter", "mesh": "Teapot"}]})");
    auto* ball = Resources::Load<GameObject>("Props/Ball");
    ASSERT_NE(ball, nullptr);
    // Naming a shape in the asset must give the shared primitive itself, not a copy of it.
    EXPECT_EQ(ball->GetComponent<MeshFilter>()->sharedMesh, PrimitiveMesh(PrimitiveType::Sphere));
    LogCapture log;
    // One bad component makes the whole object fail to load, and the log names the value at fault.
    EXPECT_EQ(Resources::Load("Props/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("mesh: unknown name \"Teapot\"")) << log.Lines().back().text;
}

}  // namespace
}  // namespace engine
