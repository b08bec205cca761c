#include "app/TraceOutput.h"

#include <variant>

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"
#include "engine/persistence/SettingsStore.h"

namespace app {

TraceOutput::~TraceOutput() {
    engine::EventTrace::SetSink(nullptr);
    engine::Log::SetSink(nullptr);
    if (file_ && ownsFile_) std::fclose(file_);
    else if (file_) std::fflush(file_);
}

bool TraceOutput::Open(const std::string& target) {
    if (target == "-") {
        file_ = stdout;
    } else {
        file_ = std::fopen(target.c_str(), "w");
        if (!file_) {
            engine::Log::Error("the trace file '", target, "' cannot be written");
            return false;
        }
        ownsFile_ = true;
    }
    engine::EventTrace::SetSink([f = file_](const std::string& line) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
    });
    // Warnings are part of what happened; the line still goes to the usual log output too.
    auto previous = engine::Log::SetSink(nullptr);
    engine::Log::SetSink([previous](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) engine::EventTrace::Write("warning", {{"text", text}});
        previous(level, text);
    });
    return true;
}

void TraceOutput::TraceStore(engine::SettingsStore& store) {
    store.SetWriteObserver([](std::string_view key, const engine::SettingValue& value) {
        nlohmann::ordered_json fields;
        fields["key"] = key;
        std::visit([&](const auto& v) { fields["value"] = v; }, value);
        engine::EventTrace::Write("store", fields);
    });
}

}  // namespace app
