/*
 * Drives the two health bars of a battle and the hand hint. Both setters go through SetHealt,
 * which gives the fill and the glare the same amount but tints only the fill. The enemy setter
 * then reads that fill back to decide whether the hint goes.
 */
#include "game/ui/BattleUI.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void BattleUI::BattleHealt::Reflect(engine::Reflector& r) {
    r.Field("colorImage", colorImage);
    r.Field("glareImage", glareImage);
}

void BattleUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("mainHealt", mainHealt);
    r.Field("enemyHealt", enemyHealt);
    r.Field("healtColors", healtColors);
    r.Field("tabHandAnim", tabHandAnim);
}

void BattleUI::SetMainHealt(float value01) { SetHealt(mainHealt, value01); }

void BattleUI::SetEnemyHealt(float value01) {
    SetHealt(enemyHealt, value01);
    if (enemyHealt.colorImage->fillAmount < 1.0f) tabHandAnim->SetActive(false);
}

void BattleUI::SetHealt(BattleHealt& bar, float value01) const {
    bar.colorImage->fillAmount = value01;
    bar.glareImage->fillAmount = value01;
    bar.colorImage->color = GetHealtColor(value01);
}

engine::Color BattleUI::GetHealtColor(float value01) const {
    // With no colours, `last` would be -1, an upper bound below the lower one, which clamp does
    // not allow.
    if (healtColors.empty()) return engine::Color::White();
    // The cast drops the fraction: with four colours `last` is 3, so 0.5 gives 1.5 and picks index
    // 1, while 1.0 picks index 3.
    const int last = static_cast<int>(healtColors.size()) - 1;
    // A value outside 0..1 must not read past the colours.
    const int k = std::clamp(static_cast<int>(static_cast<float>(last) * value01), 0, last);
    return healtColors[static_cast<std::size_t>(k)];
}

void BattleUI::Open() { gameObject()->SetActive(true); }
void BattleUI::Close() { gameObject()->SetActive(false); }

ENGINE_REGISTER_TYPE(BattleUI, "BattleUI")

}  // namespace Duvevidi::UI
