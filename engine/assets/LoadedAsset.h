#pragma once
// One asset file once loaded: its main object, its objects by local id, what it owns.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct LoadedAsset {
    std::string path;
    Object* main = nullptr;
    GameObject* root = nullptr;                    // a template's root, in the templates scene
    std::vector<GameObject*> roots;                // a scene file's roots
    std::unordered_map<std::string, Object*> ids;  // local id → object
    std::vector<std::unique_ptr<Object>> owned;    // configuration assets, inline ones included
};

}  // namespace engine
