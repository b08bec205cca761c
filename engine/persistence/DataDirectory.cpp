/*
 * Settles which folder holds the player's data and writes extra files beneath it. Resolve picks
 * one candidate, has its folders made and only then builds a DataDirectory, so a failed setup
 * never yields an instance. Problems are logged here and reach the caller as an empty result or
 * false.
 */
#include "engine/persistence/DataDirectory.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/persistence/UserOnlyFiles.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "duvevidi";

// An unset, empty or relative value does not count (relative ones are invalid for XDG).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> DefaultRoot() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / kGameFolder;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / kGameFolder;
    return std::nullopt;
}

bool IsPlainName(std::string_view name) {
    // A zero byte is refused because system calls end a path there: "a\0b" would name the file
    // "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<DataDirectory> DataDirectory::Resolve(const std::optional<std::filesystem::path>& override) {
    const auto root = override ? override : DefaultRoot();
    // An override that is present but empty fails here; it does not fall back to the environment.
    if (!root || root->empty()) {
        Log::Error("data directory: none given with --data-dir, and neither XDG_DATA_HOME nor HOME is an absolute path");
        return std::nullopt;
    }
    if (auto error = MakeUserOnlyFolders(*root); !error.empty()) {
        Log::Error("data directory: ", error);
        return std::nullopt;
    }
    return DataDirectory(*root);
}

bool DataDirectory::WriteSideFile(std::string_view subfolder, std::string_view name, std::string_view text) const {
    if (!IsPlainName(subfolder) || !IsPlainName(name)) {
        Log::Error("data directory: refusing the side file \"", subfolder, "/", name, "\": not a plain folder and file name");
        return false;
    }
    const auto folder = root_ / subfolder;
    auto error = MakeUserOnlyFolders(folder);
    // The file needs its folder, so a failure to make the folder skips the write and is the error
    // logged.
    if (error.empty()) error = WriteFileAtomically(folder / name, text);
    if (!error.empty()) Log::Error("data directory: ", error);
    return error.empty();
}

}  // namespace engine
