/*
 * Derives the assets folder from the path of the running executable, read through /proc/self/exe,
 * and offers it only when Scenes/Game.json is a regular file there.
 */
#include "app/InstalledAssets.h"

#include <system_error>

namespace app {

std::optional<std::filesystem::path> InstalledAssetsFor(const std::filesystem::path& program) {
    // A program at /usr/bin/game gives /usr, and so /usr/share/games/duvevidi.
    const std::filesystem::path folder = program.parent_path().parent_path() / kInstalledAssets;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / "Scenes" / "Game.json", ec)) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> InstalledAssets() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return InstalledAssetsFor(program);
}

}  // namespace app
