/*
 * Writes each event as one line of JSON, opening and closing the journal every time. The steps of
 * an append share one error text: the first failure skips the rest and is what gets logged.
 */
#include "game/services/analytics/sdk/AnalyticsJournal.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/diagnostics/JsonOutput.h"
#include "engine/persistence/Prefs.h"
#include "engine/persistence/UserOnlyFiles.h"

namespace Plenko::Analytics {

std::optional<std::filesystem::path> AnalyticsJournal::Folder() {
    const auto& directory = engine::Prefs::Directory();
    if (!directory) return std::nullopt;
    return directory->Path() / "analytics";
}

namespace {

// A journal grows by some 6.6 KB a level; past this size it becomes <file>.1 (replacing the one
// before) and a new one starts, so a provider keeps at most its last 1 MiB of events.
constexpr std::uintmax_t kJournalBytes = 512 * 1024;

// Returns an empty text when nothing needs doing or the rename worked. A size that cannot be read,
// as for a journal not yet begun, counts as nothing to rotate. At 524,000 bytes, a 288-byte line
// still fits the 524,288 limit; a 289-byte one rotates first.
std::string MakeRoom(const std::filesystem::path& file, std::size_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size + adding <= kJournalBytes) return {};
    std::filesystem::rename(file, file.string() + ".1", error);
    return error ? "cannot rotate " + file.string() + ": " + error.message() : "";
}

}  // namespace

void AnalyticsJournal::Append(const nlohmann::ordered_json& line) {
    const auto folder = Folder();
    if (!folder) return;
    const std::filesystem::path file = *folder / fileName_;
    bool replaced = false;
    const std::string text = engine::JsonForOutput(line, replaced) + '\n';
    if (replaced && !warnedText_)
        engine::Log::Warning("analytics journal ", fileName_, ": an event held text that is not UTF-8; the journal shows U+FFFD ",
                             "for its bad bytes");
    warnedText_ = warnedText_ || replaced;
    std::string error = engine::MakeUserOnlyFolders(*folder);
    if (error.empty()) error = MakeRoom(file, text.size());
    // After the rotation, so that a fresh journal is also created for the user only, not by the
    // stream below.
    if (error.empty()) error = engine::CreateUserOnlyFile(file);
    if (error.empty()) {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << text;
        // Closed before the test, so a failure while flushing is noticed too.
        out.close();
        if (out) return;
        error = "cannot append to " + file.string();
    }
    if (!warned_) engine::Log::Warning("analytics journal ", fileName_, ": ", error, "; its events are not kept");
    // Silences later warnings only; each append still tries to write.
    warned_ = true;
}

}  // namespace Plenko::Analytics
