/*
 * Wraps an InputRecording that exists only when a file was named; without one, Capture does
 * nothing and Save reports success.
 */
#include "app/RunRecorder.h"

namespace app {

RunRecorder::RunRecorder(const AppOptions& options) : file_(options.record) {
    if (options.record.empty()) return;
    // The values fill InputRecording's members in declaration order; frames starts empty.
    recording_ = InputRecording{options.seed,  options.frameTime, options.width,
                                options.height, options.date,     options.startLevel};
}

void RunRecorder::Capture(const engine::InputState& input) {
    if (recording_) recording_->Capture(input);
}

bool RunRecorder::Save() const { return !recording_ || recording_->Save(file_); }

}  // namespace app
