/*
 * Creates a uniquely named folder with mkdtemp and ties its removal to the lifetime of the object
 * that holds its path. An empty path marks an object that owns no folder.
 */
#include "app/report/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

namespace app {

std::optional<ScratchFolder> ScratchFolder::Make(std::string& error) {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temp folder: " + ec.message();
        return std::nullopt;
    }
    std::string pattern = (base / "duvevidi-play-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards `pattern`
    // holds the real name.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return ScratchFolder(pattern);
}

// A moved-from path may keep its text, so clearing it stops the old object's destructor from
// deleting the folder that the new one owns.
ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
