/*
 * Holds raw pointers to the registered sources and serves them once a frame. Mix turns real time
 * into a count of device frames and gathers the playing sources as voices. Positions move only
 * after that, since the block must start where the last one ended.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace engine {

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioSystem::Advance(float dt) {
    if (AudioOutput::Device().Audible()) Mix(dt);
    for (AudioSource* s : sources_)
        if (s->IsAlive()) s->Advance(dt);
}

// The device takes the frame's real time in samples; the sounds move by game time within it.
void AudioSystem::Mix(float dt) {
    AudioDevice& device = AudioOutput::Device();
    const TimeState& time = scene().time();
    // The fraction is carried over so that rounding does not drift: 0.0125 s at 44100 Hz is 551.25
    // frames, of which 551 are written and 0.25 stays owed. The cap keeps a long stall from
    // producing a huge block.
    owedFrames_ += std::min(time.unscaledDeltaTime, time.maximumDeltaTime) * device.sampleRate();
    const int frames = static_cast<int>(owedFrames_);
    owedFrames_ -= frames;
    if (frames == 0) return;
    std::vector<MixVoice> voices;
    for (AudioSource* s : sources_)
        if (s->IsAlive() && s->isPlaying()) voices.push_back({&s->clip->data(), s->time(), s->loop, s->volume});
    device.Write(mixer_.Mix(voices, frames, device.channels(), static_cast<double>(dt) / frames));
}

void AudioSystem::OnApplicationPause(bool paused) { AudioOutput::Device().Pause(paused); }

}  // namespace engine
