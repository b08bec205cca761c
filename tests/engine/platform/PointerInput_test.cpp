/*
 * Checks how queued pointer events become the per-frame state that game code reads through Input.
 * Events go into the scene's input queue, the next Step consumes them, and the static getters then
 * describe that frame. Pressed and released report what happened during the frame, while held and
 * position reflect where its last event left the pointer.
 */
#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Type = PointerEvent::Type;

TEST(PointerInput, EdgesLastOneFrameAndHeldEndsBeforeTheRelease) {
    struct Frame {
        std::vector<PointerEvent> events;  // what the platform queued since the last frame
        bool pressed, held, released;
        Vec2 position;
    };
    // Rows run in order on one scene and depend on the state left by those before. A tap sets
    // pressed and released but not held, as the pointer ends up lifted; lifting and pressing again
    // sets all three.
    const Frame frames[] = {
        {{{Type::Down, {10, 20}}}, true, true, false, {10, 20}},
        {{}, false, true, false, {10, 20}},
        {{{Type::Move, {30, 40}}}, false, true, false, {30, 40}},
        {{{Type::Up, {35, 45}}}, false, false, true, {35, 45}},
        {{}, false, false, false, {35, 45}},
        {{{Type::Down, {1, 1}}, {Type::Up, {2, 2}}}, true, false, true, {2, 2}},  // a tap between two frames
        {{}, false, false, false, {2, 2}},
        {{{Type::Down, {5, 5}}}, true, true, false, {5, 5}},
        {{{Type::Down, {6, 6}}}, false, true, false, {6, 6}},                      // a second press while down
        {{{Type::Up, {7, 7}}, {Type::Down, {8, 8}}}, true, true, true, {8, 8}},   // lifted and pressed again
        {{{Type::Up, {9, 9}}, {Type::Up, {9, 9}}}, false, false, true, {9, 9}},
        {{{Type::Move, {50, 60}}}, false, false, false, {50, 60}},                // a mouse moving unpressed
    };
    Scene scene;
    scene.input().SetScreenSize(540, 960);
    int line = 0;
    for (const Frame& f : frames) {
        // Counted from 1, so a failure message names the table row directly.
        ++line;
        for (const PointerEvent& e : f.events) scene.input().Queue(e);
        scene.Step(1.0f / 60);
        EXPECT_EQ(Input::GetPointerDown(), f.pressed) << "frame " << line;
        EXPECT_EQ(Input::GetPointer(), f.held) << "frame " << line;
        EXPECT_EQ(Input::GetPointerUp(), f.released) << "frame " << line;
        EXPECT_EQ(Input::pointerPosition(), f.position) << "frame " << line;
    }
    EXPECT_EQ(Input::screenWidth(), 540);
    EXPECT_EQ(Input::screenHeight(), 960);
}

TEST(PointerInput, EventsQueuedDuringAFrameCountForTheNext) {
    Scene scene;
    scene.Step(1.0f / 60);
    // Queued after the step, so the current frame must not see it; only the following Step turns
    // it into a press.
    scene.input().Queue({Type::Down, {1, 1}});
    EXPECT_FALSE(Input::GetPointerDown());
    scene.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetPointerDown());
}

}  // namespace
}  // namespace engine
