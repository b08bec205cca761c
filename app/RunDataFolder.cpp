/*
 * Chooses the folder for a run's save and deletes it afterwards if it was made here. Prepare gives
 * a plain run the usual or named folder; a recorded or replayed run gets the named folder once it
 * passes the emptiness check, or else a new temporary one. The object must outlive whatever keeps
 * the save open, since its destructor removes a temporary folder.
 */
#include "app/RunDataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/persistence/DataDirectory.h"

namespace app {
namespace {

bool IsEmptyOrAbsent(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return true;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return false;
    }
    // A folder that can't be opened gives an end iterator and so looks empty here; the ec test
    // below tells the two apart.
    if (std::filesystem::directory_iterator(folder, ec) != std::filesystem::directory_iterator()) {
        error = "a recorded or replayed run starts from an empty data folder; " + folder.string() + " is not empty";
        return false;
    }
    if (ec) error = folder.string() + " cannot be read: " + ec.message();
    return !ec;
}

std::optional<std::filesystem::path> MakeTemporaryFolder(std::string& error) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "duvevidi-run-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern is the folder's real path afterwards.
    if (!ec && mkdtemp(pattern.data())) return std::filesystem::path(pattern);
    error = "no temporary data folder can be made in " + pattern;
    return std::nullopt;
}

}  // namespace

std::optional<RunDataFolder> RunDataFolder::Prepare(const AppOptions& options, std::string& error) {
    const bool fresh = !options.record.empty() || !options.replay.empty();
    if (!fresh) {
        // Named here rather than in the session, so the trace can leave the folder's name out.
        auto usual = engine::DataDirectory::Resolve(options.dataDir);
        // A folder that can't be resolved is no error here; the option is passed on as given.
        return RunDataFolder(usual ? std::optional(usual->Path()) : options.dataDir, false);
    }
    if (options.dataDir) {
        if (!IsEmptyOrAbsent(*options.dataDir, error)) return std::nullopt;
        return RunDataFolder(options.dataDir, false);
    }
    auto made = MakeTemporaryFolder(error);
    if (!made) return std::nullopt;
    return RunDataFolder(std::move(made), true);
}

RunDataFolder::RunDataFolder(RunDataFolder&& other) noexcept
    : path_(std::move(other.path_)), temporary_(other.temporary_) {
    // Otherwise the moved-from object would delete the folder that the new one now owns.
    other.temporary_ = false;
}

RunDataFolder::~RunDataFolder() {
    std::error_code ec;
    if (temporary_ && path_) std::filesystem::remove_all(*path_, ec);
}

}  // namespace app
