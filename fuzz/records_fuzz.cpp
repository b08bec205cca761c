// Arbitrary text as every record the game stores. Reading never crashes, and a text that reads
// as a record writes back as one that reads to the very same record; the game's own path (the
// data manager over a settings store holding the text under each key, and the trace of it) must
// cope as well. scripts/fuzz allows inputs far past the nesting limit.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/persistence/RecordJson.h"
#include "engine/scene/Scene.h"
#include "game/core/persistence/SimpleDataManager.h"
#include "game/core/persistence/UserIdentity.h"

namespace {

using namespace Duvevidi;

template <class R> void CheckReadsBack(const std::string& text) {
    R record;
    if (!engine::RecordJson::Read(text, record)) return;
    const std::string written = engine::RecordJson::Write(record);
    R again;
    const engine::RecordReadResult reread = engine::RecordJson::Read(written, again);
    if (!reread || engine::RecordJson::Write(again) != written) {
        std::fprintf(stderr, "record read from the input does not read back: %s (%s)\n", written.c_str(),
                     reread.error.c_str());
        std::abort();
    }
}

SimpleDataManager& DataManager() {
    static engine::Scene scene;
    static SimpleDataManager* data = scene.CreateGameObject("data")->AddComponent<SimpleDataManager>();
    return *data;
}

void LoadAsSaved(const std::string& text) {
    engine::MemorySettingsStore store;
    for (const char* key : {SimpleDataManager::PlayerDataKey, SimpleDataManager::StoreDataKey,
                            SimpleDataManager::TutorialStateKey, SimpleDataManager::SettingsKey,
                            UserIdentity::UserIdKey, UserIdentity::UserCreatedKey})
        store.SetString(key, text);
    engine::Prefs::Use(&store);
    SimpleDataManager& data = DataManager();
    data.GetPlayerData();
    data.SaveStoreData(data.GetStoreData(nullptr));
    data.GetTutorialState();
    data.GetSettingsData();
    UserIdentity::GetUserCreated();
    // Stored text of any bytes reaches the trace as the game traces it (not UTF-8, say).
    engine::EventTrace::Write("store", {{"key", UserIdentity::UserIdKey}, {"value", UserIdentity::GetUserId()}});
    engine::Prefs::Use(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::EventTrace::SetSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckReadsBack<PlayerData>(text);
    CheckReadsBack<StoreData>(text);
    CheckReadsBack<Plenko::Tutorials::TutorialStateData>(text);
    CheckReadsBack<SettingsData>(text);
    CheckReadsBack<TimeSpanData>(text);
    LoadAsSaved(text);
    return 0;
}
