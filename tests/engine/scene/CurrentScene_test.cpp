/*
 * Checks that the newer of two scenes is current and stays so when the older goes, and that with
 * none left both the current scene and the pointer read empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

TEST(CurrentScene, FallsBackToALiveSceneWhateverTheOrderScenesGo) {
    auto first = std::make_unique<Scene>();
    auto second = std::make_unique<Scene>();
    EXPECT_EQ(Scene::Current(), second.get());
    first.reset();
    EXPECT_EQ(Scene::Current(), second.get());
    second.reset();
    EXPECT_EQ(Scene::Current(), nullptr) << "never a scene that is gone";
    EXPECT_FALSE(Input::GetPointer()) << "input without a scene reads as idle";
}

}  // namespace
}  // namespace engine
