#pragma once
// Renders a synthesis description into samples.
#include <optional>
#include <string>

#include "engine/audio/PcmData.h"
#include "engine/audio/SynthSpec.h"

namespace engine {

// Nothing, with `error` naming the field and the value, when the description cannot be rendered.
std::optional<PcmData> Synthesize(const SynthSpec& spec, std::string& error);

// Hz of a note name such as "A4" (440), "C#5" or "Eb3"; nothing for anything else.
std::optional<float> NoteFrequency(const std::string& note);

}  // namespace engine
