/*
 * Names the asset fields of the advert settings: the application key and, as a nested group, the
 * playback timings. MediationAdsManager hands both to the advert service in its Init.
 */
#include "game/services/ads/MediationSettings.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Plenko::Ads {

void AdPlayback::Reflect(engine::Reflector& r) {
    r.Field("videoSeconds", videoSeconds);
    r.Field("endCardSeconds", endCardSeconds);
    r.Field("loadSeconds", loadSeconds);
    r.Field("hasVideos", hasVideos);
}

void MediationSettings::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("androidAppKey", androidAppKey);
    r.Field("playback", playback);
}

ENGINE_REGISTER_TYPE(Plenko::Ads::MediationSettings, "MediationSettings")

}  // namespace Plenko::Ads
