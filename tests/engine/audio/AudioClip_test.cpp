/*
 * Covers sound from description to device output. Clips are loaded through Resources and get their
 * samples either from a synthesiser description or from a WAV file; a bad source leaves a silent
 * clip and a logged error. The mixer is then fed a tiny hand-made ramp, without any asset, so that
 * each output value can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

// There is no temporary folder here: these are the clips under the real assets root, so editing
// their descriptions can fail this test.
TEST(AudioClip, GameSoundsAreSynthesisedFromTheirDescriptions) {
    struct Case {
        const char* path;
        float minSeconds, maxSeconds;
    };
    // Equal bounds pin the music to exactly 8 seconds; the effects only have to fall within a
    // range.
    const Case cases[] = {{"Sounds/RunnerMusic", 8, 8},      {"Sounds/Hit1", 0.1f, 0.5f},
                          {"Sounds/Hit2", 0.1f, 0.5f},       {"Sounds/CoinsDropping1", 0.2f, 1},
                          {"Sounds/CoinsDropping2", 0.2f, 1}, {"Sounds/UiClick", 0.01f, 0.2f},
                          {"Sounds/Jump", 0.1f, 0.5f}};
    LogCapture log;
    for (const Case& c : cases) {
        auto* clip = Resources::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_GE(clip->length(), c.minSeconds) << c.path;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.path;
        // Known before the samples are rendered (the silent output leaves that to the first use).
        const float length = clip->length();
        // data() gives the rendered samples, whose duration must equal the length announced
        // before.
        EXPECT_EQ(clip->data().seconds(), length) << c.path;
        EXPECT_EQ(clip->samples(), clip->data().frames()) << c.path;
        float peak = 0;
        for (float s : clip->data().floats) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << c.path << " is audible";
        EXPECT_LE(peak, 1.0f) << c.path;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Hit1")->name(), "Hit1");
    // Empties the loaded assets, so these clips do not stay around for later tests.
    Resources::Clear();
}

TEST(AudioClip, NotesAndBadDescriptions) {
    struct Note {
        const char* name;
        float hz;  // 0: not a note
    };
    // Pitches are equal-tempered from A4 = 440 Hz: C#5 is 4 semitones up, 440 * 2^(4/12) =
    // 554.365, and Bb3 is 11 down, 233.082. The rejected names have an unknown letter, no octave,
    // a two-digit octave and a lower-case letter.
    const Note notes[] = {{"A4", 440}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f},
                          {"H5", 0},   {"C", 0},         {"A10", 0},        {"e4", 0}};
    for (const Note& n : notes) {
        auto hz = NoteFrequency(n.name);
        EXPECT_EQ(hz.has_value(), n.hz > 0) << n.name;
        if (hz) {
            EXPECT_NEAR(*hz, n.hz, 0.01f) << n.name;
        }
    }

    testing_support::TempAssets assets;
    assets.Write("Sounds/Bad", R"({"type": "AudioClip", "synth": {"voices": [{"notes": "C4 H5"}]}})");
    // Three notes 30 s apart begin at 0, 30 and 60 s, so the voice runs to the 60.25 s in the
    // message below, just over the limit of 60 s.
    assets.Write("Sounds/Long", R"({"type": "AudioClip", "synth": {"voices": [{"step": 30, "notes": "C4 D4 E4"}]}})");
    assets.Write("Sounds/Away", R"({"type": "AudioClip", "file": "../secret.wav"})");
    LogCapture log;
    for (const char* path : {"Sounds/Bad", "Sounds/Long", "Sounds/Away"}) {
        auto* clip = Resources::Load<AudioClip>(path);
        // A bad description still yields a clip object, so the failure shows only in its zero
        // length and in the log.
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->length(), 0) << path << " stays silent";
    }
    EXPECT_TRUE(log.Contains("'Sounds/Bad': synth.voices[0].notes: 'H5' is not a note"));
    EXPECT_TRUE(log.Contains("'Sounds/Long': synth.length: the voices last 60.25 s, over 60 s"));
    EXPECT_TRUE(log.Contains("'Sounds/Away': file '../secret.wav': not a path inside the assets folder"));
}

// Writes a 44-byte header for 16-bit PCM and then the interleaved samples. The RIFF size leaves
// out its own first 8 bytes, hence 36 + bytes: four samples make 8 data bytes and a size of 44.
// Integers are copied straight from memory, so the file is right only on a little-endian machine.
// The folder must already exist.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    o.write("RIFF", 4), u32(o, 36 + bytes), o.write("WAVEfmt ", 8), u32(o, 16), u16(o, 1), u16(o, channels);
    u32(o, rate), u32(o, rate * channels * 2), u16(o, channels * 2), u16(o, 16), o.write("data", 4), u32(o, bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(AudioClip, ReadsWavFilesAndReportsBadOnes) {
    testing_support::TempAssets assets;
    std::filesystem::create_directories(assets.folder() / "Sounds");
    WriteWav(assets.folder() / "Sounds/pair.wav", {16384, -16384, 0, 32767}, 2, 11025);
    std::ofstream(assets.folder() / "Sounds/junk.wav") << "RIFF....WAVEdata";
    assets.Write("Sounds/Pair", R"({"type": "AudioClip", "file": "Sounds/pair.wav"})");
    assets.Write("Sounds/Junk", R"({"type": "AudioClip", "file": "Sounds/junk.wav"})");

    auto* pair = Resources::Load<AudioClip>("Sounds/Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->channels(), 2);
    EXPECT_EQ(pair->frequency(), 11025);
    // Frames are counted, not single values: 4 values over 2 channels make 2.
    EXPECT_EQ(pair->samples(), 2);
    // Frame 0, second channel: -16384 / 32768 = -0.5.
    EXPECT_FLOAT_EQ(pair->data().Sample(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(pair->length(), 2.0f / 11025);

    LogCapture log;
    auto* junk = Resources::Load<AudioClip>("Sounds/Junk");
    ASSERT_NE(junk, nullptr);
    EXPECT_EQ(junk->length(), 0);
    // The expected text stops after the file name, so the wording of the reason is left open.
    EXPECT_TRUE(log.Contains("'Sounds/Junk': file 'Sounds/junk.wav': "));
}

TEST(AudioMixer, ResamplesLoopsAndLimits) {
    PcmData ramp;  // mono, 4 frames a second: 0, 0.25, 0.5, 0.75
    ramp.sampleRate = 4;
    ramp.floats = {0, 0.25f, 0.5f, 0.75f};
    AudioMixer mixer;
    // Eight device frames a second of the sound's clock: halfway values appear between samples.
    const MixVoice once{&ramp, 0.5, false, 1};
    // Starting at 0.5 s is sample position 2, and 0.125 s a frame moves it by 0.5: positions 2,
    // 2.5, 3 and 3.5 give 0.5, 0.625, 0.75 and 0.75, the last sample being held as it has no
    // successor. From position 4 on the sound is over and gives 0.
    auto out = mixer.Mix(std::span(&once, 1), 6, 1, 0.125);
    EXPECT_EQ(std::vector<float>(out.begin(), out.end()), (std::vector<float>{0.5f, 0.625f, 0.75f, 0.75f, 0, 0}));

    const MixVoice looped{&ramp, 0.75, true, 2};  // stereo out, twice as loud, limited
    // Position 3 gives 0.75 * 2 = 1.5, limited to 1; then it wraps to position 0 for 0 and goes on
    // to 1 for 0.25 * 2 = 0.5. Each mono value goes to both channels.
    out = mixer.Mix(std::span(&looped, 1), 3, 2, 0.25);
    EXPECT_EQ(std::vector<float>(out.begin(), out.end()), (std::vector<float>{1, 1, 0, 0, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
