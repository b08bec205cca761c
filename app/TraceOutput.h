#pragma once
// Sends the event trace to a file or standard output, with the settings store's writes and the
// log's warnings in it.
#include <cstdio>
#include <string>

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
    void TraceStore(engine::SettingsStore& store);

private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
};

}  // namespace app
