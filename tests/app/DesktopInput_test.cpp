// Keys as the primary pointer, and the window's kept place: what a desktop player relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/desktop/KeySteering.h"
#include "app/desktop/WindowPlace.h"
#include "engine/scene/Input.h"

namespace app {
namespace {

using Type = engine::PointerEvent::Type;

// The codes are arbitrary: Press takes the direction as its own argument, so these only need to
// differ for the keys to count as separate holds.
constexpr int kLeft = 1, kA = 2, kRight = 3, kSpace = 4;

// The tests pass the same pointer and input to every key call, so mouse and keys compete for one
// hold. Each check follows a BeginFrame, which takes in what was queued before it.
struct Steered {
    engine::InputState input;
    PrimaryPointer pointer;
    KeySteering keys;

    Steered() { input.SetScreenSize(500, 1000); }
};

TEST(KeySteering, HoldsThePointerWhileAnyKeyIsDownAndDragsAtOneScreenWidthASecond) {
    Steered s;
    s.keys.Press(kSpace, 0, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_TRUE(s.input.down());
    EXPECT_EQ(s.input.pointer().position, engine::Vec2(250, 500));  // the screen's centre

    // Space was pressed with direction 0, so it holds without dragging; only this key moves the
    // pointer, by 500 * 0.1 = 50, from 250 to 300.
    s.keys.Press(kRight, 1, s.pointer, s.input);
    s.keys.Advance(0.1f, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_FLOAT_EQ(s.input.pointer().position.x, 300);  // a tenth of a second: a tenth of the width

    s.keys.Release(kSpace, s.pointer, s.input);  // the sideways key still holds it
    s.keys.Press(kLeft, -1, s.pointer, s.input);  // left and right together stand still
    s.keys.Advance(0.1f, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_TRUE(s.input.down());
    EXPECT_FLOAT_EQ(s.input.pointer().position.x, 300);

    // Only the left key now counts. Unclamped, ten seconds would carry the pointer 5000 to the
    // left of 300.
    s.keys.Release(kRight, s.pointer, s.input);
    s.keys.Advance(10.0f, s.pointer, s.input);  // far past the edge: it stops there
    s.input.BeginFrame();
    EXPECT_FLOAT_EQ(s.input.pointer().position.x, 0);

    s.keys.Release(kLeft, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_FALSE(s.input.down());
}

TEST(KeySteering, TwoKeysOfOneWayDragOnceAndOnlyTheLastReleaseLifts) {
    Steered s;
    // Directions of the same sign must not add up: one width a second gives 250 - 50 = 200, where
    // a sum of -2 would give 150.
    s.keys.Press(kLeft, -1, s.pointer, s.input);
    s.keys.Press(kA, -1, s.pointer, s.input);
    s.keys.Advance(0.1f, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_FLOAT_EQ(s.input.pointer().position.x, 200);
    // Holds are tracked per key. If releases were merely counted, the second one here would use up
    // kA's hold and lift the pointer too early.
    s.keys.Release(kLeft, s.pointer, s.input);
    s.keys.Release(kLeft, s.pointer, s.input);  // a repeated release changes nothing
    s.input.BeginFrame();
    EXPECT_TRUE(s.input.down());
    s.keys.Release(kA, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_FALSE(s.input.down());
}

TEST(KeySteering, KeysWaitForAMouseHoldAndAForgottenHoldStartsAfresh) {
    Steered s;
    // MouseDown only hands back an event, which the caller must queue; the key calls are given the
    // input instead. Had the key dragged this hold, x would be 60 rather than 10.
    s.input.Queue(*s.pointer.MouseDown({10, 10}));
    s.keys.Press(kRight, 1, s.pointer, s.input);
    s.keys.Advance(0.1f, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_EQ(s.input.pointer().position, engine::Vec2(10, 10));  // the mouse keeps the pointer

    s.input.Queue(*s.pointer.Release());  // focus lost: the window lifts the pointer...
    // Without this, kRight would still count as held, and releasing space below would not lift the
    // pointer.
    s.keys.Forget();                       // ... and the key's release never comes
    s.keys.Press(kSpace, 0, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_TRUE(s.input.down());
    EXPECT_EQ(s.input.pointer().position, engine::Vec2(250, 500));
    s.keys.Release(kSpace, s.pointer, s.input);
    s.input.BeginFrame();
    EXPECT_FALSE(s.input.down());
}

TEST(WindowPlace, KeepsAPlaceAndRefusesBadOnes) {
    // The negative x matters: a place left of the origin is valid and must survive the round trip
    // through text.
    const WindowPlace place{-30, 40, 540, 960, true};
    std::string error;
    EXPECT_EQ(ParseWindowPlace(WindowPlaceText(place), error), place);

    // Each row pairs a text with a fragment its error must contain, so a refusal for the wrong
    // reason also fails. The rows cover text that is not JSON, a non-object, a missing field,
    // sizes out of range and wrong types.
    const struct {
        const char* text;
        const char* named;
    } bad[] = {
        {"", "JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"x": 0, "y": 0, "width": 540})", "'height'"},
        {R"({"x": 0, "y": 0, "width": 50, "height": 960})", "'width' is 50"},
        {R"({"x": 0, "y": 0, "width": 540, "height": 1e9})", "'height'"},
        {R"({"x": "left", "y": 0, "width": 540, "height": 960})", "'x'"},
        {R"({"x": 0, "y": 0, "width": 540, "height": 960, "fullScreen": 1})", "'fullScreen'"},
    };
    for (const auto& c : bad) {
        // Cleared so that a message left by the previous row cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(ParseWindowPlace(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
    }
}

TEST(WindowPlace, SavedAndLoadedFromItsOwnFileABadFileIsIgnored) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("window-place-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(LoadWindowPlace(folder));
    const WindowPlace place{100, 200, 600, 900, false};
    ASSERT_TRUE(SaveWindowPlace(folder, place));
    EXPECT_EQ(LoadWindowPlace(folder), place);
    // Opening the stream truncates the saved file, and the temporary closes at the end of the
    // statement, so the load below reads just this cut-off object.
    std::ofstream(folder / kWindowPlaceFile) << "{\"x\": 1";
    EXPECT_FALSE(LoadWindowPlace(folder));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
