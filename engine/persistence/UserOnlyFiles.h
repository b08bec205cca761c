#pragma once
// Files and folders that only the player's own account may read: folders 0700, files 0600.
// Each function returns an error text naming the path, or an empty text when it succeeded.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Makes the folder and any missing parents; folders that already exist are left as they are.
std::string MakeUserOnlyFolders(const std::filesystem::path& folder);

// Makes an empty file if none exists yet (an existing file is left untouched).
std::string CreateUserOnlyFile(const std::filesystem::path& file);

// Writes the whole text to a temporary file beside `file`, syncs it and renames it over `file`,
// so a reader sees either the old content or all of the new.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
