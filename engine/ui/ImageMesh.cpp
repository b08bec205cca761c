#include "engine/ui/ImageMesh.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// A point of a rect and its texture coordinate at the same normalised place.
UIVertex At(const Rect& rect, const Rect& uv, Vec2 t) { return {rect.PointAt(t), uv.min + (uv.max - uv.min) * t}; }

void AddLinearFill(UIMesh& mesh, const Rect& rect, const Rect& uv, int axis, bool fromMax, float amount) {
    Vec2 lo(0), hi(1);
    if (fromMax) lo[axis] = 1 - amount;
    else hi[axis] = amount;
    mesh.AddQuad({rect.PointAt(lo), rect.PointAt(hi)}, {uv.min + (uv.max - uv.min) * lo, uv.min + (uv.max - uv.min) * hi});
}

// Where a ray from the centre at `degrees` leaves the rect, in normalised coordinates; angles
// are taken in the rect's normalised square, so the corners lie at 45 + 90k degrees.
Vec2 EdgePoint(float degrees) {
    float a = degrees * math::kDeg2Rad;
    Vec2 d(std::cos(a), std::sin(a));
    float reach = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f) + d * reach * 0.5f;
}

void AddRadialFill(UIMesh& mesh, const Rect& rect, const Rect& uv, int origin, float amount, bool clockwise) {
    static constexpr float kStart[] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[origin & 3];
    const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    // The fan's rim: the start, every corner passed, the end.
    std::vector<Vec2> rim{EdgePoint(start)};
    const float step = clockwise ? -90.0f : 90.0f;
    float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f) + (clockwise ? 0.0f : 90.0f);
    if (clockwise && corner >= start) corner -= 90.0f;
    for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step) rim.push_back(EdgePoint(corner));
    rim.push_back(EdgePoint(start + sweep));
    // Two fan triangles per quad: (centre, a, b) and (centre, b, c).
    const UIVertex centre = At(rect, uv, Vec2(0.5f));
    for (std::size_t i = 0; i + 1 < rim.size(); i += 2) {
        const Vec2& c = rim[std::min(i + 2, rim.size() - 1)];
        mesh.AddQuad(UIQuad{{centre, At(rect, uv, rim[i]), At(rect, uv, rim[i + 1]), At(rect, uv, c)}});
    }
}

}  // namespace

void AddFilled(UIMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
               bool clockwise) {
    amount = math::Clamp01(amount);
    if (amount <= 0) return;
    switch (method) {
        case FillMethod::Horizontal: AddLinearFill(mesh, rect, uv, 0, origin == 1, amount); break;
        case FillMethod::Vertical: AddLinearFill(mesh, rect, uv, 1, origin == 1, amount); break;
        case FillMethod::Radial360:
            if (amount >= 1) mesh.AddQuad(rect, uv);
            else AddRadialFill(mesh, rect, uv, origin, amount, clockwise);
            break;
    }
}

void AddSliced(UIMesh& mesh, const Rect& rect, Vec2 spritePixels, Vec4 border) {
    Vec2 lead(border.x, border.y);   // left, bottom
    Vec2 trail(border.z, border.w);  // right, top
    for (int axis = 0; axis < 2; ++axis) {
        float total = lead[axis] + trail[axis];
        float room = rect.size()[axis];
        if (total > room && total > 0) {
            lead[axis] *= room / total;
            trail[axis] *= room / total;
        }
    }
    const float xs[] = {rect.min.x, rect.min.x + lead.x, rect.max.x - trail.x, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + lead.y, rect.max.y - trail.y, rect.max.y};
    const float us[] = {0, border.x / spritePixels.x, 1 - border.z / spritePixels.x, 1};
    const float vs[] = {1, 1 - border.y / spritePixels.y, border.w / spritePixels.y, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.AddQuad({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}});
        }
}

Rect FitAspect(const Rect& rect, Vec2 spritePixels) {
    if (spritePixels.x <= 0 || spritePixels.y <= 0 || rect.empty()) return rect;
    float scale = std::min(rect.width() / spritePixels.x, rect.height() / spritePixels.y);
    Vec2 size = spritePixels * scale;
    return Rect::FromMinSize(rect.center() - size * 0.5f, size);
}

}  // namespace engine
