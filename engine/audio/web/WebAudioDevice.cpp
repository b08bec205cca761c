/*
 * Plays mixed blocks through a Web Audio context kept, with its schedule, in an object on Module
 * that the three script functions share. Opening only installs input listeners, because browsers
 * hold sound back until the user acts; the first such event creates the context. Until it runs,
 * written blocks are dropped, not stored. Open must succeed before Write or Pause, which use that
 * object unchecked.
 */
#include "engine/audio/web/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace {

// Each frame's samples become one buffer scheduled right after the previous one, a short cushion
// ahead of the clock so a late frame does not click; past a quarter second queued, frames drop.
EM_JS(int, duvevidi_audio_open, (int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = {context : null, next : 0, paused : false};
    Module.duvevidiAudio = audio;
    const start = function() {
        // Later events reuse the context and only resume it if it has stopped, unless the game
        // itself paused it.
        if (!audio.context) audio.context = new Context({sampleRate : rate});
        if (!audio.paused && audio.context.state !== "running") audio.context.resume();
    };
    for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"])
        window.addEventListener(type, start, {capture : true, passive : true});
    return 1;
});

// `next` is the clock time at which the queued sound ends. If it has fallen behind, say 1.9 at
// time 2.0, the block starts at 2.05, and 735 frames at 44100 Hz move `next` to about 2.067.
EM_JS(void, duvevidi_audio_write, (const float* samples, int frames, int channels, int rate), {
    const audio = Module.duvevidiAudio;
    const context = audio.context;
    if (!context || audio.paused || context.state !== "running" || frames <= 0) return;
    const cushion = 0.05, mostQueued = 0.25;
    const now = context.currentTime;
    if (audio.next < now) audio.next = now + cushion;
    if (audio.next - now > mostQueued) return;
    const buffer = context.createBuffer(channels, frames, rate);
    const interleaved = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
    for (let c = 0; c < channels; ++c) {
        // Web Audio keeps each channel in its own array, so the interleaved samples are pulled
        // apart here.
        const channel = buffer.getChannelData(c);
        for (let i = 0; i < frames; ++i) channel[i] = interleaved[i * channels + c];
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start(audio.next);
    audio.next += frames / rate;
});

// Resetting `next` puts it behind the clock, so the first block after a pause gets a fresh
// cushion.
EM_JS(void, duvevidi_audio_pause, (int paused), {
    const audio = Module.duvevidiAudio;
    audio.paused = paused !== 0;
    audio.next = 0;
    if (!audio.context) return;
    if (audio.paused) audio.context.suspend();
    else audio.context.resume();
});

}  // namespace

namespace engine {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
    if (!duvevidi_audio_open(kRate)) {
        Log::Warning("sound: this browser has no Web Audio; playing silently");
        return nullptr;
    }
    return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

// The script side counts frames, not samples, hence the division by the channel count.
void WebAudioDevice::Write(std::span<const float> samples) {
    duvevidi_audio_write(samples.data(), static_cast<int>(samples.size() / kChannels), kChannels, kRate);
}

void WebAudioDevice::Pause(bool paused) { duvevidi_audio_pause(paused ? 1 : 0); }

}  // namespace engine
