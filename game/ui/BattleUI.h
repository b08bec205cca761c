#pragma once
// The boss battle's overlay: the health bars of the runner's side and of the boss, coloured by
// how full they are, and a tapping-hand hint shown until the boss first loses health.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Duvevidi::UI {

class BattleUI : public engine::Component {
public:
    // One bar: the coloured fill and its glare, which follows the fill but keeps its own colour.
    struct BattleHealt {
        engine::Ref<engine::Image> colorImage;
        engine::Ref<engine::Image> glareImage;
        void Reflect(engine::Reflector& r);
    };

    BattleHealt mainHealt;
    BattleHealt enemyHealt;
    std::vector<engine::Color> healtColors;  // from an empty bar (first) to a full one (last)
    engine::Ref<engine::GameObject> tabHandAnim;

    void Reflect(engine::Reflector& r) override;

    void SetMainHealt(float value01);
    // Once the boss's bar drops below full the hand hint goes, for the rest of the panel's life.
    void SetEnemyHealt(float value01);
    // Only a full bar takes the last colour, only an empty one the first.
    engine::Color GetHealtColor(float value01) const;
    void Open();
    void Close();

private:
    void SetHealt(BattleHealt& bar, float value01) const;
};

}  // namespace Duvevidi::UI
