#pragma once
// Sends the event trace to a file, standard output or a function, with the settings store's
// writes and the log's warnings in it. Folder names in warnings are replaced by labels, so a
// trace does not depend on where a run kept its files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"

namespace engine {
class SettingsStore;
}

namespace app {

class TraceOutput {
public:
    TraceOutput() = default;
    ~TraceOutput();
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    // `target` is a file name or "-"; false (logged) when the file cannot be opened.
    bool Open(const std::string& target);
    // Lines go to `sink` (tests read the trace this way).
    void Open(engine::EventTrace::Sink sink);
    // Warnings that name `folder` name `label` instead.
    void HideFolder(const std::filesystem::path& folder, std::string label);
    void TraceStore(engine::SettingsStore& store);
    // Flushes what was traced; false (logged, naming the file and why) when any of it could not
    // be written, as on a full disk: a trace that lost lines is no trace of the run.
    bool Finish();

private:
    std::string Masked(std::string text) const;

    bool opened_ = false;
    engine::Log::Sink previousLog_;  // where the log went before; it still gets every line
    std::string target_;
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::vector<std::pair<std::string, std::string>> hidden_;  // folder text, label
};

}  // namespace app
