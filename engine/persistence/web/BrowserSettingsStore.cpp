/*
 * Keeps settings text in the page's localStorage through small JavaScript functions that work
 * directly on the module's heap. A read takes two calls: the length call encodes the text and
 * parks it on Module, then the copy call moves it into a C++ string sized in between, so no other
 * read may start between the two. Writes and removals finish in one call and turn a JavaScript
 * exception into 0, which callers see as false.
 */
#include "engine/persistence/web/BrowserSettingsStore.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

// Bytes cross as (pointer, length) both ways so no NUL inside a key or value cuts it short; text
// that is not UTF-8 is refused (fatal decoding) rather than stored altered.
EM_JS(int, duvevidi_storage_usable, (), {
    try {
        // A browser may throw on touching localStorage at all or only on writing, so a real write
        // is tried and then removed again.
        const probe = "duvevidi:?probe";
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Returns the size in UTF-8 bytes, not characters, or -1 for an absent key. A stored empty text
// gives 0, so it stays distinct from a missing one.
EM_JS(int, duvevidi_storage_length, (const char* key, int keyLength, int listKeys), {
    let text;
    if (listKeys) {
        const keys = [];
        for (let i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
        text = JSON.stringify(keys);
    } else {
        text = localStorage.getItem(new TextDecoder().decode(HEAPU8.subarray(key, key + keyLength)));
        if (text === null) return -1;
    }
    Module.duvevidiStorageText = new TextEncoder().encode(text);
    return Module.duvevidiStorageText.length;
});

// Writes all the parked bytes whatever room there is, so out must hold at least the length just
// returned.
EM_JS(void, duvevidi_storage_copy, (char* out), {
    HEAPU8.set(Module.duvevidiStorageText, out);
    Module.duvevidiStorageText = null;
});

EM_JS(int, duvevidi_storage_write, (const char* key, int keyLength, const char* text, int textLength), {
    try {
        // A fatal decoder throws on malformed UTF-8 and setItem throws when the quota is used up;
        // either way the result is 0 and the old value stays.
        const decoder = new TextDecoder("utf-8", {fatal : true});
        localStorage.setItem(decoder.decode(HEAPU8.subarray(key, key + keyLength)),
                             decoder.decode(HEAPU8.subarray(text, text + textLength)));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, duvevidi_storage_remove, (const char* key, int keyLength), {
    try {
        localStorage.removeItem(new TextDecoder("utf-8", {fatal : true}).decode(HEAPU8.subarray(key, key + keyLength)));
        return 1;
    } catch (e) {
        return 0;
    }
});

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The text the last length call prepared, or nothing for an absent key.
std::optional<std::string> Fetch(const std::string& key, bool listKeys) {
    const int length = duvevidi_storage_length(key.data(), Length(key), listKeys ? 1 : 0);
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    duvevidi_storage_copy(text.data());
    return text;
}

}  // namespace

namespace engine {

std::unique_ptr<BrowserSettingsStore> BrowserSettingsStore::Open() {
    if (!duvevidi_storage_usable()) {
        Log::Error("settings: the browser refuses this page its local storage, so progress cannot be kept");
        return nullptr;
    }
    return std::unique_ptr<BrowserSettingsStore>(new BrowserSettingsStore());
}

std::optional<std::string> BrowserSettingsStore::ReadText(const std::string& key) const { return Fetch(key, false); }

bool BrowserSettingsStore::WriteText(const std::string& key, const std::string& text) {
    return duvevidi_storage_write(key.data(), Length(key), text.data(), Length(text)) == 1;
}

bool BrowserSettingsStore::RemoveText(const std::string& key) {
    return duvevidi_storage_remove(key.data(), Length(key)) == 1;
}

std::vector<std::string> BrowserSettingsStore::TextKeys() const {
    // Parsing without exceptions yields a discarded value on bad JSON, which is not an array and
    // so gives an empty list. The keys are those of the whole origin, not filtered by prefix here.
    const auto json = nlohmann::json::parse(Fetch({}, true).value_or("[]"), nullptr, false);
    std::vector<std::string> keys;
    if (!json.is_array()) return keys;
    for (const auto& key : json)
        if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

}  // namespace engine
