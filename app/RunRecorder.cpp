/*
 * Holds a recording only when options.record names a file, starting it from the run's options and
 * adding input frame by frame. Without one the calls do nothing and Save reports success.
 */
#include "app/RunRecorder.h"

namespace app {

RunRecorder::RunRecorder(const AppOptions& options) : file_(options.record) {
    if (options.record.empty()) return;
    recording_ = InputRecording{options.seed,  options.frameTime, options.width,
                                options.height, options.date,     options.startLevel,
                                {},             {},               options.safeTop,
                                options.safeBottom};
}

void RunRecorder::Capture(const engine::InputState& input) {
    if (recording_) recording_->Capture(input);
}

void RunRecorder::ChoseAdvert(AdvertOutcome outcome) {
    // With 10 frames kept the key is 11; a second choice before that frame replaces the first.
    if (recording_) recording_->adverts[static_cast<int>(recording_->frames.size()) + 1] = outcome;
}

bool RunRecorder::Save() const { return !recording_ || recording_->Save(file_); }

}  // namespace app
