/*
 * Looks up one text field of a configuration by name through the type registry, without including
 * the configuration's own header.
 */
#include "game/core/config/PrivacyPolicy.h"

#include "engine/reflect/FieldOps.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

std::string PrivacyPolicyURLOf(const engine::Asset* settingsConfig) {
    if (!settingsConfig) return {};
    const engine::TypeInfo* type = engine::TypeRegistry::Of(*settingsConfig);
    const engine::FieldInfo* field = type ? type->FindField("privacyPolicyURL") : nullptr;
    // Comparing the operations table proves the field is a std::string, which the cast below
    // relies on.
    if (!field || field->ops != &engine::FieldOpsFor<std::string>()) return {};
    auto& config = const_cast<engine::Asset&>(*settingsConfig);  // only read
    return *static_cast<const std::string*>(engine::FieldAddress(config, *field));
}

}  // namespace Duvevidi
