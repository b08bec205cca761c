/*
 * Steps a Scene by fixed time slices and checks when an AudioSource starts, stops and runs out.
 * PlayFor records isPlaying after each frame, and ExpectTiming compares that record with the
 * clip's length, first with the default output and then with an SDL device, so sound hardware must
 * not alter the timing. The output behind AudioOutput is shared by the whole process, so a test
 * that installs a device also takes it away again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so four steps add up to exactly 0.5 s with no rounding
// drift.
constexpr float kDt = 0.125f;

std::unique_ptr<AudioClip> Tone(float seconds) {
    PcmData pcm;
    pcm.sampleRate = 8000;
    pcm.floats.assign(static_cast<std::size_t>(seconds * pcm.sampleRate), 0.25f);
    return AudioClip::Create("tone", std::move(pcm));
}

// Whether the source plays after each of `frames` frames.
std::vector<bool> PlayFor(AudioClip& clip, bool loop, int frames) {
    Scene scene;
    auto* source = scene.CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->clip = &clip;
    source->loop = loop;
    source->Play();
    std::vector<bool> playing;
    for (int i = 0; i < frames; ++i) {
        scene.Step(kDt);
        playing.push_back(source->isPlaying());
    }
    return playing;
}

void ExpectTiming() {
    auto clip = Tone(0.5f);
    // The 0.5 s clip ends on the fourth step, and isPlaying is read after the step, so the fourth
    // entry is already false.
    EXPECT_EQ(PlayFor(*clip, false, 6), (std::vector<bool>{true, true, true, false, false, false}))
        << "plays for its clip's length";
    // Forty steps are 5 s, ten times the clip's length.
    EXPECT_EQ(PlayFor(*clip, true, 40), std::vector<bool>(40, true)) << "a looping sound plays on";
}

TEST(AudioSource, PlaysForItsClipLengthOrForeverWhenLooping) {
    ExpectTiming();
}

TEST(AudioSource, TimingIsTheSameOnASoundDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr) << "SDL's dummy audio driver stands for a sound card";
    AudioOutput::Use(std::move(device));
    ExpectTiming();
    // Handing over nullptr drops the SDL device, and the output left in its place is not audible.
    AudioOutput::Use(nullptr);
    EXPECT_FALSE(AudioOutput::Device().Audible());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSource, NoSoundDeviceLeavesTheGameSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(AudioOutput::OpenSystemDevice());
    EXPECT_TRUE(log.Contains("playing silently"));
    EXPECT_FALSE(AudioOutput::Device().Audible());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSource, PlayOnAwakeStopAndDisabledSources) {
    auto clip = Tone(1);
    Scene scene;
    GameObject* go = scene.CreateGameObject("speaker");
    // Deactivated before the component is added, so that the clip can be assigned before the
    // source wakes and plays.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip.get();
    EXPECT_FALSE(source->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays when enabled";
    scene.Step(kDt);
    EXPECT_FLOAT_EQ(source->time(), kDt);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->enabled(false);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("cannot play"));

    auto* silent = go->AddComponent<AudioSource>();  // no clip yet, as code adds players
    EXPECT_FALSE(silent->isPlaying());
}

}  // namespace
}  // namespace engine
