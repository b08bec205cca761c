/*
 * Checks that a template held by a Ref survives an unload: the Ref still resolves, and loading the
 * path again returns the same object.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

TEST(UnloadUnusedAssets, KeepsAssetsThatAreStillReferenced) {
    testing_support::TempAssets assets;
    assets.Write("Things/Lamp", R"({"name": "Lamp"})");
    Ref<GameObject> lamp = Resources::Load<GameObject>("Things/Lamp");
    ASSERT_TRUE(lamp);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(lamp);
    EXPECT_EQ(Resources::Load<GameObject>("Things/Lamp"), lamp.get());
}

}  // namespace
}  // namespace engine
