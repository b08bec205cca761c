#pragma once
// Where an installed game finds its assets: share/games/duvevidi beside the bin/ or games/
// folder the program runs from, so it runs from any folder and any prefix.
#include <filesystem>
#include <optional>

namespace app {

inline constexpr const char* kInstalledAssets = "share/games/duvevidi";

// The installed assets folder for a program at `program`, when it holds the game's scene.
std::optional<std::filesystem::path> InstalledAssetsFor(const std::filesystem::path& program);
// The same for the running program; nothing when it runs from a build folder.
std::optional<std::filesystem::path> InstalledAssets();

}  // namespace app
