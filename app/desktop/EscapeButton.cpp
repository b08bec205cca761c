/*
 * Asks the store, then the skin room, then the runner panel, and returns the first button that can
 * be pressed. A store or room whose back button is not pressable does not end the search; the next
 * screen is tried.
 */
#include "app/desktop/EscapeButton.h"

#include "app/desktop/ButtonFocus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/SettingUI.h"
#include "game/ui/SimpleRunnerMainUI.h"
#include "game/ui/SimpleShowSkinMainUI.h"
#include "game/ui/SimpleStoreMainUI.h"

namespace app {
namespace {

engine::Button* IfPressable(const engine::Ref<engine::Button>& button) {
    return button && Pressable(*button) ? button.get() : nullptr;
}

}  // namespace

engine::Button* EscapeButton(engine::Scene& scene) {
    if (auto* store = scene.FindObjectOfType<Duvevidi::UI::SimpleStoreMainUI>())
        if (auto* back = IfPressable(store->backButton)) return back;
    if (auto* room = scene.FindObjectOfType<Duvevidi::UI::SimpleShowSkinMainUI>())
        if (auto* back = IfPressable(room->backButton)) return back;
    auto* panel = scene.FindObjectOfType<Duvevidi::UI::SimpleRunnerMainUI>();
    if (!panel) return nullptr;
    const Duvevidi::UI::SettingUI* settings = panel->settingsUI.get();
    // While the settings are open the answer is their close button or null, not the settings
    // button of the panel.
    if (settings && settings->openedContent && settings->openedContent->activeInHierarchy())
        return IfPressable(settings->closeButton);
    return IfPressable(panel->settingsButton);
}

}  // namespace app
