#pragma once
// Which loaded asset files are still in use. A file is in use while something outside the loaded
// assets holds a reference to one of its objects (a live component's field, a Ref kept by game
// code), or while another file in use refers to it.
#include <unordered_set>
#include <vector>

#include "engine/assets/LoadedAsset.h"

namespace engine {

std::unordered_set<const LoadedAsset*> AssetsInUse(const std::vector<const LoadedAsset*>& assets);

}  // namespace engine
