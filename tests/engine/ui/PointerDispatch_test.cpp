/*
 * Checks which element a pointer event reaches, in what order the events arrive and how they fit
 * into a frame. Elements are boxes on a test canvas, and recorders attached to them write names
 * such as "b.Down" to one shared log, while button clicks go to a separate list or straight into
 * the test. Each pointer helper queues input and runs a frame, so the log can be compared right
 * after the call. Tests that look at several gestures clear the log between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

using Events = std::vector<std::string>;

// Attaches the recorder to the component's object, so any component will do as a handle, even a
// CanvasGroup on an element that draws nothing.
Recorder& Listen(Component& c) { return *c.gameObject()->AddComponent<Recorder>(); }

// With a null list the button gets no listener. Otherwise the listener keeps the pointer, so the
// list must still exist whenever the button is clicked, while the name is copied into it.
Button& MakeButton(Image& image, Events* clicks) {
    auto* button = image.gameObject()->AddComponent<Button>();
    std::string name = image.gameObject()->name();
    if (clicks) button->onClick.AddListener([clicks, name] { clicks->push_back(name + ".onClick"); });
    return *button;
}

using PointerDispatchTest = UIFixture;

// Each case builds its own small scene, and the same tap at (150, 150) then shows who was hit.
// This is a plain TEST because a world shared through a fixture would carry elements from one case
// into the next.
TEST(PointerDispatch, HitRules) {
    struct Case {
        const char* name;
        std::function<void(UIWorld&, Events&)> build;
        Events expected;  // presses and clicks a tap at (150, 150) gives
    };
    const Case cases[] = {
        {"the later sibling is drawn on top and wins",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             Listen(t.Box("b", t.root(), R(100, 100, 200, 200)));
         },
         {"b.Down", "b.Up", "b.Click"}},
        {"a child is drawn over its parent",
         [](UIWorld& t, Events&) {
             Image& parent = t.Box("parent", t.root(), R(0, 0, 500, 500));
             Listen(parent);
             Listen(t.Box("child", *parent.transform(), R(100, 100, 100, 100)));
         },
         {"child.Down", "child.Up", "child.Click"}},
        {"a graphic that is no raycast target lets the pointer through",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             Image& b = t.Box("b", t.root(), R(100, 100, 200, 200));
             Listen(b);
             b.raycastTarget = false;
         },
         {"a.Down", "a.Up", "a.Click"}},
        {"an inactive graphic is not hit",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             t.Box("b", t.root(), R(100, 100, 200, 200)).gameObject()->SetActive(false);
         },
         {"a.Down", "a.Up", "a.Click"}},
        {"the nearest ancestor with a handler gets the event",
         [](UIWorld& t, Events&) {
             // Neither group draws anything; the icon is the graphic that gets hit. It has no
             // handler, so the event climbs to inner and stops there without reaching outer.
             RectTransform& outer = t.Element("outer", t.root(), R(0, 0, 600, 600));
             Listen(*outer.gameObject()->AddComponent<CanvasGroup>());
             RectTransform& inner = t.Element("inner", outer, R(0, 0, 600, 600));
             Listen(*inner.gameObject()->AddComponent<CanvasGroup>());
             t.Box("icon", inner, R(100, 100, 100, 100));
         },
         {"inner.Down", "inner.Up", "inner.Click"}},
        {"a graphic without handlers swallows the event",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             // The cover is hit first and has no ancestor with a handler. The event is then
             // dropped and not offered to the graphic behind it.
             t.Box("cover", t.root(), R(0, 0, 1080, 1920));
         },
         {}},
        {"a button that cannot be pressed swallows the click",
         [](UIWorld& t, Events& clicks) {
             Image& panel = t.Box("panel", t.root(), R(0, 0, 600, 600));
             Listen(panel);
             Button& b = MakeButton(t.Box("button", *panel.transform(), R(100, 100, 100, 100)), &clicks);
             // The panel's recorder would log anything that climbed past the button, so the empty
             // result shows that a disabled button still takes the press and the click.
             b.interactable = false;
         },
         {}},
        {"a button under a group that is not interactable does not click",
         [](UIWorld& t, Events& clicks) {
             Image& panel = t.Box("panel", t.root(), R(0, 0, 600, 600));
             // The flag is set on the parent, while the button's own interactable is left alone.
             panel.gameObject()->AddComponent<CanvasGroup>()->interactable = false;
             MakeButton(t.Box("button", *panel.transform(), R(100, 100, 100, 100)), &clicks);
         },
         {}},
        {"a pressable button clicks",
         [](UIWorld& t, Events& clicks) {
             MakeButton(t.Box("button", t.root(), R(100, 100, 100, 100)), &clicks);
         },
         {"button.onClick"}},
        {"a group that does not block raycasts lets the pointer through",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             Image& b = t.Box("b", t.root(), R(100, 100, 200, 200));
             Listen(b);
             b.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         {"a.Down", "a.Up", "a.Click"}},
        {"a masked graphic is not hit outside the mask",
         [](UIWorld& t, Events&) {
             Listen(t.Box("a", t.root(), R(100, 100, 200, 200)));
             // The mask ends at 120, so the tap at 150 misses it although b itself reaches to 400.
             RectTransform& view = t.Element("view", t.root(), R(0, 0, 120, 120));
             view.gameObject()->AddComponent<RectMask2D>();
             Listen(t.Box("b", view, R(0, 0, 400, 400)));
         },
         {"a.Down", "a.Up", "a.Click"}},
        {"a canvas of higher sort order is on top whatever the scene order",
         [](UIWorld& t, Events&) {
             t.canvas->sortOrder = 5;
             Listen(t.Box("top", t.root(), R(100, 100, 200, 200)));
             // This canvas is created later and would win by scene order; the sort order of 5 on
             // the first canvas has to outweigh that.
             auto* lower = t.scene.CreateGameObject("Lower")->AddComponent<Canvas>();
             Listen(t.Box("low", *lower->transform(), R(100, 100, 200, 200)));
         },
         {"top.Down", "top.Up", "top.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld world;
        Events clicks;
        c.build(world, clicks);
        world.Tap(Vec2(150, 150));
        Events got = UIWorld::PressEvents();
        // Button clicks are appended after the recorded events, so the combined list does not show
        // the order between the two kinds.
        got.insert(got.end(), clicks.begin(), clicks.end());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(PointerDispatchTest, EventsComeBeforeUpdateAndInputStillSeesThePointer) {
    // Member functions of a local struct cannot use the test's local variables, but they can use a
    // static one. It points at seen for the length of this test.
    static Events* order = nullptr;
    Events seen;
    order = &seen;
    struct Probe : Component {
        void Update() override {
            if (Input::GetPointerDown()) order->push_back("Update sees the press");
            if (Input::GetPointerUp()) order->push_back("Update sees the release");
        }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    scene.CreateGameObject("probe")->AddComponent<Probe>();
    Image& image = Box("button", root(), R(100, 100, 200, 200));
    Button& button = *image.gameObject()->AddComponent<Button>();
    button.onClick.AddListener([] { order->push_back("click"); });
    struct Down : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { order->push_back("down"); }
    };
    Box("pad", root(), R(500, 500, 100, 100)).gameObject()->AddComponent<Down>();

    // The first frame already logs a LateUpdate from the probe, so it is run and cleared before
    // anything is compared.
    scene.Step(1.0f / 60);
    seen.clear();
    Tap(Vec2(150, 150));
    // A tap takes two frames, one for the press and one for the release. In the second, the click
    // is logged before the probe's Update, which still sees the release.
    EXPECT_EQ(seen, (Events{"Update sees the press", "LateUpdate", "click", "Update sees the release", "LateUpdate"}));
    seen.clear();
    Press(Vec2(550, 550));
    EXPECT_EQ(seen, (Events{"down", "Update sees the press", "LateUpdate"}));
    // The probe writes through this pointer in every frame, so no step may follow once it is null.
    order = nullptr;
}

TEST_F(PointerDispatchTest, ExitOnLeavingAndOnRelease) {
    Listen(Box("b", root(), R(100, 100, 200, 200)));
    Listen(Box("other", root(), R(600, 600, 200, 200)));

    Press(Vec2(150, 150));
    Move(Vec2(160, 160));
    EXPECT_EQ(Recorder::Log(), (Events{"b.Enter", "b.Down"}));
    Move(Vec2(650, 650));  // left b while held: exit, enter the other
    EXPECT_EQ(Recorder::Log(), (Events{"b.Enter", "b.Down", "b.Exit", "other.Enter"}));
    Recorder::Log().clear();
    // The up event belongs to the element that was pressed, wherever the pointer is by then. The
    // hovered element gets its exit because a released pointer no longer hovers over anything.
    Release(Vec2(650, 650));  // released away from b: up to b, no click, the other is left
    EXPECT_EQ(Recorder::Log(), (Events{"b.Up", "other.Exit"}));

    Recorder::Log().clear();
    Press(Vec2(150, 150));
    Move(Vec2(650, 650));
    Move(Vec2(150, 150));  // back over b: released there it clicks
    // What counts is that press and release hit the same element; leaving it in between does not
    // cancel the click.
    Release(Vec2(150, 150));
    EXPECT_EQ(Recorder::Log(), (Events{"b.Enter", "b.Down", "b.Exit", "other.Enter", "other.Exit", "b.Enter",
                                       "b.Up", "b.Click", "b.Exit"}));
}

TEST_F(PointerDispatchTest, PressAndReleaseBetweenFramesStillClick) {
    Events clicks;
    MakeButton(Box("button", root(), R(100, 100, 200, 200)), &clicks);
    // Both events wait in the queue for a single step, so dispatch has to work through them one by
    // one. Looking just at the pointer's state at the end of the frame would miss the press.
    scene.input().Queue(PointerEvent{PointerEvent::Type::Down, Vec2(150, 150)});
    scene.input().Queue(PointerEvent{PointerEvent::Type::Up, Vec2(150, 150)});
    scene.Step(1.0f / 60);
    EXPECT_EQ(clicks, Events{"button.onClick"});
}

TEST_F(PointerDispatchTest, HandlersThatDestroyOrThrowDoNotBreakDispatch) {
    struct Thrower : Component, IPointerClickHandler {
        void OnPointerClick(const PointerEventData&) override { throw MissingReference("a reference is not set"); }
    };
    Image& b = Box("b", root(), R(100, 100, 200, 200));
    // The thrower is added before the recorder, so the recorded click shows that one failing
    // handler does not keep another on the same object from being called. The exception ends up as
    // one error in the log.
    b.gameObject()->AddComponent<Thrower>();
    Listen(b);
    LogCapture log;
    Tap(Vec2(150, 150));
    EXPECT_EQ(PressEvents(), (Events{"b.Down", "b.Up", "b.Click"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "OnPointerClick"), 1);

    // A press that destroys its element: no events reach the dead object afterwards.
    struct Closer : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { Destroy(gameObject()); }
    };
    Image& panel = Box("panel", root(), R(500, 500, 200, 200));
    panel.gameObject()->AddComponent<Closer>();
    Listen(panel);
    Recorder::Log().clear();
    Tap(Vec2(550, 550));
    // The enter event came before the press. After Destroy, even the recorder on the same object
    // gets no down event, and the release brings no up, click or exit.
    EXPECT_EQ(Recorder::Log(), (Events{"panel.Enter"}));
}

TEST_F(PointerDispatchTest, ButtonTintFollowsPressAndInteractable) {
    Image& image = Box("button", root(), R(100, 100, 200, 200));
    Button& button = MakeButton(image, nullptr);
    Press(Vec2(150, 150));
    EXPECT_EQ(image.tint(), button.pressedColor);
    // The button is still held here, but it goes back to its normal colour as soon as the pointer
    // leaves it.
    Move(Vec2(700, 700));
    EXPECT_EQ(image.tint(), button.normalColor);
    Release(Vec2(700, 700));
    button.interactable = false;
    // No frame runs between the change and the check, so the new tint is asked for directly.
    button.RefreshTint();
    EXPECT_EQ(image.tint(), button.disabledColor);
}

TEST_F(PointerDispatchTest, RaycastFindsTheTopGraphicOnRotatedAndScaledElements) {
    RectTransform& box = *Box("box", root(), R(400, 400, 200, 100)).rectTransform();
    box.pivot(Vec2(0.5f));  // centred on (400, 400)
    box.localRotation(math::Euler(Vec3(0, 0, 90)));
    UISystem& ui = scene.GetSubsystem<UISystem>();
    // Turned by 90 degrees, the box covers x 350 to 450 and y 300 to 500. Unturned it would cover
    // x 300 to 500 and y 350 to 450, so the two points would give the opposite results.
    EXPECT_EQ(ui.Raycast(Vec2(400, 490)), box.gameObject());  // inside once turned upright
    EXPECT_EQ(ui.Raycast(Vec2(490, 400)), nullptr);
    scene.input().SetScreenSize(540, 960);
    // The canvas has to take up the new screen size before the raycast, which works in pixels. At
    // scale 0.5 the box is centred on (200, 200) and reaches 50 pixels up and down, so y = 244 is
    // inside.
    ui.UpdateLayout();
    EXPECT_EQ(ui.Raycast(Vec2(200, 244)), box.gameObject());
    EXPECT_EQ(ui.Raycast(Vec2(400, 490)), nullptr);
}

}  // namespace
}  // namespace engine::uitest
