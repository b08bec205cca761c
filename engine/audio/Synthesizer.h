#pragma once
// Renders a synthesis description into samples.
#include <optional>
#include <string>

#include "engine/audio/PcmData.h"
#include "engine/audio/SynthSpec.h"

namespace engine {

// A checked description with the length it renders to, so a clip knows its length before (or
// without) rendering its samples.
struct SynthPlan {
    SynthSpec spec;
    int frames = 0;
    float seconds() const { return static_cast<float>(frames) / static_cast<float>(spec.sampleRate); }
};

// Nothing, with `error` naming the field and the value, when the description cannot be rendered.
std::optional<SynthPlan> PlanSynthesis(const SynthSpec& spec, std::string& error);
PcmData Render(const SynthPlan& plan);

// Hz of a note name such as "A4" (440), "C#5" or "Eb3"; nothing for anything else.
std::optional<float> NoteFrequency(const std::string& note);

}  // namespace engine
