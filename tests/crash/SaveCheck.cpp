// Opens a player's save the way the game does and checks that everything in it reads back in
// its exact stored form. Prints one JSON line {"coins": N or null, "keys": [...], "problems": [...]}
// and exits 0 when there are no problems, 1 when there are, 2 when the save cannot be opened.
//
//     save_check DATA_DIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/persistence/RecordJson.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "game/core/config/RunConfig.h"
#include "game/core/contracts/IRunnerManager.h"
#include "game/core/persistence/SimpleDataManager.h"
#include "game/core/persistence/UserIdentity.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/TutorialStateData.h"

namespace {

namespace fs = std::filesystem;
using Duvevidi::SimpleDataManager;
using Duvevidi::UserIdentity;
using Json = nlohmann::ordered_json;

class SaveCheck {
public:
    explicit SaveCheck(engine::SettingsStore& store) : store_(store) {}

    // A record text must read as its record and write back to the very same text.
    template <class R> void Record(const std::string& key, R& record) {
        const std::string text = store_.GetString(key);
        if (const auto read = engine::RecordJson::Read(text, record); !read) Problem(key + ": " + read.error);
        else if (engine::RecordJson::Write(record) != text) Problem(key + ": not in its record's exact form: " + text);
    }
    template <class R> void Record(const std::string& key) {
        R record{};
        Record(key, record);
    }

    int Int(const std::string& key) {
        // A value of another type reads as the default with a warning, which the log sink reports.
        return store_.GetInt(key);
    }

    void UserId(const std::string& key) {
        const std::string id = store_.GetString(key);
        bool digits = id.size() == 8;
        for (char c : id) digits = digits && c >= '0' && c <= '8';
        if (!digits) Problem(key + ": not eight digits 0 to 8: " + id);
    }

    void Problem(std::string text) { problems_.push_back(std::move(text)); }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    engine::SettingsStore& store_;
    std::vector<std::string> problems_;
};

// Damaged databases moved aside and unreadable records kept aside show that a save went bad.
void CheckNothingKeptAside(const fs::path& folder, SaveCheck& check) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos || name == "unreadable") check.Problem("kept aside: " + name);
    }
}

Json CheckStore(engine::SettingsStore& store, SaveCheck& check) {
    Json coins = nullptr, level = nullptr;
    Json keys = Json::array();
    for (const std::string& key : store.Keys()) {
        keys.push_back(key);
        if (key == SimpleDataManager::PlayerDataKey) {
            Duvevidi::PlayerData player;
            check.Record(key, player);
            coins = player.coins;
        }
        else if (key == SimpleDataManager::StoreDataKey) check.Record<Duvevidi::StoreData>(key);
        else if (key == SimpleDataManager::TutorialStateKey) check.Record<Plenko::Tutorials::TutorialStateData>(key);
        else if (key == SimpleDataManager::SettingsKey) check.Record<Duvevidi::SettingsData>(key);
        else if (key == UserIdentity::UserCreatedKey) check.Record<Duvevidi::TimeSpanData>(key);
        else if (key == UserIdentity::UserIdKey) check.UserId(key);
        else if (key == Duvevidi::RunConfig::kLevelKey) level = check.Int(key);
        else if (key == Duvevidi::Runner::IRunnerManager::kPassedLevelsCountKey) check.Int(key);
        else check.Problem("a key the game does not write: " + key);
    }
    return {{"coins", coins}, {"level", level}, {"keys", keys}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: save_check DATA_DIR\n", stderr);
        return 2;
    }
    const fs::path folder = argv[1];
    std::vector<std::string> logged;  // every warning or error of the store and the readers
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Warning) logged.emplace_back(text);
    });
    auto store = engine::SqliteSettingsStore::Open(folder);
    if (!store) {
        std::printf("%s\n", Json{{"coins", nullptr}, {"keys", Json::array()}, {"problems", logged}}.dump().c_str());
        return 2;
    }
    SaveCheck check(*store);
    Json report = CheckStore(*store, check);
    CheckNothingKeptAside(folder, check);
    for (std::string& line : logged) check.Problem("logged: " + line);
    report["problems"] = check.Problems();
    std::printf("%s\n", report.dump().c_str());
    return check.Problems().empty() ? 0 : 1;
}
