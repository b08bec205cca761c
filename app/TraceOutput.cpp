/*
 * Directs the shared event trace to a sink and wraps the log's sink so that warnings enter the
 * trace too. Opening by name chooses a stream and passes a line writer to the other Open, which
 * installs both hooks. The log hook points back at this object, so the destructor takes it out
 * again.
 */
#include "app/TraceOutput.h"

#include <cerrno>
#include <cstring>
#include <variant>

#include "engine/core/Log.h"
#include "engine/persistence/SettingsStore.h"

namespace app {

TraceOutput::~TraceOutput() {
    // The sink writes to file_, so it goes before the file is closed.
    engine::EventTrace::SetSink(nullptr);
    if (opened_) engine::Log::SetSink(previousLog_);
    if (file_ && ownsFile_) std::fclose(file_);
    else if (file_) std::fflush(file_);
}

bool TraceOutput::Open(const std::string& target) {
    target_ = target;
    if (target == "-") {
        // ownsFile_ stays false, so standard output is flushed at the end but not closed.
        file_ = stdout;
    } else {
        file_ = std::fopen(target.c_str(), "w");
        if (!file_) {
            engine::Log::Error("the trace file '", target, "' cannot be written");
            return false;
        }
        ownsFile_ = true;
        // Each line reaches the file as it is written, so a killed run leaves its trace whole up
        // to the moment it died (the crash test reads it that way).
        std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
    }
    Open([f = file_](const std::string& line) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
    });
    return true;
}

bool TraceOutput::Finish() {
    if (!file_) return true;
    // An earlier write may have failed while this flush succeeds; errno can then still be zero,
    // and EIO is reported instead.
    errno = 0;
    if (std::fflush(file_) == 0 && !std::ferror(file_)) return true;
    engine::Log::Error("the trace '", target_, "' could not be written whole: ", std::strerror(errno ? errno : EIO));
    return false;
}

void TraceOutput::Open(engine::EventTrace::Sink sink) {
    engine::EventTrace::SetSink(std::move(sink));
    // Warnings are part of what happened; the line still goes to the usual log output too.
    auto sinkBefore = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning)
            engine::EventTrace::Write("warning", {{"text", Masked(std::string(text))}});
        previousLog_(level, text);
    });
    // On a second Open, sinkBefore is this object's own hook; saving it would make the hook call
    // itself without end.
    if (!opened_) previousLog_ = std::move(sinkBefore);
    opened_ = true;
}

void TraceOutput::HideFolder(const std::filesystem::path& folder, std::string label) {
    // An empty name would match at every position, and the replacing in Masked would not end.
    if (!folder.empty()) hidden_.emplace_back(folder.string(), std::move(label));
}

// The search goes on after the inserted label, so a label that contains the folder's name is not
// replaced again. Folders are replaced in the order they were added, so one inside another has to
// be hidden before its parent.
std::string TraceOutput::Masked(std::string text) const {
    for (const auto& [folder, label] : hidden_)
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at + label.size()))
            text.replace(at, folder.size(), label);
    return text;
}

void TraceOutput::TraceStore(engine::SettingsStore& store) {
    store.SetWriteObserver([](std::string_view key, const engine::SettingValue& value) {
        nlohmann::ordered_json fields;
        fields["key"] = key;
        // Visiting the variant stores the type it holds, not a text form of it.
        std::visit([&](const auto& v) { fields["value"] = v; }, value);
        engine::EventTrace::Write("store", fields);
    });
}

}  // namespace app
