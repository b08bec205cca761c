#pragma once
// A player's save for one test: an empty memory store and a throw-away data folder, both
// installed as the game's own while the object lives.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "support/TempFolder.h"

namespace Duvevidi::testing {

class TempSave {
public:
    explicit TempSave(bool withFolder = true) {
        engine::Prefs::Use(&store);
        if (withFolder) engine::Prefs::UseDirectory(engine::DataDirectory::Resolve(folder.Path()));
    }
    ~TempSave() {
        engine::Prefs::Use(nullptr);
        engine::Prefs::UseDirectory(std::nullopt);
    }
    TempSave(const TempSave&) = delete;
    TempSave& operator=(const TempSave&) = delete;

    // The files kept aside in the data folder, by name, with their contents.
    std::map<std::string, std::string> SideFiles() const {
        std::map<std::string, std::string> files;
        const auto side = folder.Path() / "unreadable";
        if (!std::filesystem::exists(side)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(side)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }

    engine::MemorySettingsStore store;
    engine::testing::TempFolder folder;
};

}  // namespace Duvevidi::testing
