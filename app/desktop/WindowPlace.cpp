/*
 * Converts a window's place to JSON text and back, and keeps that text in a file. Reading is
 * strict: the four numbers must be present, whole and in range, or the entire place is dropped
 * instead of being patched with defaults. Problems travel up as an error string, which loading and
 * saving turn into a warning.
 */
#include "app/desktop/WindowPlace.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/persistence/UserOnlyFiles.h"

namespace app {
namespace {

using Json = nlohmann::json;

constexpr int kSmallest = 120;     // points: a window still usable
constexpr int kLargest = 16384;    // points: larger than any display
constexpr int kFarthest = 100000;  // points from the desktop's origin

// Leaves out untouched on failure. A number written as 800.0 is refused too, since the parser
// makes it a float.
bool ReadInt(const Json& json, const char* field, int lowest, int highest, int& out, std::string& error) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_number_integer()) {
        error = std::string("'") + field + "' is missing or not a whole number";
        return false;
    }
    // Read as long long so that the range check comes before the narrowing: 5000000000 is reported
    // as out of range instead of being cut down to an int.
    const auto value = it->get<long long>();
    if (value < lowest || value > highest) {
        error = std::string("'") + field + "' is " + std::to_string(value) + ", outside " + std::to_string(lowest) +
                ".." + std::to_string(highest);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(const std::string& text, std::string& error) {
    // With exceptions off, bad text yields a discarded value, which is not an object, so the check
    // below covers syntax errors as well as valid JSON of another kind, such as an array.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    WindowPlace place;
    // Evaluation stops at the first bad field, so error names that one.
    if (!ReadInt(json, "x", -kFarthest, kFarthest, place.x, error) || !ReadInt(json, "y", -kFarthest, kFarthest, place.y, error) ||
        !ReadInt(json, "width", kSmallest, kLargest, place.width, error) ||
        !ReadInt(json, "height", kSmallest, kLargest, place.height, error))
        return std::nullopt;
    // Optional, unlike the numbers: absent means windowed, while a value of another type rejects
    // the whole place.
    const auto full = json.find("fullScreen");
    if (full != json.end() && !full->is_boolean()) {
        error = "'fullScreen' is not true or false";
        return std::nullopt;
    }
    place.fullScreen = full != json.end() && full->get<bool>();
    return place;
}

std::string WindowPlaceText(const WindowPlace& place) {
    const Json json = {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height},
                       {"fullScreen", place.fullScreen}};
    return json.dump(2) + "\n";
}

std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kWindowPlaceFile;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, as on a first run, gives no warning.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto place = ParseWindowPlace(text.str(), error);
    if (!place) engine::Log::Warning("window: ", file.string(), " is ignored: ", error);
    return place;
}

bool SaveWindowPlace(const std::filesystem::path& folder, const WindowPlace& place) {
    const std::filesystem::path file = folder / kWindowPlaceFile;
    // An empty string from the writer means success.
    const std::string error = engine::WriteFileAtomically(file, WindowPlaceText(place));
    if (!error.empty()) engine::Log::Warning("window: its place is not kept: ", error);
    return error.empty();
}

}  // namespace app
