/*
 * Holds the process-wide choice of settings store and data folder, built on first use; an
 * installed store takes precedence over the memory one.
 */
#include "engine/persistence/Prefs.h"

#include <memory>

#include "engine/persistence/MemorySettingsStore.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<MemorySettingsStore> fallback = std::make_unique<MemorySettingsStore>();
    SettingsStore* current = nullptr;
    std::optional<DataDirectory> directory;
};
State& Instance() {
    static State s;
    return s;
}
}  // namespace

SettingsStore& Prefs::Store() {
    auto& s = Instance();
    return s.current ? *s.current : *s.fallback;
}

void Prefs::Use(SettingsStore* store) {
    auto& s = Instance();
    s.current = store;
    // Values set in the old memory store are dropped here, and references to it obtained from
    // Store() become invalid.
    if (!store) s.fallback = std::make_unique<MemorySettingsStore>();
}

const std::optional<DataDirectory>& Prefs::Directory() { return Instance().directory; }
void Prefs::UseDirectory(std::optional<DataDirectory> directory) { Instance().directory = std::move(directory); }

}  // namespace engine
