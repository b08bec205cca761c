/*
 * Keeps loaded assets by path in one process-wide store and hands out pointers to their objects.
 * Load checks the path, returns a kept asset if there is one, and otherwise runs an AssetLoader,
 * which may call Load again for the files it refers to. Unloading asks AssetsInUse what to keep.
 * LoadScene uses the loader directly and moves the objects into a live scene, so scene files are
 * not stored.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetUsage.h"
#include "engine/assets/ParsedFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Store {
    std::filesystem::path root = DUVEVIDI_ASSETS_DIR;
    // The transparent comparators let find and count take a string_view without building a string.
    std::map<std::string, std::unique_ptr<LoadedAsset>, std::less<>> assets;
    std::set<std::string, std::less<>> loading;
    std::unique_ptr<Scene> templates;
};

Store& Instance() {
    static Store store;
    return store;
}

// IdsOf returns a reference, so the empty answer needs an object that outlives the call.
const std::unordered_map<std::string, Object*> kNoIds;

}  // namespace

void Resources::SetRoot(const std::filesystem::path& assetsFolder) { Instance().root = assetsFolder; }
const std::filesystem::path& Resources::Root() { return Instance().root; }

Scene& Resources::Templates() {
    auto& s = Instance();
    if (!s.templates) s.templates = std::make_unique<Scene>(Scene::Kind::Templates);
    return *s.templates;
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    for (char c : path) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '/' || c == ' ' || c == '.';
        if (!ok) return false;
    }
    // Checks the parts between slashes: "a/../b" splits into "a", ".." and "b" and is refused,
    // while "a..b" is one ordinary part. After the last part, start is size + 1 and the loop ends.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path Resources::FileOf(std::string_view path) {
    return Instance().root / (std::string(path) + ".json");
}

Object* Resources::Load(std::string_view path) {
    auto& s = Instance();
    if (!IsValidPath(path)) {
        Log::Error("Resources: '", path, "' is not a valid resource path");
        return nullptr;
    }
    if (auto it = s.assets.find(path); it != s.assets.end()) return it->second->main;
    if (s.loading.count(path)) {
        Log::Error("Resources: '", path, "' refers to itself through its references");
        return nullptr;
    }
    // Marked while its loader runs, so that a file which leads back to itself through other files
    // is refused above instead of recursing without end.
    s.loading.emplace(path);
    auto asset = AssetLoader(std::string(path)).Load();
    s.loading.erase(s.loading.find(path));
    if (!asset) return nullptr;
    if (!asset->main) {
        Log::Error("Resources: '", path, "' holds no template or asset");
        // A scene file's objects were built into the templates scene; nothing will hold them.
        for (GameObject* root : asset->roots) Templates().DestroyImmediate(root);
        return nullptr;
    }
    Object* main = asset->main;
    s.assets.emplace(std::string(path), std::move(asset));
    return main;
}

const std::unordered_map<std::string, Object*>& Resources::IdsOf(std::string_view path) {
    auto& s = Instance();
    auto it = s.assets.find(path);
    return it == s.assets.end() ? kNoIds : it->second->ids;
}

Object* Resources::Find(std::string_view path, std::string_view localId) {
    if (!Load(path)) return nullptr;
    const auto& ids = IdsOf(path);
    auto it = ids.find(std::string(localId));
    return it == ids.end() ? nullptr : it->second;
}

bool Resources::IsLoaded(std::string_view path) { return Instance().assets.count(path) > 0; }

void Resources::UnloadUnusedAssets() {
    auto& s = Instance();
    std::vector<const LoadedAsset*> loaded;
    for (const auto& [path, asset] : s.assets) loaded.push_back(asset.get());
    // Decided for all assets before any is freed, since freeing one changes the counts the answer
    // rests on.
    const auto inUse = AssetsInUse(loaded);
    for (auto it = s.assets.begin(); it != s.assets.end();) {
        if (inUse.count(it->second.get())) {
            ++it;
            continue;
        }
        Log::Debug("Resources: unloaded '", it->first, "'");
        // The tree belongs to the templates scene, so erasing the entry would not free it.
        if (it->second->root) Templates().DestroyImmediate(it->second->root);
        it = s.assets.erase(it);
    }
}

void Resources::Clear() {
    auto& s = Instance();
    for (auto& [path, asset] : s.assets)
        if (asset->root) Templates().DestroyImmediate(asset->root);
    s.assets.clear();
    ParsedFiles::Clear();
}

bool LoadScene(Scene& scene, std::string_view path) {
    if (!Resources::IsValidPath(path)) {
        Log::Error("LoadScene: '", path, "' is not a valid resource path");
        return false;
    }
    auto asset = AssetLoader(std::string(path)).Load();
    if (!asset) return false;
    // A template file can be loaded as a scene with a single root.
    if (asset->roots.empty() && asset->root) asset->roots.push_back(asset->root);
    for (GameObject* root : asset->roots) scene.Adopt(*root);
    // A separate loop, so that every root is in the scene before the first one is activated.
    for (GameObject* root : asset->roots) scene.RefreshActivation(*root);
    // Configuration assets written inline in the scene file live as long as the process.
    static std::vector<std::unique_ptr<LoadedAsset>> sceneAssets;
    // The live scene has the trees now; what is kept below is the rest of the asset.
    asset->roots.clear();
    asset->root = nullptr;
    sceneAssets.push_back(std::move(asset));
    return true;
}

}  // namespace engine
