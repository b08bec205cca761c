/*
 * Checks that the journal's folder can be made and writes typed events into it.
 * CheckAndFixDependencies wraps the check in a delayed job that reports through a callback, and
 * LogEvent appends one JSON line to a shared journal. LogEvent does not look at the check's
 * outcome, so holding back early events is up to the caller.
 */
#include "game/services/analytics/sdk/EventLogService.h"

#include "engine/persistence/UserOnlyFiles.h"
#include "game/services/analytics/sdk/AnalyticsJournal.h"

namespace Plenko::Analytics {
namespace {

// An empty error text means success. The folder name has to match the one in
// AnalyticsJournal::Folder, or the check would test a different folder from the one written to.
DependencyStatus Check(const std::optional<std::filesystem::path>& dataFolder) {
    if (!dataFolder) return DependencyStatus::NoDataFolder;
    return engine::MakeUserOnlyFolders(*dataFolder / "analytics").empty() ? DependencyStatus::Available
                                                                            : DependencyStatus::FolderNotWritable;
}

AnalyticsJournal& Journal() {
    static AnalyticsJournal journal("event-log.jsonl");
    return journal;
}

// The key beside the name tells the type: level_num with 3 becomes {"name":"level_num","int":3}.
nlohmann::ordered_json Typed(const EventLogParameter& parameter) {
    nlohmann::ordered_json out{{"name", parameter.name}};
    std::visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) out["string"] = v;
        else if constexpr (std::is_same_v<V, std::int64_t>) out["int"] = v;
        else out["double"] = v;
    }, parameter.value);
    return out;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::NoDataFolder: return "NoDataFolder";
        case DependencyStatus::FolderNotWritable: return "FolderNotWritable";
    }
    return "Unknown";
}

engine::DelayedJob EventLogService::CheckAndFixDependencies(std::optional<std::filesystem::path> dataFolder,
                                                            std::chrono::milliseconds delay,
                                                            std::function<void(DependencyStatus)> done) {
    // Both captures are moved into the job, so it does not depend on the caller's locals.
    return engine::DelayedJob(delay, [dataFolder = std::move(dataFolder), done = std::move(done)] { done(Check(dataFolder)); });
}

void EventLogService::LogEvent(const std::string& name, const std::vector<EventLogParameter>& parameters) {
    nlohmann::ordered_json line{{"event", name}};
    // An event without parameters gets no "params" key at all, not an empty array.
    if (!parameters.empty()) {
        nlohmann::ordered_json typed = nlohmann::ordered_json::array();
        for (const EventLogParameter& p : parameters) typed.push_back(Typed(p));
        line["params"] = std::move(typed);
    }
    Journal().Append(line);
}

}  // namespace Plenko::Analytics
