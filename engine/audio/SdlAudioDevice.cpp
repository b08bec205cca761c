/*
 * Opens SDL's default output in queue mode, without a callback, and pushes each mixed block onto
 * its queue. Write watches the queue's size: an empty queue gets a cushion of silence first, and
 * an overfull one drops the block so that sound does not lag ever further behind. The object owns
 * both the device and one reference to the audio subsystem, released in that order.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kCushion = 0.05;  // seconds queued ahead so a late frame does not click
constexpr double kMostQueued = 0.25;  // seconds; beyond this a frame's sound is dropped

std::uint32_t Bytes(double seconds, int rate, int channels) {
    // Seconds become whole frames before the multiplication, so the size never splits a frame:
    // 0.05 s is 2205 frames, or 17640 bytes in stereo.
    return static_cast<std::uint32_t>(seconds * rate) * channels * sizeof(float);
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("sound: no audio system (", SDL_GetError(), "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 512;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes, so SDL converts where the hardware differs and the
    // requested rate and channels hold for callers.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning("sound: no audio device (", SDL_GetError(), "); playing silently");
        // No object exists yet whose destructor would balance the successful init.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, kRate, kChannels));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Write(std::span<const float> samples) {
    const std::uint32_t queued = SDL_GetQueuedAudioSize(device_);
    if (queued > Bytes(kMostQueued, rate_, channels_)) return;
    if (queued == 0) {
        const std::vector<float> silence(Bytes(kCushion, rate_, channels_) / sizeof(float), 0.0f);
        SDL_QueueAudio(device_, silence.data(), static_cast<std::uint32_t>(silence.size() * sizeof(float)));
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<std::uint32_t>(samples.size_bytes()));
}

void SdlAudioDevice::Pause(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    // Drops what was queued before the pause, so that stale sound is not heard on resuming.
    if (paused) SDL_ClearQueuedAudio(device_);
}

}  // namespace engine
