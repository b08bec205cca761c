#pragma once
// What the settings panel offers besides the player's switches.
#include <string>

#include "engine/assets/Asset.h"

namespace Duvevidi {

class SettingsConfig : public engine::Asset {
public:
    std::string privacyPolicyURL;  // opened in the system browser from the settings panel

    void Reflect(engine::Reflector& r) override;

    const std::string& GetPrivacyPolicyURL() const { return privacyPolicyURL; }
};

}  // namespace Duvevidi
