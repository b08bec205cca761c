#pragma once
// The parsed JSON of asset files, kept after their objects are freed: a level's templates are
// let go between levels and read again for the next one, and parsing is most of a read. A kept
// document is used only while the file has the size and modification time it was read with.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ParsedFiles {
public:
    // The file's JSON document; null, with `error` saying why, when it cannot be read or parsed.
    static std::shared_ptr<const nlohmann::json> Read(const std::filesystem::path& file, std::string& error);
    // Forgets every kept document.
    static void Clear();
};

}  // namespace engine
