#pragma once
// A headless run's input, frame by frame, so it can be played again exactly: the seed, frame
// time, screen size and date the run used, then the pointer events of every frame that had any.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Input.h"

namespace app {

struct InputRecording {
    std::uint64_t seed = 1;
    float frameTime = 1.0f / 60.0f;
    int width = 540;
    int height = 960;
    std::string date;  // YYYY-MM-DD, UTC
    int frames = 0;
    std::map<int, std::vector<engine::PointerEvent>> events;  // by frame number, from 1

    bool Save(const std::filesystem::path& file) const;
    // Nothing, with `error` naming the file and line, when it cannot be read.
    static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace app
