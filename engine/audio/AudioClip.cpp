/*
 * Fills a clip with samples after its fields are loaded, from a WAV file under the assets folder
 * or from synthesizer settings. The loader calls OnValidate for this; Create takes finished
 * samples instead and skips that step.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synthesizer.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::AudioClip, "AudioClip")

void AudioClip::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("name", displayName_);
    r.Field("file", file);
    r.Field("synth", synth);
}

void AudioClip::OnValidate() {
    if (!displayName_.empty()) name(displayName_);
    const std::string where = "audio clip '" + (path().empty() ? name() : path()) + "': ";
    std::string error;
    std::optional<PcmData> read;
    // A file takes precedence, and synth is then ignored even if reading the file fails.
    if (!file.empty()) {
        if (Resources::IsValidPath(file)) read = ReadWav(Resources::Root() / file, error);
        else error = "not a path inside the assets folder";
        if (!read) error = "file '" + file + "': " + error;
    } else {
        read = Synthesize(synth, error);
        if (!read) error = "synth." + error;
    }
    // On failure the clip is left with empty data, and earlier samples are dropped.
    pcm_ = read ? std::move(*read) : PcmData{};
    if (!read) Log::Error(where, error);
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, PcmData data) {
    auto clip = std::make_unique<AudioClip>();
    clip->name(std::move(name));
    clip->pcm_ = std::move(data);
    return clip;
}

}  // namespace engine
