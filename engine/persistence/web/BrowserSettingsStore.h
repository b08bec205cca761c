#pragma once
// The settings store in a browser: the page's localStorage, kept across reloads and visits, under
// keys prefixed "duvevidi:" (other pages of the same site keep theirs). Each set is written when
// the call returns.
#include <memory>

#include "engine/persistence/TextSettingsStore.h"

namespace engine {

class BrowserSettingsStore : public TextSettingsStore {
public:
    static constexpr const char* kPrefix = "duvevidi:";

    // Null (logged) when the page may not use its storage (turned off, or refused by the browser).
    static std::unique_ptr<BrowserSettingsStore> Open();

protected:
    std::optional<std::string> ReadText(const std::string& key) const override;
    bool WriteText(const std::string& key, const std::string& text) override;
    bool RemoveText(const std::string& key) override;
    std::vector<std::string> TextKeys() const override;

private:
    BrowserSettingsStore() : TextSettingsStore(kPrefix) {}
};

}  // namespace engine
