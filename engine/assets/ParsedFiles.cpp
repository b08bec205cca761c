/*
 * Reads JSON files and keeps the parsed documents in one map shared by the whole process. Read
 * takes the file's stamp, returns the kept document when the stamp matches, and otherwise parses
 * the file and replaces the entry. Ownership is shared, so a document a caller still holds
 * outlives its removal from the map.
 */
#include "engine/assets/ParsedFiles.h"

#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/JsonLimits.h"
#include "engine/core/PlainJson.h"

namespace engine {
namespace {

// Reuse needs both members equal, so a file replaced by an older one of the same size is still
// parsed again.
struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const nlohmann::json> document;
};

// By the path's text: comparing paths part by part was a fair share of every look-up.
std::map<std::string, Kept, std::less<>>& Documents() {
    static std::map<std::string, Kept, std::less<>> documents;
    return documents;
}

bool StampOf(const std::filesystem::path& file, Stamp& out) {
    std::error_code error;
    out.size = std::filesystem::file_size(file, error);
    if (error) return false;
    out.written = std::filesystem::last_write_time(file, error);
    return !error;
}

// Opening at the end makes tellg() give the size, and -1 stands for a failed open. An empty file
// has size 0 and succeeds with empty text, leaving the verdict to Parse.
bool ReadWhole(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) return false;
    text.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(text.data(), size));
}

std::shared_ptr<const nlohmann::json> Parse(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadWhole(file, text)) {
        error = "the file is missing or cannot be read";
        return nullptr;
    }
    if (auto plain = ParsePlainJson(text, kMaxJsonNesting)) return std::make_shared<const nlohmann::json>(std::move(*plain));
    // Whatever the fast reader leaves, errors included, is the general parser's to read or report.
    if (NestsDeeperThan(text)) {
        error = "not a valid asset: nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return nullptr;
    }
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {  // syntax errors, and numbers beyond a double
        error = std::string("not valid JSON: ") + e.what();
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const nlohmann::json> ParsedFiles::Read(const std::filesystem::path& file, std::string& error) {
    auto& documents = Documents();
    Stamp stamp;
    const std::string& key = file.native();
    // The stamp is taken before the parse. If a write in between changes the size or time, the
    // entry holds the older stamp and the next Read parses again.
    if (!StampOf(file, stamp)) {
        documents.erase(key);
        error = "the file is missing or cannot be read";
        return nullptr;
    }
    if (auto it = documents.find(key); it != documents.end() && it->second.stamp == stamp) return it->second.document;
    auto document = Parse(file, error);
    // Failures are not kept: the old document goes too, and the next Read tries the file again.
    if (document) documents[key] = {stamp, document};
    else documents.erase(key);
    return document;
}

void ParsedFiles::Clear() { Documents().clear(); }

}  // namespace engine
