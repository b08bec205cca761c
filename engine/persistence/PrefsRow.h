#pragma once
// One row of the prefs table as it was found in a damaged file, kept in SQLite's own storage
// class so it can be written back exactly as it was.
#include <cstdint>
#include <string>

namespace engine {

struct PrefsRow {
    enum class Storage { Integer, Real, Text, Blob };

    std::string key;
    std::string type;
    Storage storage = Storage::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
};

}  // namespace engine
