/*
 * Turns advert outcomes into their text names and back by scanning one shared table, so both
 * directions agree, and hands a chosen outcome to the advert service of the given scene.
 */
#include "app/AdvertChoice.h"

#include <array>
#include <utility>

namespace app {
namespace {

constexpr std::array<std::pair<AdvertOutcome, std::string_view>, 4> kNames = {{
    {AdvertOutcome::Watched, "watched"},
    {AdvertOutcome::Closed, "closed"},
    {AdvertOutcome::Failed, "failed"},
    {AdvertOutcome::Unavailable, "none"},
}};

}  // namespace

std::optional<AdvertOutcome> AdvertOutcomeNamed(std::string_view name) {
    for (const auto& [outcome, n] : kNames)
        if (n == name) return outcome;
    return std::nullopt;
}

std::string_view NameOf(AdvertOutcome outcome) {
    for (const auto& [o, name] : kNames)
        if (o == outcome) return name;
    // Reached only by a value that has no row in kNames.
    return "watched";
}

void ChooseAdvert(engine::Scene& scene, AdvertOutcome outcome) { Plenko::Ads::LocalAdService::Of(scene).ChooseOutcome(outcome); }

}  // namespace app
