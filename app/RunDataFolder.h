#pragma once
// The data folder a headless run keeps its save in. A recorded or replayed run starts from an
// empty one, so a replay meets the save its recording met: the --data-dir given (it must be
// empty or not exist yet) or a new temporary folder, removed when the run ends.
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace app {

class RunDataFolder {
public:
    // Nothing, with `error` naming the folder, when the run cannot have the folder it needs.
    static std::optional<RunDataFolder> Prepare(const AppOptions& options, std::string& error);

    RunDataFolder(RunDataFolder&& other) noexcept;
    RunDataFolder& operator=(RunDataFolder&&) = delete;
    RunDataFolder(const RunDataFolder&) = delete;
    ~RunDataFolder();

    // The folder to pass as the session's data folder.
    const std::optional<std::filesystem::path>& path() const { return path_; }

private:
    RunDataFolder(std::optional<std::filesystem::path> path, bool temporary)
        : path_(std::move(path)), temporary_(temporary) {}

    std::optional<std::filesystem::path> path_;
    bool temporary_ = false;
};

}  // namespace app
