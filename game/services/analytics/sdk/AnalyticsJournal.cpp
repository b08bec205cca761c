/*
 * Appends JSON records to a file in the analytics folder and turns a failure into a warning, so
 * callers need no error handling.
 */
#include "game/services/analytics/sdk/AnalyticsJournal.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/persistence/Prefs.h"
#include "engine/persistence/UserOnlyFiles.h"

namespace Plenko::Analytics {

std::optional<std::filesystem::path> AnalyticsJournal::Folder() {
    const auto& directory = engine::Prefs::Directory();
    if (!directory) return std::nullopt;
    return directory->Path() / "analytics";
}

void AnalyticsJournal::Append(const nlohmann::ordered_json& line) {
    const auto folder = Folder();
    if (!folder) return;
    const std::filesystem::path file = *folder / fileName_;
    // Each step runs only while the error text is empty. The file is created before the stream
    // opens it, because ofstream would make a missing file with default permissions.
    std::string error = engine::MakeUserOnlyFolders(*folder);
    if (error.empty()) error = engine::CreateUserOnlyFile(file);
    if (error.empty()) {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << line.dump() << '\n';
        if (out) return;
        error = "cannot append to " + file.string();
    }
    if (!warned_) engine::Log::Warning("analytics journal ", fileName_, ": ", error, "; its events are not kept");
    warned_ = true;
}

}  // namespace Plenko::Analytics
