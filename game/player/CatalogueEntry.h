#pragma once
// An entry of a store catalogue list by the index the store record keeps. The record is saved on
// the phone, so an index can be out of range (an old save, a shortened catalogue): that entry is
// reported and treated as missing instead of read past the list.
#include <cstddef>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

namespace Duvevidi::Player {

template <class Entry>
const Entry* CatalogueEntry(const engine::Asset& catalogue, const std::vector<Entry>& entries, int index,
                            const char* list) {
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) return &entries[static_cast<std::size_t>(index)];
    engine::Log::Error("store catalogue ", catalogue.path(), ": ", list, " has no entry ", index, " (", entries.size(),
                       " entries)");
    return nullptr;
}

}  // namespace Duvevidi::Player
