#pragma once
// The privacy-policy address of the settings configuration.
#include <string>

#include "engine/assets/Asset.h"

namespace Duvevidi {

// The configuration's "privacyPolicyURL" field, read through its editor fields so the flow
// controller needs no more of the settings configuration than that one field; empty when the
// configuration or the field is missing.
std::string PrivacyPolicyURLOf(const engine::Asset* settingsConfig);

}  // namespace Duvevidi
