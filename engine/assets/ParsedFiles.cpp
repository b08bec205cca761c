#include "engine/assets/ParsedFiles.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/JsonLimits.h"

namespace engine {
namespace {

struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const nlohmann::json> document;
};

std::map<std::filesystem::path, Kept>& Documents() {
    static std::map<std::filesystem::path, Kept> documents;
    return documents;
}

bool StampOf(const std::filesystem::path& file, Stamp& out) {
    std::error_code error;
    out.size = std::filesystem::file_size(file, error);
    if (error) return false;
    out.written = std::filesystem::last_write_time(file, error);
    return !error;
}

std::shared_ptr<const nlohmann::json> Parse(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file is missing or cannot be read";
        return nullptr;
    }
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();  // the web toolchain's library has no stringstream::view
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
    if (!StampOf(file, stamp)) {
        documents.erase(file);
        error = "the file is missing or cannot be read";
        return nullptr;
    }
    if (auto it = documents.find(file); it != documents.end() && it->second.stamp == stamp) return it->second.document;
    auto document = Parse(file, error);
    if (document) documents[file] = {stamp, document};
    else documents.erase(file);
    return document;
}

void ParsedFiles::Clear() { Documents().clear(); }

}  // namespace engine
