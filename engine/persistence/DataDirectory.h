#pragma once
// The folder that holds what the game keeps for one player on this machine.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataDirectory {
public:
    // `override` (from --data-dir) if given, else $XDG_DATA_HOME/duvevidi, else
    // ~/.local/share/duvevidi. Missing folders are made user-only. Empty when no folder can be
    // named or made (the reason is logged).
    static std::optional<DataDirectory> Resolve(const std::optional<std::filesystem::path>& override);

    const std::filesystem::path& Path() const { return root_; }

    // Writes <root>/<subfolder>/<name> user-only and atomically; used to keep unreadable records
    // aside. Both parts must be single plain names (no separators, no "." or ".."), so a name
    // built from stored data can never reach outside the folder. False on failure (logged).
    bool WriteSideFile(std::string_view subfolder, std::string_view name, std::string_view text) const;

private:
    explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path root_;
};

}  // namespace engine
