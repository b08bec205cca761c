/*
 * Loads the shipped profile and settings configurations and checks that the start balance is not
 * negative and that the privacy address uses https.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/core/config/PlayerProfileConfig.h"
#include "game/core/config/SettingsConfig.h"

namespace Duvevidi {
namespace {

// The game's own configuration files, as shipped in assets/.
TEST(CoreConfigAssets, ProfileAndSettingsConfigurationsLoad) {
    // Loaded assets are shared within the process, so they are dropped here and again at the end.
    engine::Resources::Clear();
    const auto* profile = engine::Resources::Load<PlayerProfileConfig>("Configs/PlayerProfileConfig");
    ASSERT_NE(profile, nullptr);
    EXPECT_GE(profile->GetStartCoins(), 0);

    const auto* settings = engine::Resources::Load<SettingsConfig>("Configs/SettingsConfig");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GetPrivacyPolicyURL().starts_with("https://")) << settings->GetPrivacyPolicyURL();
    engine::Resources::Clear();
}

}  // namespace
}  // namespace Duvevidi
