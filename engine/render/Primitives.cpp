/*
 * Builds the built-in shapes vertex by vertex with a MeshBuilder and keeps one shared mesh per
 * shape for the life of the process. PrimitiveMesh and CoarsePrimitiveMesh look in separate
 * caches, indexed by the enum's value, and build on first request. IsPrimitiveMesh recognises a
 * mesh by its address in the fine cache, and CoarseVariant uses that to go from a fine mesh to its
 * coarse twin. Filled slots are not emptied, so raw pointers to these meshes stay valid until
 * static destruction.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Segments round the axis and rings from pole to pole of the round shapes.
struct Tessellation {
    int segments;
    int rings;
};
// The ring count must be even: MakeRounded takes ring rings / 2 as the equator, where a capsule is
// split.
constexpr Tessellation kFine{24, 16};
constexpr Tessellation kCoarse{12, 8};

// Each face gets four vertices of its own, 24 in all, because a corner shared between faces would
// need three normals. For axis 0 and side 1, n is +x, u is y and v is z, so p(-1, 1) lies at (0.5,
// -0.5, 0.5) with uv (0, 1).
std::shared_ptr<Mesh> MakeBox() {
    MeshBuilder b;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n{0, 0, 0};
            n[axis] = side;
            Vec3 u{0, 0, 0}, v{0, 0, 0};
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const Vec3 c = n * 0.5f;
            auto p = [&](float su, float sv) {
                return b.Vertex(c + (u * su + v * sv) * 0.5f, n, Vec2((su + 1) * 0.5f, (sv + 1) * 0.5f));
            };
            b.Quad(p(-1, -1), p(1, -1), p(1, 1), p(-1, 1));
        }
    }
    return b.Build("Box");
}

// Rings of latitude from the top pole to the bottom; a capsule repeats the equator, once raised
// by `halfHeight` and once lowered, so a straight wall joins its two half spheres.
std::shared_ptr<Mesh> MakeRounded(const char* name, float halfHeight, Tessellation t) {
    const int segments = t.segments, ringCount = t.rings;
    std::vector<std::pair<float, float>> rings;  // polar angle, vertical offset
    for (int r = 0; r <= ringCount; ++r) {
        const float theta = math::kPi * static_cast<float>(r) / ringCount;
        if (halfHeight > 0 && r == ringCount / 2) {
            rings.emplace_back(theta, halfHeight);
            rings.emplace_back(theta, -halfHeight);
        } else {
            rings.emplace_back(theta, r < ringCount / 2 ? halfHeight : -halfHeight);
        }
    }
    // Stretches v over the full height: a capsule with halfHeight 0.5 is 2 tall, so its poles at y
    // = 1 and y = -1 get v = 1 and v = 0.
    const float totalHeight = 1.0f + 2.0f * halfHeight;
    MeshBuilder b;
    for (const auto& [theta, offset] : rings) {
        // The seam is stored twice, at s = 0 and s = segments: same place, but u is 0 at one and 1
        // at the other, so the texture does not run backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * math::kPi * static_cast<float>(s) / segments;
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            const Vec3 p = n * 0.5f + Vec3(0, offset, 0);
            b.Vertex(p, n, Vec2(static_cast<float>(s) / segments, p.y / totalHeight + 0.5f));
        }
    }
    // Vertices are numbered in the order they were added, so ring r starts at r * row; with 24
    // segments ring 2 starts at 50.
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, c = (r + 1) * row + s;
            if (r == 0) b.Triangle(a, c + 1, c);                       // top pole
            else if (r + 2 == rings.size()) b.Triangle(a, a + 1, c);   // bottom pole
            else b.Quad(a, a + 1, c + 1, c);
        }
    }
    return b.Build(name);
}

// Each segment adds its own four wall vertices and three per cap, since wall and cap need
// different normals along the rim.
std::shared_ptr<Mesh> MakeCylinder(const char* name, Tessellation t) {
    const int segments = t.segments;
    MeshBuilder b;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * math::kPi * static_cast<float>(s) / segments;
        const float a1 = 2.0f * math::kPi * static_cast<float>(s + 1) / segments;
        const Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        b.Quad(b.Vertex(n0 * 0.5f + Vec3(0, -1, 0), n0, {u0, 0}), b.Vertex(n1 * 0.5f + Vec3(0, -1, 0), n1, {u1, 0}),
               b.Vertex(n1 * 0.5f + Vec3(0, 1, 0), n1, {u1, 1}), b.Vertex(n0 * 0.5f + Vec3(0, 1, 0), n0, {u0, 1}));
        for (float y : {-1.0f, 1.0f}) {
            const Vec3 up{0, y, 0};
            b.Triangle(b.Vertex(up, up, {0.5f, 0.5f}),
                       b.Vertex(n0 * 0.5f + up, up, Vec2(n0.x, n0.z) * 0.5f + 0.5f),
                       b.Vertex(n1 * 0.5f + up, up, Vec2(n1.x, n1.z) * 0.5f + 0.5f));
        }
    }
    return b.Build(name);
}

std::shared_ptr<Mesh> MakePlane() {
    constexpr int kCells = 10;
    MeshBuilder b;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Vertex(Vec3(x - kCells / 2.0f, 0, z - kCells / 2.0f), Vec3(0, 1, 0),
                     Vec2(static_cast<float>(x) / kCells, static_cast<float>(z) / kCells));
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            // A row holds 11 vertices for 10 cells: cell x = 3, z = 2 has the corners 25, 26, 37
            // and 36.
            const std::uint32_t a = z * (kCells + 1) + x;
            b.Quad(a, a + 1, a + kCells + 2, a + kCells + 1);
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    MeshBuilder b;
    const Vec3 n{0, 0, -1};
    b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0}), b.Vertex({0.5f, -0.5f, 0}, n, {1, 0}),
           b.Vertex({0.5f, 0.5f, 0}, n, {1, 1}), b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1}));
    return b.Build("Quad");
}

std::shared_ptr<Mesh> Make(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return MakeBox();
        case PrimitiveType::Sphere: return MakeRounded("Sphere", 0.0f, kFine);
        case PrimitiveType::Capsule: return MakeRounded("Capsule", 0.5f, kFine);
        case PrimitiveType::Cylinder: return MakeCylinder("Cylinder", kFine);
        case PrimitiveType::Plane: return MakePlane();
        case PrimitiveType::Quad: return MakeQuad();
    }
    return MakeBox();
}

std::shared_ptr<Mesh> MakeCoarse(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return MakeRounded("Sphere (coarse)", 0.0f, kCoarse);
        case PrimitiveType::Capsule: return MakeRounded("Capsule (coarse)", 0.5f, kCoarse);
        case PrimitiveType::Cylinder: return MakeCylinder("Cylinder (coarse)", kCoarse);
        default: return nullptr;
    }
}

// Must match the number of enumerators in PrimitiveType, whose values index the caches; a value
// past it makes at() throw.
constexpr std::size_t kPrimitiveCount = 6;
using MeshSlots = std::array<std::shared_ptr<const Mesh>, kPrimitiveCount>;

MeshSlots& Cache() {
    static MeshSlots cache;
    return cache;
}

MeshSlots& CoarseCache() {
    static MeshSlots cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type) {
    auto& slot = Cache().at(static_cast<std::size_t>(type));
    if (!slot) slot = Make(type);
    return slot;
}

std::shared_ptr<const Mesh> CoarsePrimitiveMesh(PrimitiveType type) {
    auto& slot = CoarseCache().at(static_cast<std::size_t>(type));
    if (!slot) slot = MakeCoarse(type);
    return slot;
}

const Mesh* CoarseVariant(const Mesh& mesh) {
    PrimitiveType type;
    // The type is read only after the test has set it. A coarse mesh gives null, since only the
    // fine cache is searched.
    return IsPrimitiveMesh(mesh, &type) ? CoarsePrimitiveMesh(type).get() : nullptr;
}

// Of all the coarse mesh's edges, the diagonals of the cells beside the equator span the widest
// angle α (taken for a cell centred on it, a little wider); the outline along such an edge falls
// short of the true one by r·(1 − cos(α/2)).
float CoarseOutlineShortfall() {
    // h is half a ring's angle, 11.25 degrees, and step is one segment's, 30 degrees. The diagonal
    // joins latitudes h and -h, so the dot product of its end points gives cos α ≈ 0.795, α ≈ 37.4
    // degrees and a shortfall of about 0.053.
    const float h = math::kPi / static_cast<float>(kCoarse.rings) / 2.0f;
    const float step = 2.0f * math::kPi / static_cast<float>(kCoarse.segments);
    const float cosAlpha = std::cos(h) * std::cos(h) * std::cos(step) - std::sin(h) * std::sin(h);
    return 1.0f - std::cos(std::acos(cosAlpha) / 2.0f);
}

// Compares addresses and builds nothing: a shape not made yet has a null slot, which matches no
// mesh, and a copy of a primitive is not recognised. On false, the caller's type is left
// untouched.
bool IsPrimitiveMesh(const Mesh& mesh, PrimitiveType* type) {
    for (std::size_t i = 0; i < kPrimitiveCount; ++i) {
        if (Cache()[i].get() != &mesh) continue;
        if (type) *type = static_cast<PrimitiveType>(i);
        return true;
    }
    return false;
}

}  // namespace engine
