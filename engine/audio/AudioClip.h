#pragma once
// A sound: samples read from a WAV file in the assets folder, or synthesised from the
// description in the asset, or handed over by code.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/PcmData.h"
#include "engine/audio/Synthesizer.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::string file;  // "Sounds/hit.wav" inside the assets folder; wins over `synth`
    SynthSpec synth;

    void Reflect(Reflector& r) override;
    // Reads the file, or checks the description and works out its length; a problem is logged
    // naming the asset and the field, and leaves the clip silent and zero seconds long. A
    // described sound is rendered here only while the output can be heard, and otherwise on its
    // first `data()`: a silent (headless) game never renders one, yet every clip keeps its length.
    void OnValidate() override;

    static std::unique_ptr<AudioClip> Create(std::string name, PcmData data);

    float length() const;
    int channels() const { return pcm_.channels; }
    int frequency() const { return pcm_.sampleRate; }
    int samples() const { return pending_ ? pending_->frames : pcm_.frames(); }
    const PcmData& data() const;

private:
    std::string displayName_;  // "name" in the asset; the file name when left out
    mutable PcmData pcm_;
    mutable std::optional<SynthPlan> pending_;  // a description not rendered yet
};

}  // namespace engine
