#pragma once
// How the local advert service ends the videos of a headless run, by the names that recordings
// and scenarios use: "watched", "closed", "failed", "none".
#include <optional>
#include <string_view>

#include "game/services/ads/LocalAdService.h"

namespace engine {
class Scene;
}

namespace app {

using AdvertOutcome = Plenko::Ads::HeadlessOutcome;

std::optional<AdvertOutcome> AdvertOutcomeNamed(std::string_view name);
std::string_view NameOf(AdvertOutcome outcome);
// Tells the scene's advert service; the videos from now on end that way.
void ChooseAdvert(engine::Scene& scene, AdvertOutcome outcome);

}  // namespace app
