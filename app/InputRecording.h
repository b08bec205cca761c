#pragma once
// A headless run's input, so it can be played again exactly: the seed, frame time, screen size,
// date and start level the run used, then the pointer state of every frame and the advert
// outcomes chosen on the way (docs/RECORDING.md).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AdvertChoice.h"
#include "engine/scene/Input.h"

namespace app {

struct InputRecording {
    std::uint64_t seed = 1;
    float frameTime = 1.0f / 60.0f;
    int width = 540;
    int height = 960;
    std::string date;    // YYYY-MM-DD, UTC
    int startLevel = 0;  // as --level (0: the saved level)
    std::vector<engine::PointerState> frames;  // the pointer as frame 1, 2, ... saw it
    std::map<int, AdvertOutcome> adverts;      // frame → the outcome chosen just before it ran
    int safeTop = 0;  // the screen's insets, as --safe-area
    int safeBottom = 0;

    // Keeps the pointer state of the frame that just ran.
    void Capture(const engine::InputState& input) { frames.push_back(input.pointer()); }
    // Queues what makes frame `frame` (from 1) see its recorded pointer state; nothing past the end.
    void QueueFrame(int frame, engine::InputState& input) const;
    // Everything frame `frame` saw: its pointer, and the advert outcome chosen before it.
    void ReplayFrame(int frame, engine::Scene& scene) const;

    bool Save(const std::filesystem::path& file) const;
    // Nothing, with `error` naming the file and line, when it cannot be read.
    static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace app
