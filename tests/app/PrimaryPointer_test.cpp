// One pointer from a mouse and several fingers, as both front ends feed it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PrimaryPointer.h"

namespace app {
namespace {

using engine::PointerEvent;
using Type = PointerEvent::Type;

// Each case is a script of calls on one PrimaryPointer, and every call is paired with the event
// type it should return. The helpers below wrap the calls, and the parameterised test plays them
// in order on a single object. State carries from step to step, so order matters: a Down from
// finger 2 gives nothing while finger 1 holds the pointer, but gives Down once finger 1 has
// lifted. These scripts compare types only; the last test checks a position.
struct Step {
    std::function<PrimaryPointer::Event(PrimaryPointer&)> input;
    std::optional<Type> expected;  // nothing: the input is ignored
};

struct Case {
    // Becomes the suffix of the generated test's name, so it must be unique among the cases and
    // hold only letters, digits or underscores.
    const char* name;
    std::vector<Step> steps;
};

Step Mouse(Type type, std::optional<Type> expected) {
    // Captures by value, since the step runs long after this helper has returned and a reference
    // to its parameter would dangle.
    return {[type](PrimaryPointer& p) {
                const engine::Vec2 at{1, 2};
                return type == Type::Down ? p.MouseDown(at) : type == Type::Move ? p.MouseMove(at) : p.MouseUp(at);
            },
            expected};
}

Step Finger(int id, Type type, std::optional<Type> expected) {
    return {[id, type](PrimaryPointer& p) {
                // The id doubles as x, so finger 7 touches at (7, 0).
                const engine::Vec2 at{static_cast<float>(id), 0};
                return type == Type::Down ? p.FingerDown(id, at) : type == Type::Move ? p.FingerMove(id, at) : p.FingerUp(id, at);
            },
            expected};
}

Step Keys(Type type, std::optional<Type> expected) {
    return {[type](PrimaryPointer& p) {
                const engine::Vec2 at{5, 6};
                // Lifting the keys takes no position, unlike the mouse and finger calls.
                return type == Type::Down ? p.KeysDown(at) : type == Type::Move ? p.KeysMove(at) : p.KeysUp();
            },
            expected};
}

Step Release(std::optional<Type> expected) { return {[](PrimaryPointer& p) { return p.Release(); }, expected}; }

class PrimaryPointerTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimaryPointerTest, GivesOnePointer) {
    PrimaryPointer pointer;
    int index = 0;
    for (const auto& step : GetParam().steps) {
        const auto event = step.input(pointer);
        // Stops the case at the first mismatch, because later steps build on the state this one
        // leaves. It also guarantees that the expected type is there to dereference when an event
        // came back.
        ASSERT_EQ(event.has_value(), step.expected.has_value()) << "step " << index;
        if (event) {
            EXPECT_EQ(event->type, *step.expected) << "step " << index;
        }
        ++index;
    }
}

// An expected value of {} is an empty optional, meaning the input must give no event.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PrimaryPointerTest,
    ::testing::Values(
        Case{"MouseHoverIsIgnored", {Mouse(Type::Move, {}), Mouse(Type::Up, {}), Mouse(Type::Down, Type::Down),
                                     Mouse(Type::Move, Type::Move), Mouse(Type::Up, Type::Up), Mouse(Type::Move, {})}},
        Case{"FirstFingerOwnsThePointer",
             {Finger(1, Type::Down, Type::Down), Finger(2, Type::Down, {}), Finger(2, Type::Move, {}),
              Finger(1, Type::Move, Type::Move), Finger(2, Type::Up, {}), Finger(1, Type::Up, Type::Up),
              Finger(2, Type::Move, {}), Finger(2, Type::Down, Type::Down)}},
        Case{"MouseIsIgnoredWhileAFingerIsDown",
             {Finger(7, Type::Down, Type::Down), Mouse(Type::Down, {}), Mouse(Type::Move, {}), Mouse(Type::Up, {}),
              Finger(7, Type::Up, Type::Up)}},
        Case{"FingerIsIgnoredWhileTheMouseIsDown",
             {Mouse(Type::Down, Type::Down), Finger(1, Type::Down, {}), Finger(1, Type::Up, {}), Mouse(Type::Up, Type::Up)}},
        Case{"ReleaseLiftsAHeldPointerOnce",
             {Release({}), Finger(3, Type::Down, Type::Down), Release(Type::Up), Release({}), Finger(3, Type::Move, {}),
              Finger(3, Type::Up, {}), Mouse(Type::Down, Type::Down)}},
        Case{"KeysHoldThePointerAgainstMouseAndFingers",
             {Keys(Type::Move, {}), Keys(Type::Up, {}), Keys(Type::Down, Type::Down), Mouse(Type::Down, {}),
              Mouse(Type::Move, {}), Mouse(Type::Up, {}), Finger(1, Type::Down, {}), Keys(Type::Move, Type::Move),
              Keys(Type::Up, Type::Up), Keys(Type::Move, {})}},
        Case{"KeysWaitWhileTheMouseOrAFingerHolds",
             {Mouse(Type::Down, Type::Down), Keys(Type::Down, {}), Keys(Type::Move, {}), Keys(Type::Up, {}),
              Mouse(Type::Up, Type::Up), Finger(2, Type::Down, Type::Down), Keys(Type::Down, {}),
              Finger(2, Type::Up, Type::Up)}},
        Case{"ReleaseEndsTheKeysHold", {Keys(Type::Down, Type::Down), Release(Type::Up), Keys(Type::Up, {}),
                                        Mouse(Type::Down, Type::Down)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Release is given no position, so the event has to carry the last one fed in: (30, 40) from the
// move, not (10, 20) from the press.
TEST(PrimaryPointer, ReleaseLiftsWhereThePointerLastWas) {
    PrimaryPointer pointer;
    pointer.FingerDown(1, {10, 20});
    pointer.FingerMove(1, {30, 40});
    const auto up = pointer.Release();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->position, engine::Vec2(30, 40));
}

}  // namespace
}  // namespace app
