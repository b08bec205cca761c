#pragma once
// Reads one asset file into objects: templates (object trees with nested template instances
// and overrides), configuration assets and scene files.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadedAsset.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

class GameObject;
class Transform;
class Component;

class AssetLoader : public LoadContext {
public:
    explicit AssetLoader(std::string path);
    // Null when the file cannot be loaded; every error has been logged, nothing is left behind.
    std::unique_ptr<LoadedAsset> Load();

    void DeferReference(RefBase& field, const nlohmann::json& value, Accept accept) override;
    Object* LoadInlineAsset(const nlohmann::json& value) override;

private:
    struct Deferred {
        RefBase* field;
        const nlohmann::json* value;  // inside the document being loaded
        Accept accept;
        std::string where;
    };

    std::shared_ptr<const nlohmann::json> ReadFile();
    void Build(const nlohmann::json& j);
    Object* BuildConfigAsset(const nlohmann::json& j);
    GameObject* BuildObject(const nlohmann::json& j, Transform* parent);
    GameObject* BuildInstance(const nlohmann::json& j, Transform* parent, const std::string& id);
    void BuildComponents(GameObject& go, const nlohmann::json& list);
    void BuildChildren(GameObject& go, const nlohmann::json& j);
    void ApplyObjectKeys(GameObject& go, const nlohmann::json& j);
    void ApplyOverrides(const nlohmann::json& overrides, const std::string& instanceId,
                        const std::unordered_map<std::string, Object*>& innerIds);
    void LoadFields(Object& object, const nlohmann::json& j, std::initializer_list<const char*> reserved);
    void RegisterId(const nlohmann::json& j, Object* object, const char* member = "id");
    Object* Resolve(const nlohmann::json& value);
    void ResolveReferences();
    void Discard();

    std::unique_ptr<LoadedAsset> asset_;
    std::vector<Deferred> deferred_;
    std::vector<Object*> built_;
};

}  // namespace engine
