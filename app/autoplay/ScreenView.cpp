/*
 * Works out which screen the player faces and the point to tap on it. The runner panel's visible
 * parts give the base screen, and a video or a tutorial overlay may then replace it, except on the
 * road and in battle. Layout is updated before any rectangle is read, since the targets are
 * centres of laid-out elements.
 */
#include "app/autoplay/ScreenView.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/services/ads/RewardedVideoOverlay.h"
#include "game/tutorial/ITutorialsHand.h"
#include "game/tutorial/SimpleTutorialManager.h"
#include "game/ui/SimpleRunnerMainUI.h"

namespace app::autoplay {
namespace {

// The overloads hand down from reference to component to object, so a null at any level counts as
// not shown.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
bool Shown(const engine::Component* part) { return part && Shown(part->gameObject()); }
template <class T> bool Shown(const engine::Ref<T>& ref) { return Shown(ref.get()); }

engine::Vec2 Centre(const engine::Component& element) {
    // An element without a RectTransform falls back to its transform's position with z dropped.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
    return rect ? rect->ScreenRect().center() : engine::Vec2(element.transform()->position());
}

// The button the tutorial's hand points at: the one under it, else the nearest on the overlay.
bool TutorialTarget(engine::Scene& scene, engine::Vec2& target) {
    auto* hand = scene.FindObjectOfType<Plenko::Tutorials::ITutorialsHand>();
    auto* tutorials = scene.FindObjectOfType<Plenko::Tutorials::SimpleTutorialManager>();
    if (!hand || !tutorials || !Shown(tutorials->GetBack())) return false;
    const engine::Vec2 pointed(hand->transform()->position());
    std::vector<engine::Button*> buttons;
    tutorials->GetBack()->GetComponentsInChildren(buttons);
    // Stays the target when the overlay has no interactable button with a rectangle.
    target = pointed;
    float nearest = std::numeric_limits<float>::max();
    for (engine::Button* button : buttons) {
        if (!button->interactable) continue;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
        if (!rect) continue;
        // A button under the hand scores 0 and beats any other: a wide one whose centre is 300
        // away wins over a small one 40 away that the hand misses. On a tie the first found stays.
        const float distance = rect->ScreenRect().Contains(pointed) ? 0 : glm::length(Centre(*button) - pointed);
        if (distance >= nearest) continue;
        nearest = distance;
        target = Centre(*button);
    }
    return true;
}

ScreenView RunnerScreen(const Duvevidi::UI::SimpleRunnerMainUI& panel) {
    ScreenView view;
    // The order matters: an end screen is tested before the battle UI, so it wins when both are
    // visible. Each screen with a target also needs its button shown, because Centre dereferences
    // it.
    if (Shown(panel.finishScreen) && Shown(panel.nextButton)) {
        view.screen = Screen::Finish;
        view.target = Centre(*panel.nextButton);
    } else if (Shown(panel.loseeScreen) && Shown(panel.continueButton)) {
        view.screen = Screen::Lose;
        view.target = Centre(*panel.continueButton);
    } else if (Shown(panel.battleUI)) {
        view.screen = Screen::Battle;
    } else if (Shown(panel.startScene) && Shown(panel.tapButton)) {
        view.screen = Screen::Start;
        view.target = Centre(*panel.tapButton);
    } else if (!Shown(panel.finishScreen) && !Shown(panel.loseeScreen) && !Shown(panel.startScene)) {
        // An end or start screen that is up without its button is not taken for the road; the view
        // keeps its default screen.
        view.screen = Screen::Road;
    }
    return view;
}

}  // namespace

ScreenView LookAtScreen(engine::Scene& scene) {
    scene.GetSubsystem<engine::UISystem>().UpdateLayout();
    ScreenView view;
    auto* game = scene.FindObjectOfType<Duvevidi::GameManager>();
    // Any missing link, or a runner UI of another class, leaves the panel null; videos and
    // tutorials are still looked for then.
    const auto* panel = game && game->container && game->container->mainUI
                            ? dynamic_cast<Duvevidi::UI::SimpleRunnerMainUI*>(game->container->mainUI->GetRunnerUI())
                            : nullptr;
    if (panel) {
        view = RunnerScreen(*panel);
        // Judged by the end screen alone, so the result is known even while its button is hidden.
        view.end = Shown(panel->finishScreen) ? EndScreen::Won : Shown(panel->loseeScreen) ? EndScreen::Lost : EndScreen::None;
    }
    // Videos and tutorials come over the start and end screens, never over the road or battle.
    if (view.screen == Screen::Road || view.screen == Screen::Battle) return view;
    // Only the screen changes here; the target keeps whatever the panel gave it.
    if (scene.FindObjectOfType<Plenko::Ads::RewardedVideoOverlay>()) view.screen = Screen::Video;
    // Over the start screen the tutorial lifts the tap area itself: it is pressed and held as ever.
    else if (view.screen != Screen::Start && TutorialTarget(scene, view.target)) view.screen = Screen::Tutorial;
    return view;
}

}  // namespace app::autoplay
