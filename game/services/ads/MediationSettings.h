#pragma once
// The advert service's settings asset: the application key it starts with and how its rewarded
// videos play. The key is configuration only: it is never written in code or to the log.
#include <string>

#include "engine/assets/Asset.h"

namespace Plenko::Ads {

struct AdPlayback {
    float videoSeconds = 5;    // the video's length
    float endCardSeconds = 2;  // after the video, its end card closes by itself unless closed sooner
    float loadSeconds = 1;     // from the start, or the end of a video, to the next video being ready
    bool hasVideos = true;     // false: no video ever loads and every show fails

    void Reflect(engine::Reflector& r);
};

class MediationSettings : public engine::Asset {
public:
    std::string androidAppKey;
    AdPlayback playback;

    void Reflect(engine::Reflector& r) override;

    const std::string& GetAndroidAppKey() const { return androidAppKey; }
    const AdPlayback& GetPlayback() const { return playback; }
};

}  // namespace Plenko::Ads
