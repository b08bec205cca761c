#pragma once
// Assets by resource path: "Game/ZorvoArena" is assets/Game/ZorvoArena.json. Templates (prefabs)
// are kept as inactive trees in a scene of their own; configuration assets as objects.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/reflect/RefAccept.h"

namespace engine {

class Scene;

class Resources {
public:
    static void SetRoot(const std::filesystem::path& assetsFolder);
    static const std::filesystem::path& Root();

    // The asset's main object (a template's root object, or the configuration asset), loaded once
    // and kept. Null, with an error naming the file and the field, when it cannot be loaded.
    static Object* Load(std::string_view path);
    template <class T> static T* Load(std::string_view path) {
        return static_cast<T*>(RefAccept<T>::Accept(Load(path)));
    }
    // An object inside a loaded asset by its local id.
    static Object* Find(std::string_view path, std::string_view localId);
    // Every local id of a loaded asset (empty when it is not loaded).
    static const std::unordered_map<std::string, Object*>& IdsOf(std::string_view path);

    // Frees, before it returns, the asset files that nothing alive refers to any more: a file stays
    // while a Ref to any of its objects is held (a live component's field, game code), or while
    // another file still in use refers to it. Loading a freed path again builds it anew from the
    // file (its parsed text is kept while the file is unchanged, see ParsedFiles).
    // Keep assets through Ref, never as raw pointers, across a call to this.
    static void UnloadUnusedAssets();
    // Forgets every asset (tests).
    static void Clear();
    static bool IsLoaded(std::string_view path);

    // Resource paths are relative and stay inside the assets folder.
    static bool IsValidPath(std::string_view path);
    static std::filesystem::path FileOf(std::string_view path);

    // Where templates live.
    static Scene& Templates();
};

// Loads a scene file ({"objects": [...]}) into a live scene: every active component gets
// Awake/OnEnable before any Start. False, with errors logged, when the file cannot be loaded.
bool LoadScene(Scene& scene, std::string_view path);

}  // namespace engine
