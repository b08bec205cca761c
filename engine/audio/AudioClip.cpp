/*
 * Gives a clip its samples from a WAV file, a synthesis plan or code. OnValidate works from the
 * reflected fields and either reads the file at once or stores a plan, which data() renders on
 * demand and then drops. Until then length() answers from the plan.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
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
    // Both are cleared first, so a failed revalidation cannot leave the earlier sound behind.
    pcm_ = PcmData{};
    pending_.reset();
    if (!file.empty()) {
        std::optional<PcmData> read;
        if (Resources::IsValidPath(file)) read = ReadWav(Resources::Root() / file, error);
        else error = "not a path inside the assets folder";
        if (read) pcm_ = std::move(*read);
        else Log::Error(where, "file '" + file + "': " + error);
        // A named file settles the matter even when it fails to read; synth is not tried.
        return;
    }
    pending_ = PlanSynthesis(synth, error);
    if (!pending_) return Log::Error(where, "synth." + error);
    // channels() and frequency() read pcm_ directly, so they need these before any rendering.
    pcm_.channels = pending_->spec.channels;
    pcm_.sampleRate = pending_->spec.sampleRate;
    if (AudioOutput::Device().Audible()) data();
}

float AudioClip::length() const { return pending_ ? pending_->seconds() : pcm_.seconds(); }

const PcmData& AudioClip::data() const {
    if (pending_) {
        pcm_ = Render(*pending_);
        pending_.reset();
    }
    return pcm_;
}

// Running OnValidate on such a clip would discard the samples given here.
std::unique_ptr<AudioClip> AudioClip::Create(std::string name, PcmData data) {
    auto clip = std::make_unique<AudioClip>();
    clip->name(std::move(name));
    clip->pcm_ = std::move(data);
    return clip;
}

}  // namespace engine
