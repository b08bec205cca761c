#include "game/core/persistence/StoredRecords.h"

#include "engine/core/Log.h"
#include "engine/persistence/UtcTimestamp.h"

namespace Duvevidi {
namespace {

constexpr const char* kSideFolder = "unreadable";

}  // namespace

void StoredRecords::WarnUnreadable(std::string_view key, const std::string& error) {
    engine::Log::Warning("saved data \"", key, "\" cannot be read (", error, "); using the default until it is saved again");
}

std::string StoredRecords::TextOf(const engine::SettingValue& stored) {
    if (const int* number = std::get_if<int>(&stored)) return std::to_string(*number);
    return std::get<std::string>(stored);
}

void StoredRecords::KeepAside(std::string_view key, const std::string& text) {
    const std::string name = std::string(key) + "-" + engine::UtcTimestamp() + ".txt";
    const auto& directory = engine::Prefs::Directory();
    if (directory && directory->WriteSideFile(kSideFolder, name, text)) {
        engine::Log::Info("saved data \"", key, "\": the unreadable text is kept in ", kSideFolder, "/", name);
        return;
    }
    // With nowhere to put it, the log is the last place the old text survives.
    engine::Log::Error("saved data \"", key, "\": could not keep the unreadable text in ", kSideFolder, "/", name,
                       "; it is replaced now and was: ", text);
}

}  // namespace Duvevidi
