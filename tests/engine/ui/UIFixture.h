#pragma once
// A live scene with one portrait canvas (1080 × 1920 pixels, one pixel per unit), and helpers to
// build UI elements and drive the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// Records the pointer events its object receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }

private:
    void Note(const char* what) { Log().push_back(gameObject()->name() + "." + what); }
};

// A scene with a canvas, and helpers to fill and drive it.
class UIWorld {
public:
    UIWorld() {
        scene.input().SetScreenSize(1080, 1920);
        canvas = scene.CreateGameObject("Canvas")->AddComponent<Canvas>();
        Recorder::Log().clear();
    }

    RectTransform& root() { return *canvas->rectTransform(); }

    // An element anchored at its parent's bottom-left corner, pivot bottom-left: `area` is
    // its rect in the parent's units from that corner.
    RectTransform& Element(const std::string& name, Transform& parent, const Rect& area) {
        GameObject* go = scene.CreateGameObject(name, &parent);
        RectTransform& rt = EnsureRectTransform(*go);
        rt.Set(Vec2(0), Vec2(0), Vec2(0), area.min, area.size());
        return rt;
    }
    // The same with an image on it.
    Image& Box(const std::string& name, Transform& parent, const Rect& area) {
        return *Element(name, parent, area).gameObject()->AddComponent<Image>();
    }

    void Press(Vec2 p) { Send(PointerEvent::Type::Down, p); }
    void Move(Vec2 p) { Send(PointerEvent::Type::Move, p); }
    void Release(Vec2 p) { Send(PointerEvent::Type::Up, p); }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    void Send(PointerEvent::Type type, Vec2 p) {
        scene.input().Queue(PointerEvent{type, p});
        scene.Step(1.0f / 60);
    }

    // The recorded events without enters and exits.
    static std::vector<std::string> PressEvents() {
        std::vector<std::string> out;
        for (const auto& e : Recorder::Log())
            if (e.find(".Enter") == std::string::npos && e.find(".Exit") == std::string::npos) out.push_back(e);
        return out;
    }

    Scene scene;
    Canvas* canvas;
};

class UIFixture : public ::testing::Test, public UIWorld {};

inline Rect R(float x, float y, float w, float h) { return Rect::FromMinSize(Vec2(x, y), Vec2(w, h)); }

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

}  // namespace engine::uitest
