/*
 * Turns typed settings into tagged text and back, for storage that knows only strings. Store
 * encodes and Find decodes, both under the prefixed key, while the derived class does the actual
 * reading and writing. AllKeys strips the prefix again, so callers see the same keys they stored.
 */
#include "engine/persistence/TextSettingsStore.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kInt = "int:";
constexpr std::string_view kString = "string:";
}  // namespace

// The int 42 becomes "int:42" and the text "42" becomes "string:42", so the two stay distinct.
std::string EncodeSetting(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::string(kInt) + std::to_string(*number);
    return std::string(kString) + std::get<std::string>(value);
}

std::optional<SettingValue> DecodeSetting(std::string_view text) {
    // Only the first tag counts: "string:int:5" gives the text "int:5", and "string:" alone gives
    // an empty text.
    if (text.starts_with(kString)) return SettingValue(std::string(text.substr(kString.size())));
    if (!text.starts_with(kInt)) return std::nullopt;
    const std::string_view digits = text.substr(kInt.size());
    int number = 0;
    // "int:-7" gives -7; "int:12x" stops before the x and "int:2147483648" reports a range error,
    // so both are refused below.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be one 32-bit decimal: no blanks, no tail, no overflow.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return SettingValue(number);
}

std::optional<SettingValue> TextSettingsStore::Find(std::string_view key) const {
    const auto text = ReadText(Full(key));
    if (!text) return std::nullopt;
    auto value = DecodeSetting(*text);
    // The stored text is not removed here, so a later read warns again until the key is
    // overwritten or deleted.
    if (!value) Log::Warning("settings: \"", key, "\" holds \"", *text, "\", which is not a stored value; read as absent");
    return value;
}

bool TextSettingsStore::Store(std::string_view key, const SettingValue& value) { return WriteText(Full(key), EncodeSetting(value)); }

bool TextSettingsStore::Erase(std::string_view key) { return RemoveText(Full(key)); }

std::string TextSettingsStore::LastWriteError() const { return "the browser's storage is full or turned off"; }

std::vector<std::string> TextSettingsStore::AllKeys() const {
    std::vector<std::string> keys;
    for (const auto& full : TextKeys())
        if (full.starts_with(prefix_)) keys.push_back(full.substr(prefix_.size()));
    return keys;
}

}  // namespace engine
