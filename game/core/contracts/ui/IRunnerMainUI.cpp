/*
 * Prepares the runner screen's skin choice and its list of unlocked colours from the store record;
 * the record and storeConfig must be set before Init.
 */
#include "game/core/contracts/ui/IRunnerMainUI.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"

namespace Duvevidi::UI {

void IRunnerMainUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("runConfig", runConfig);
    r.Field("storeConfig", storeConfig);
    r.Field("runnerTutorialHelper", runnerTutorialHelper);
}

void IRunnerMainUI::Init(std::shared_ptr<StoreData> storeData, LevelData) {
    skinParameters = SkinParameters(storeData->skinIndex, storeData->colorIndex, storeData->itemIndex);
    // Emptied first, so a second Init does not list colours twice. The list follows the
    // configuration's order and leaves out saved ids the configuration lacks.
    unlockedColorsIndexes.clear();
    for (const Store::ColorItemConfig& color : storeConfig->GetColorsConfig()->GetItems()) {
        const int id = color.baseConfig.id;
        if (std::find(storeData->colors.begin(), storeData->colors.end(), id) != storeData->colors.end())
            unlockedColorsIndexes.push_back(id);
    }
}

}  // namespace Duvevidi::UI
