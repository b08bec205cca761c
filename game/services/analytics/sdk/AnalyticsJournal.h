#pragma once
// Where the local analytics services keep what they receive: one JSON object per line in
// analytics/<file> of the player's data folder, readable by the player's account only. A journal
// past 512 KiB is renamed <file>.1 and a new one begun, so each keeps about its last 1 MiB.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Plenko::Analytics {

class AnalyticsJournal {
public:
    explicit AnalyticsJournal(std::string fileName) : fileName_(std::move(fileName)) {}

    // The journals' folder in the data folder; none when the game has no data folder.
    static std::optional<std::filesystem::path> Folder();
    // Appends one line. Without a data folder nothing is kept; a failed write is logged once.
    void Append(const nlohmann::ordered_json& line);

private:
    std::string fileName_;
    bool warned_ = false;
    bool warnedText_ = false;
};

}  // namespace Plenko::Analytics
