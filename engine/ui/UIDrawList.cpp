/*
 * Turns the scene's active UI into a flat list of screen-space draw commands. BuildDrawList lays
 * the UI out, refreshes button tints, then walks the root canvases one by one; AddGraphic culls
 * and colours each enabled graphic, and AddQuads moves its mesh to the screen. The order matters:
 * rectangles and tints must be current before a graphic is read. Commands point at their graphics
 * without owning them, so the list must not outlive them.
 */
#include "engine/ui/UIDrawList.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITraversal.h"

namespace engine {
namespace {

Color Tinted(const Graphic& g, float alpha) {
    const Color& c = g.color;
    const Color& t = g.tint();
    return Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * alpha};
}

// Buttons set their graphics' tints for what they are now (a canvas group may have changed).
void RefreshButtons(const std::vector<Canvas*>& canvases) {
    for (Canvas* canvas : canvases) {
        std::vector<Button*> buttons;
        canvas->GetComponentsInChildren(buttons);
        for (Button* b : buttons) b->RefreshTint();
    }
}

void AddQuads(UIDrawList& list, const Graphic& g, const UIMesh& mesh, const UIVisit& visit, const Color& color) {
    const Mat4& toScreen = g.transform()->localToWorldMatrix();
    UIDrawCommand command;
    command.graphic = &g;
    command.texture = mesh.texture;
    command.color = color;
    command.clip = visit.clip;
    // Taken before the quads are appended, so the command covers firstQuad up to firstQuad +
    // quadCount: with 6 quads in the list and 2 in the mesh, quads 6 and 7.
    command.firstQuad = static_cast<int>(list.quads.size());
    command.quadCount = static_cast<int>(mesh.quads.size());
    for (UIQuad quad : mesh.quads) {
        for (UIVertex& v : quad.v) v.position = Vec2(toScreen * Vec4(v.position, 0, 1));
        list.quads.push_back(quad);
    }
    list.commands.push_back(command);
}

void AddGraphic(UIDrawList& list, Graphic& g, const UIVisit& visit) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const Rect area = rt->ScreenRect();
    if (!area.Overlaps(visit.clip)) return;
    const Color color = Tinted(g, visit.group.alpha);
    UIMesh mesh;
    // Set before Populate receives the mesh; abs keeps it positive for a mirrored element.
    mesh.pixelsPerUnit = std::abs(rt->lossyScale().x);
    if (color.a > 0) g.Populate(mesh);
    if (!mesh.quads.empty()) AddQuads(list, g, mesh, visit, color);
    // Reached even when alpha is 0 and no quads were made, and after the quads, so the model is
    // drawn over them.
    if (auto* view = dynamic_cast<const ModelView*>(&g)) {
        UIDrawCommand command;
        command.kind = UIDrawKind::Model;
        command.graphic = &g;
        command.clip = visit.clip;
        command.modelView = view;
        command.viewport = area;
        command.firstQuad = static_cast<int>(list.quads.size());
        list.commands.push_back(command);
    }
}

}  // namespace

Rect UIDrawList::Bounds(const UIDrawCommand& c) const {
    auto quadsOf = QuadsOf(c);
    // AddGraphic skips empty meshes, so a listed command without quads is a Model one and its
    // viewport serves as bounds.
    if (quadsOf.empty()) return c.viewport;
    // Starts from a real corner, since a zero rectangle would pull the origin into the bounds.
    Rect out{quadsOf[0].v[0].position, quadsOf[0].v[0].position};
    for (const UIQuad& q : quadsOf)
        for (const UIVertex& v : q.v) {
            out.min = glm::min(out.min, v.position);
            out.max = glm::max(out.max, v.position);
        }
    return out;
}

UIDrawList BuildDrawList(Scene& scene) {
    UIDrawList list;
    list.screenWidth = scene.input().screenWidth();
    list.screenHeight = scene.input().screenHeight();
    UISystem* ui = scene.FindSubsystem<UISystem>();
    if (!ui) return list;
    ui->UpdateLayout();
    const auto canvases = ui->RootCanvases();
    RefreshButtons(canvases);
    const Rect screen{{0, 0}, {static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)}};
    // Background canvases come first in the order, so their commands lead the list.
    for (Canvas* canvas : canvases) {
        WalkUI({canvas}, screen, [&](const UIVisit& visit) {
            std::vector<Graphic*> graphics;
            visit.object->GetComponents(graphics);
            for (Graphic* g : graphics)
                if (g->enabled()) AddGraphic(list, *g, visit);
        });
        // Overwritten after each background canvas, so it ends as their running total: canvases
        // adding 3 and 2 commands leave 5.
        if (canvas->drawBehindWorld) list.backgroundCommands = list.commands.size();
    }
    return list;
}

}  // namespace engine
