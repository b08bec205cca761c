/*
 * Builds a full-window panel from scene objects and runs it on one clock that Update advances.
 * Open copies the settings before building the view, because the first countdown text is computed
 * from them. The clock passes through two stages, the video and then its end card. The close
 * button and the end card's timeout both finish in Close, which takes effect once.
 */
#include "game/services/ads/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace Plenko::Ads {
namespace {

constexpr int kAboveEveryCanvas = 1 << 20;
constexpr float kCloseSize = 140;
constexpr float kBandHeight = 180;

engine::RectTransform& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = parent.scene()->CreateGameObject(name, parent.transform());
    return engine::EnsureRectTransform(*go);
}

void Stretch(engine::RectTransform& rect) { rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size) {
    auto* label = rect.gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The text takes no taps, so a press on the cross is left to the button beneath it.
    label->raycastTarget = false;
    return *label;
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Open(engine::Scene& scene, const AdPlayback& playback) {
    engine::GameObject* root = scene.CreateGameObject("RewardedVideo");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kAboveEveryCanvas;
    canvas->fullScreen = true;  // a video covers the whole window, the game's column and beside it
    auto* overlay = root->AddComponent<RewardedVideoOverlay>();
    overlay->playback_ = playback;
    overlay->BuildView();
    return overlay;
}

void RewardedVideoOverlay::BuildView() {
    engine::RectTransform& video = Child(*gameObject(), "Video");
    Stretch(video);
    // A video covers the game whole, and its countdown must read at a glance: white on a dark band.
    video.gameObject()->AddComponent<engine::Image>()->color = engine::Color{0.04f, 0.04f, 0.07f, 1};

    engine::RectTransform& band = Child(*gameObject(), "Countdown Band");
    // Anchored to both side edges at mid-height: as wide as the window and kBandHeight tall.
    band.Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kBandHeight});
    band.gameObject()->AddComponent<engine::Image>()->color = engine::Color{0.16f, 0.15f, 0.25f, 1};
    engine::RectTransform& countdown = Child(*band.gameObject(), "Countdown");
    Stretch(countdown);
    countdown_ = &Label(countdown, "", 72);
    countdown_->color = engine::Color::White();
    ShowRemaining();

    engine::RectTransform& close = Child(*gameObject(), "Close");
    close.Set({1, 1}, {1, 1}, {1, 1}, {-40, -40}, {kCloseSize, kCloseSize});
    close.gameObject()->AddComponent<engine::SafeArea>();
    close.gameObject()->AddComponent<engine::Image>()->color = engine::Color{0.16f, 0.15f, 0.25f, 1};
    close.gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        engine::Delegate<>(this, &RewardedVideoOverlay::Close));
    engine::RectTransform& cross = Child(*close.gameObject(), "Cross");
    Stretch(cross);
    Label(cross, "X", 72).color = engine::Color::White();
}

void RewardedVideoOverlay::Update() {
    if (paused_ || closed_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // With the default 5 and 2 seconds, the reward comes at 5 and the closing at 7. A single long
    // frame past 7 still only earns the reward; the next Update closes, so the timeout cannot skip
    // OnWatched.
    if (!watched_) {
        if (elapsed_ < playback_.videoSeconds) return ShowRemaining();
        // Set before the event, so a listener that asks Watched() gets true.
        watched_ = true;
        countdown_->text = "Reward earned";
        OnWatched.Invoke();
    } else if (elapsed_ >= playback_.videoSeconds + playback_.endCardSeconds) {
        Close();
    }
}

void RewardedVideoOverlay::ShowRemaining() {
    // Rounded up: 4.2 seconds left shows 5 and 0.3 shows 1. Update calls this only while time
    // remains, so the countdown goes from 1 straight to the reward text.
    const int seconds = static_cast<int>(std::ceil(playback_.videoSeconds - elapsed_));
    countdown_->text = "Reward in " + std::to_string(seconds);
}

void RewardedVideoOverlay::OnPointerClick(const engine::PointerEventData&) {
    if (!closed_) OnTapped.Invoke();
}

void RewardedVideoOverlay::Close() {
    if (closed_) return;
    // Set first, so a listener of OnClosed that calls Close again returns at once.
    closed_ = true;
    engine::Destroy(gameObject());
    OnClosed.Invoke();
}

}  // namespace Plenko::Ads
