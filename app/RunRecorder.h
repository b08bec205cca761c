#pragma once
// A headless run's input, kept only when the run is to be recorded (--record): a run that is
// not recorded keeps nothing per frame, however long it plays.
#include <cstddef>
#include <filesystem>
#include <optional>

#include "app/AppOptions.h"
#include "app/InputRecording.h"

namespace app {

class RunRecorder {
public:
    explicit RunRecorder(const AppOptions& options);

    // Keeps the pointer state of the frame that just ran, when the run is recorded.
    void Capture(const engine::InputState& input);
    // The advert outcome chosen before the coming frame.
    void ChoseAdvert(AdvertOutcome outcome);
    // Writes the recording when one was asked for; false when its file cannot be written.
    bool Save() const;
    std::size_t FramesKept() const { return recording_ ? recording_->frames.size() : 0; }

private:
    std::filesystem::path file_;
    std::optional<InputRecording> recording_;
};

}  // namespace app
