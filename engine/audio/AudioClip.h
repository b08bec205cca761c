#pragma once
// A sound: samples read from a WAV file in the assets folder, or synthesised from the
// description in the asset, or handed over by code.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/PcmData.h"
#include "engine/audio/SynthSpec.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::string file;  // "Sounds/hit.wav" inside the assets folder; wins over `synth`
    SynthSpec synth;

    void Reflect(Reflector& r) override;
    // Reads or renders the samples; a problem is logged naming the asset and the field, and
    // leaves the clip silent and zero seconds long.
    void OnValidate() override;

    static std::unique_ptr<AudioClip> Create(std::string name, PcmData data);

    float length() const { return pcm_.seconds(); }
    int channels() const { return pcm_.channels; }
    int frequency() const { return pcm_.sampleRate; }
    int samples() const { return pcm_.frames(); }
    const PcmData& data() const { return pcm_; }

private:
    std::string displayName_;  // "name" in the asset; the file name when left out
    PcmData pcm_;
};

}  // namespace engine
