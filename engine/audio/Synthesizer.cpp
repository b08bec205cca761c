/*
 * Checks a synthesis description, works out how long it lasts and mixes its voices into float
 * samples. PlanSynthesis has to come first: it checks the ranges, parses the notes and fixes the
 * frame count, and Render relies on that without reporting errors. Both expand voices into tones
 * through the same helpers, so the planned length and the rendered sound agree. Tones are added
 * onto a zeroed buffer, and only the finished mix is clamped.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kLongest = 60;  // seconds; keeps a typo from filling memory
constexpr double kTwoPi = 6.283185307179586;

// One sounding piece of a voice: a tone, a sweep, a burst or one note.
struct Tone {
    double start;
    double duration;
    double from;  // Hz
    double to;
};

// A stream prints 0.25 as "0.25", where std::to_string would give "0.250000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Keeps the first failure only. Once one is stored, later calls return false even for a good
// value, so the error string must be empty when the checker is made.
class Checker {
public:
    explicit Checker(std::string& error) : error_(error) {}
    bool operator()(bool ok, const std::string& where, const std::string& problem) {
        if (!ok && error_.empty()) error_ = where + ": " + problem;
        return ok && error_.empty();
    }
    bool failed() const { return !error_.empty(); }

private:
    std::string& error_;
};

bool CheckSpec(const SynthSpec& s, Checker& check) {
    // Conditions state the accepted range, so a NaN in a float field fails its check too.
    check(s.sampleRate >= 8000 && s.sampleRate <= 96000, "sampleRate", Number(s.sampleRate) + " is outside 8000 to 96000");
    check(s.channels == 1 || s.channels == 2, "channels", Number(s.channels) + " (1 or 2)");
    check(s.length >= 0 && s.length <= kLongest, "length", Number(s.length) + " s is outside 0 to 60 s");
    check(!s.voices.empty(), "voices", "no voice to play");
    for (std::size_t i = 0; i < s.voices.size(); ++i) {
        const SynthVoice& v = s.voices[i];
        const std::string at = "voices[" + std::to_string(i) + "].";
        check(v.start >= 0 && v.start <= kLongest, at + "start", Number(v.start) + " s is outside 0 to 60 s");
        check(v.duration > 0 && v.duration <= kLongest, at + "duration", Number(v.duration) + " s is outside 0 to 60 s");
        check(v.frequency > 0 && v.frequency <= s.sampleRate, at + "frequency", Number(v.frequency) + " Hz is out of range");
        check(v.frequencyEnd >= 0 && v.frequencyEnd <= s.sampleRate, at + "frequencyEnd", Number(v.frequencyEnd) + " Hz is out of range");
        check(v.step > 0 && v.step <= kLongest, at + "step", Number(v.step) + " s is outside 0 to 60 s");
        check(v.volume >= 0 && v.volume <= 4, at + "volume", Number(v.volume) + " is outside 0 to 4");
    }
    return !check.failed();
}

std::vector<Tone> TonesOf(const SynthVoice& v, const std::string& where, Checker& check) {
    if (v.notes.empty()) return {{v.start, v.duration, v.frequency, v.frequencyEnd > 0 ? v.frequencyEnd : v.frequency}};
    std::vector<Tone> tones;
    std::istringstream words(v.notes);
    std::string note;
    // The index counts rests as well, so they take up a step: with start 0 and step 0.25, the E5
    // of "C5 - E5" begins at 0.5 s.
    for (int i = 0; words >> note; ++i) {
        if (note == "-") continue;
        const auto hz = NoteFrequency(note);
        if (!check(hz.has_value(), where + "notes", "'" + note + "' is not a note like C4, F#5 or Bb3")) return {};
        tones.push_back({v.start + i * static_cast<double>(v.step), v.duration, *hz, *hz});
    }
    return tones;
}

// With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 = 0.75. A
// zero attack or decay fails its comparison, so neither divides by zero.
float Gain(const Envelope& e, double t, double duration) {
    double level = e.sustain;
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    // Scales the level instead of replacing it, so a short sound whose release begins during the
    // attack or decay fades without a jump.
    if (e.release > 0 && t > duration - e.release) level *= std::max(0.0, (duration - t) / e.release);
    return static_cast<float>(level);
}

float Oscillate(Wave wave, double phase) {
    const double f = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * f));
        case Wave::Square: return f < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle: return static_cast<float>(4 * std::abs(f - 0.5) - 1);
        case Wave::Saw: return static_cast<float>(2 * f - 1);
        case Wave::Noise: break;
    }
    return 0;
}

void Render(const Tone& tone, const SynthVoice& v, PcmData& out) {
    const int rate = out.sampleRate;
    const long first = std::lround(tone.start * rate);
    // Trims a tone at the clip's end. One that starts past the end gets a negative count, and the
    // loop writes nothing.
    const long count = std::min<long>(std::lround(tone.duration * rate), out.frames() - first);
    // Panning only lowers the far side: pan 0.5 gives 0.5 left and 1 right, pan 0 gives 1 on both.
    const float side[2] = {std::min(1.0f, 1 - v.pan), std::min(1.0f, 1 + v.pan)};
    // Seeded anew for each tone, so the notes of one noise voice all start from the same seed.
    RandomGenerator noise(static_cast<std::uint64_t>(v.seed));
    double phase = 0;
    float held = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = tone.from + (tone.to - tone.from) * (t / tone.duration);
        // The phase is summed frame by frame because a sweep changes frequency as it goes; time
        // multiplied by the current frequency would overshoot the pitch.
        const double next = phase + hz / rate;
        // Noise holds its level until the phase passes a whole number: at 441 Hz and 22050 frames
        // a second, about every 50 frames.
        if (v.wave == Wave::Noise && (i == 0 || std::floor(next) != std::floor(phase))) held = noise.Range(-1.0f, 1.0f);
        phase = next;
        const float sample = (v.wave == Wave::Noise ? held : Oscillate(v.wave, phase)) * v.volume *
                             Gain(v.envelope, t, tone.duration);
        float* frame = &out.floats[static_cast<std::size_t>(first + i) * out.channels];
        for (int c = 0; c < out.channels; ++c) frame[c] += out.channels == 1 ? sample : sample * side[c];
    }
}

// Every sounding piece of the description with its voice; `end` is where the last one stops.
std::vector<std::pair<Tone, const SynthVoice*>> TonesOf(const SynthSpec& spec, Checker& check, double& end) {
    // The pointers lead into spec.voices, so the spec must outlive the result.
    std::vector<std::pair<Tone, const SynthVoice*>> tones;
    end = 0;
    for (std::size_t i = 0; i < spec.voices.size(); ++i) {
        for (const Tone& t : TonesOf(spec.voices[i], "voices[" + std::to_string(i) + "].", check)) {
            tones.emplace_back(t, &spec.voices[i]);
            end = std::max(end, t.start + t.duration);
        }
    }
    return tones;
}

}  // namespace

// "A4" gives 12 * 5 + 9 = 69, hence 440 Hz. Flats and sharps may cross the octave: "Cb4" gives 59,
// the same as "B3".
std::optional<float> NoteFrequency(const std::string& note) {
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitones[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#' || note[at] == 'b') semitone += note[at++] == '#' ? 1 : -1;
    // The length is compared first, so "C#" is refused before the missing octave digit is read.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return std::nullopt;
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::optional<SynthPlan> PlanSynthesis(const SynthSpec& spec, std::string& error) {
    Checker check(error);
    if (!CheckSpec(spec, check)) return std::nullopt;
    double end = 0;
    TonesOf(spec, check, end);
    const double length = spec.length > 0 ? spec.length : end;
    if (check.failed() || !check(length <= kLongest, "length", "the voices last " + Number(length) + " s, over 60 s"))
        return std::nullopt;
    // Rounds up so the last partial frame is kept: 0.25 s at 22050 is 5512.5, planned as 5513
    // frames.
    return SynthPlan{spec, static_cast<int>(std::ceil(length * spec.sampleRate))};
}

PcmData Render(const SynthPlan& plan) {
    const SynthSpec& spec = plan.spec;
    std::string ignored;  // the plan was checked
    Checker check(ignored);
    double end = 0;
    PcmData out;
    out.channels = spec.channels;
    out.sampleRate = spec.sampleRate;
    out.floats.assign(static_cast<std::size_t>(plan.frames) * spec.channels, 0.0f);
    for (const auto& [tone, voice] : TonesOf(spec, check, end)) Render(tone, *voice, out);
    // Clamped after all voices are summed, so loud voices that cancel each other are not clipped
    // one by one.
    for (float& s : out.floats) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace engine
