/*
 * Names the fields of the envelope, the voice and the whole description for the reflector, with a
 * spec passing its voices and a voice its envelope as fields in turn. Values get no range check
 * here; Synthesize checks a description before rendering it.
 */
#include "engine/audio/SynthSpec.h"

#include "engine/reflect/Reflector.h"

namespace engine {

void Envelope::Reflect(Reflector& r) {
    r.Field("attack", attack);
    r.Field("decay", decay);
    r.Field("sustain", sustain);
    r.Field("release", release);
}

void SynthVoice::Reflect(Reflector& r) {
    r.Field("wave", wave);
    r.Field("start", start);
    r.Field("duration", duration);
    r.Field("frequency", frequency);
    r.Field("frequencyEnd", frequencyEnd);
    r.Field("volume", volume);
    r.Field("pan", pan);
    r.Field("notes", notes);
    r.Field("step", step);
    r.Field("seed", seed);
    r.Field("envelope", envelope);
}

void SynthSpec::Reflect(Reflector& r) {
    r.Field("sampleRate", sampleRate);
    r.Field("channels", channels);
    r.Field("length", length);
    r.Field("voices", voices);
}

}  // namespace engine
