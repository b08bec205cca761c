#pragma once
// The first app-analytics service, kept locally: events with typed parameters (text, integer,
// floating) in analytics/event-log.jsonl. Before use it checks, off the frame, that it can keep
// its journal.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/DelayedJob.h"

namespace Plenko::Analytics {

enum class DependencyStatus { Available, NoDataFolder, FolderNotWritable };
const char* DependencyStatusName(DependencyStatus status);

struct EventLogParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class EventLogService {
public:
    // After `delay`, checks (making it when missing) the journal's folder inside `dataFolder`,
    // then calls `done` with the outcome off the frame (a worker thread on the desktop).
    // Destroying the returned job cancels a check that is still waiting.
    static engine::DelayedJob CheckAndFixDependencies(std::optional<std::filesystem::path> dataFolder,
                                                      std::chrono::milliseconds delay,
                                                      std::function<void(DependencyStatus)> done);
    static void LogEvent(const std::string& name, const std::vector<EventLogParameter>& parameters = {});
};

}  // namespace Plenko::Analytics
