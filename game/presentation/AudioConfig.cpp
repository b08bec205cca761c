/*
 * Holds the sound clips as asset data, checks the lists for gaps and repeated names, and picks a
 * random clip from a list on request. A missing clip is passed on as null, so callers must handle
 * that.
 */
#include "game/presentation/AudioConfig.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Audio {

void AudioConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("runnerBackMusic", runnerBackMusic);
    r.Field("damages", damages);
    r.Field("coinsDroppings", coinsDroppings);
    r.Field("uiButtons", uiButtons);
    r.Field("skinStoreJumping", skinStoreJumping);
}

void AudioConfig::OnValidate() {
    const std::pair<const char*, const ClipList*> lists[] = {
        {"damages", &damages}, {"coinsDroppings", &coinsDroppings}, {"uiButtons", &uiButtons},
        {"skinStoreJumping", &skinStoreJumping}};
    // One set serves the four lists, so a name repeated in a different list is reported too. Empty
    // entries are skipped, and validation changes nothing.
    std::set<std::string> names;
    for (const auto& [field, clips] : lists) {
        if (clips->empty()) engine::Log::Warning("AudioConfig '", path(), "': ", field, " holds no clip; that sound stays silent");
        for (const auto& clip : *clips)
            if (clip && !names.insert(clip->name()).second)
                engine::Log::Warning("AudioConfig '", path(), "': ", field, " repeats the clip name '", clip->name(),
                                     "'; clips of that name share one player");
    }
}

engine::AudioClip* AudioConfig::GetRandomClip(const ClipList& clips) {
    if (clips.empty()) return nullptr;
    // The size is the exclusive upper bound: three clips give index 0, 1 or 2. The entry found may
    // itself be empty.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].get();
}

ENGINE_REGISTER_TYPE(Duvevidi::Audio::AudioConfig, "AudioConfig")

}  // namespace Duvevidi::Audio
