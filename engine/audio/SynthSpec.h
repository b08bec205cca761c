#pragma once
// How a synthesised sound is described in an asset: voices (tones, sweeps, noise bursts, note
// sequences) with their envelopes, mixed into one clip.
#include <string>
#include <vector>

#include "engine/reflect/FieldOps.h"

namespace engine {

class Reflector;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
ENGINE_ENUM_NAMES(Wave, "sine", "square", "triangle", "saw", "noise")

// Rises over `attack` seconds, falls over `decay` to the `sustain` level, and fades out over the
// last `release` seconds of the sound.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;
    void Reflect(Reflector& r);
};

struct SynthVoice {
    Wave wave = Wave::Sine;
    float start = 0;         // seconds into the clip
    float duration = 0.25f;  // seconds; of each note when notes are given
    float frequency = 440;   // Hz; noise changes level this often a second
    float frequencyEnd = 0;  // Hz reached at the end, a sweep; 0 holds the frequency
    float volume = 0.5f;
    float pan = 0;           // -1 left to 1 right, in a stereo clip
    std::string notes;       // "C5 E5 G#5 - C6": one note per step, "-" rests; replaces frequency
    float step = 0.25f;      // seconds from one note to the next
    int seed = 1;            // noise pattern
    Envelope envelope;
    void Reflect(Reflector& r);
};

struct SynthSpec {
    int sampleRate = 22050;
    int channels = 1;
    float length = 0;  // seconds; 0 ends with the last voice
    std::vector<SynthVoice> voices;
    void Reflect(Reflector& r);
};

}  // namespace engine
