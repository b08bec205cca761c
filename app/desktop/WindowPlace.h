#pragma once
// Where the window was and how big, kept between runs in window.json in the data folder (a file
// of its own: the settings store's keys are the game's). A file that is missing, unreadable or
// out of range gives way to the default size, centred, with a warning for a bad file.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;   // points, the windowed size (kept while full screen)
    int height = 0;
    bool fullScreen = false;

    bool operator==(const WindowPlace&) const = default;
};

inline constexpr const char* kWindowPlaceFile = "window.json";

// Nothing, with `error` naming the field, when the text is not a window place.
std::optional<WindowPlace> ParseWindowPlace(const std::string& text, std::string& error);
std::string WindowPlaceText(const WindowPlace& place);

// The place kept in `folder`, if there is a good one.
std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& folder);
// False, with a warning, when it cannot be written.
bool SaveWindowPlace(const std::filesystem::path& folder, const WindowPlace& place);

}  // namespace app
