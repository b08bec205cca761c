#pragma once
// The first app-analytics service, kept locally: events with typed parameters (text, integer,
// floating) in analytics/event-log.jsonl. Before use it checks, on a worker thread, that it can
// keep its journal.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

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
    // then calls `done` with the outcome on the worker thread. Destroying the returned thread
    // cancels a check that is still waiting.
    static std::jthread CheckAndFixDependencies(std::optional<std::filesystem::path> dataFolder,
                                                std::chrono::milliseconds delay,
                                                std::function<void(DependencyStatus)> done);
    static void LogEvent(const std::string& name, const std::vector<EventLogParameter>& parameters = {});
};

}  // namespace Plenko::Analytics
