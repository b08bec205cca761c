/*
 * Turns one JSON file into a LoadedAsset: a configuration asset, a list of objects or a single
 * object tree. Load first builds everything, registering ids and putting references aside, and
 * resolves the references afterwards, so one may name an object that comes later in the file.
 * Problems are recorded with Fail while building goes on where it can, so one load can report
 * several. After any failure the whole result is discarded; otherwise OnValidate runs once all
 * references are set.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/Asset.h"
#include "engine/assets/ParsedFiles.h"
#include "engine/assets/Resources.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldOps.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool IsReserved(const std::string& key, std::initializer_list<const char*> reserved) {
    for (const char* r : reserved)
        if (key == r) return true;
    return false;
}

// Keys that belong to the object itself. Any other key is loaded as a field of its Transform, so a
// new object key has to be listed here too.
constexpr std::initializer_list<const char*> kObjectKeys = {"name", "tag", "layer", "active", "id",
                                                             "components", "children", "prefab", "overrides"};
constexpr std::initializer_list<const char*> kComponentKeys = {"type", "id", "enabled"};

}  // namespace

AssetLoader::AssetLoader(std::string path) : asset_(std::make_unique<LoadedAsset>()) {
    asset_->path = std::move(path);
    file = "assets/" + asset_->path + ".json";
}

std::shared_ptr<const nlohmann::json> AssetLoader::ReadFile() {
    std::string error;
    auto document = ParsedFiles::Read(Resources::FileOf(asset_->path), error);
    if (!document) {
        Fail(error);
        return nullptr;
    }
    // Build looks keys up by name, which needs an object.
    if (!document->is_object()) {
        Fail("expected a JSON object at the top");
        return nullptr;
    }
    return document;
}

std::unique_ptr<LoadedAsset> AssetLoader::Load() {
    // Held to the end: deferred references point into it.
    const std::shared_ptr<const nlohmann::json> document = ReadFile();
    if (document) {
        try {
            Build(*document);
            // Skipped after a failed build, where objects that were not built would bring further
            // errors about missing ids.
            if (!Failed()) ResolveReferences();
        } catch (const std::exception& e) {
            // JSON access throws on a wrong type: a `ref` given as a number ends up here through
            // Resolve and fails the load like any other error.
            Fail(std::string("unexpected error: ") + e.what());
        }
    }
    if (Failed()) {
        for (const auto& e : Errors()) Log::Error(e);
        Discard();
        return nullptr;
    }
    // An object can be listed more than once: a prefab's Transform is added for an override of ""
    // and again for the instance's own keys. OnValidate therefore has to bear repeated calls.
    for (Object* o : built_) o->OnValidate();
    // Gives the asset away, so a loader serves for one Load.
    return std::move(asset_);
}

// Objects live in the template scene and are destroyed there; configuration assets are owned by
// the LoadedAsset and go with `owned`.
void AssetLoader::Discard() {
    if (asset_->root) Resources::Templates().DestroyImmediate(asset_->root);
    for (GameObject* r : asset_->roots) Resources::Templates().DestroyImmediate(r);
    asset_->root = nullptr;
    asset_->roots.clear();
    asset_->owned.clear();
}

// The first matching key decides the form: `type` wins over `objects`, and a file with neither is
// one object. A list fills `roots` and sets no main object.
void AssetLoader::Build(const nlohmann::json& j) {
    if (j.contains("type")) {
        asset_->main = BuildConfigAsset(j);
        // Set for the file's main asset alone; an inline asset comes through LoadInlineAsset and
        // keeps its empty path.
        if (auto* a = dynamic_cast<Asset*>(asset_->main)) a->path_ = asset_->path;
        return;
    }
    if (j.contains("objects")) {
        LoadScope scope(*this, "objects");
        const auto& list = j["objects"];
        if (!list.is_array()) {
            Fail("expected an array of objects");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            LoadScope item(*this, "[" + std::to_string(i) + "]");
            if (GameObject* go = BuildObject(list[i], nullptr)) asset_->roots.push_back(go);
        }
        return;
    }
    asset_->root = BuildObject(j, nullptr);
    asset_->main = asset_->root;
}

// Needs a `type` key in `j`, as operator[] on constant JSON must not be given a missing one; Build
// checks for it before calling.
Object* AssetLoader::BuildConfigAsset(const nlohmann::json& j) {
    if (!j["type"].is_string()) {
        Fail("expected the asset type as a string, got " + JsonPreview(j["type"]));
        return nullptr;
    }
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || type->isComponent()) {
        Fail("unknown asset type '" + typeName + "'");
        return nullptr;
    }
    std::unique_ptr<Object> object = type->Create();
    Object* raw = object.get();
    // The name is the last part of the path: "plants/pea" gives "pea". Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, so the whole path is taken.
    raw->name(asset_->path.substr(asset_->path.rfind('/') + 1));
    // Owned by the asset before its fields load, so `raw` stays valid and a failure in them still
    // leaves the object to Discard.
    asset_->owned.push_back(std::move(object));
    LoadScope scope(*this, "(" + typeName + ")");
    LoadFields(*raw, j, {"type", "id"});
    RegisterId(j, raw);
    built_.push_back(raw);
    return raw;
}

// The inline asset is owned by this file's LoadedAsset, and its id shares the file's one id table.
Object* AssetLoader::LoadInlineAsset(const nlohmann::json& value) { return BuildConfigAsset(value); }

// The id is optional, but when given it must be unique in the file. On a duplicate the first
// holder stays in the table and the load fails.
void AssetLoader::RegisterId(const nlohmann::json& j, Object* object, const char* member) {
    auto it = j.find(member);
    if (it == j.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Fail(std::string("expected '") + member + "' to be a non-empty string, got " + it->dump());
        return;
    }
    const std::string id = it->get<std::string>();
    if (!asset_->ids.emplace(id, object).second) Fail("the id '" + id + "' is used twice");
}

// Goes through the keys of the JSON, not the fields of the type: a field that is not mentioned
// keeps its value, which lets an override change one field of a copy. A misspelt key fails instead
// of being passed over.
void AssetLoader::LoadFields(Object& object, const nlohmann::json& j, std::initializer_list<const char*> reserved) {
    const TypeInfo* type = TypeRegistry::Of(object);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (IsReserved(it.key(), reserved)) continue;
        const FieldInfo* f = type ? type->FindField(it.key()) : nullptr;
        if (!f) {
            Fail("unknown field '" + it.key() + "' of " + (type ? type->name() : object.TypeName()));
            continue;
        }
        LoadScope scope(*this, it.key());
        f->ops->load(FieldAddress(object, *f), it.value(), *this);
    }
}

// Makes the object or copies a prefab, then adds what the JSON says and goes down into the
// children. Null means that nothing was made; a problem in a component or child is recorded but
// still returns the object.
GameObject* AssetLoader::BuildObject(const nlohmann::json& j, Transform* parent) {
    if (!j.is_object()) {
        Fail("expected an object, got " + JsonPreview(j));
        return nullptr;
    }
    // An id that is not a string counts as empty here; RegisterId reports it below.
    std::string id = j.contains("id") && j["id"].is_string() ? j["id"].get<std::string>() : "";
    GameObject* go = nullptr;
    if (j.contains("prefab")) {
        go = BuildInstance(j, parent, id);
        if (!go) return nullptr;
    } else {
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
        go = Resources::Templates().CreateGameObject(name, parent);
    }
    RegisterId(j, go);
    if (j.contains("components")) BuildComponents(*go, j["components"]);
    // For a prefab instance this comes after the overrides, so its own keys win: `layer` 2 in the
    // override of "" and 3 beside `prefab` give 3.
    ApplyObjectKeys(*go, j);
    BuildChildren(*go, j);
    return go;
}

// Copies the template into the template scene and makes its inner ids usable from this file. The
// table filled by the cloner leads from each original to its copy, so overrides change the copy
// and not the template.
GameObject* AssetLoader::BuildInstance(const nlohmann::json& j, Transform* parent, const std::string& id) {
    LoadScope scope(*this, "prefab");
    if (!j["prefab"].is_string()) {
        Fail("expected a template path, got " + JsonPreview(j["prefab"]));
        return nullptr;
    }
    const std::string path = j["prefab"].get<std::string>();
    auto* original = dynamic_cast<GameObject*>(Resources::Load(path));
    if (!original) {
        Fail("the template '" + path + "' cannot be loaded");
        return nullptr;
    }
    RemapTable table;
    GameObject* copy = ObjectCloner::Clone(*original, Resources::Templates(), parent, &table);
    // The empty id stands for the root of the copy, so a root without an id can be overridden as
    // well.
    std::unordered_map<std::string, Object*> innerIds{{"", copy}};
    for (const auto& [innerId, object] : Resources::IdsOf(path)) {
        Object* copied = table.Find(object);
        if (!copied) continue;
        innerIds[innerId] = copied;
        // An instance "boss" with an inner id "eye" registers "boss/eye" for references in this
        // file. An instance without an id registers none of them, but its overrides can still use
        // the inner ids.
        if (!id.empty() && !asset_->ids.emplace(id + "/" + innerId, copied).second)
            Fail("the id '" + id + "/" + innerId + "' is used twice");
    }
    if (j.contains("overrides")) ApplyOverrides(j["overrides"], id, innerIds);
    return copy;
}

void AssetLoader::ApplyOverrides(const nlohmann::json& overrides, const std::string& instanceId,
                                 const std::unordered_map<std::string, Object*>& innerIds) {
    LoadScope scope(*this, "overrides");
    if (!overrides.is_object()) {
        Fail("expected an object of local id → fields, got " + JsonPreview(overrides));
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        LoadScope item(*this, it.key());
        auto target = innerIds.find(it.key());
        if (target == innerIds.end()) {
            Fail("no object with the id '" + it.key() + "' in the template" +
                 (instanceId.empty() ? "" : " of '" + instanceId + "'"));
            continue;
        }
        if (!it.value().is_object()) {
            Fail("expected an object of fields");
            continue;
        }
        if (auto* go = dynamic_cast<GameObject*>(target->second)) {
            ApplyObjectKeys(*go, it.value());
            continue;
        }
        auto* c = static_cast<Component*>(target->second);
        if (it.value().contains("enabled")) {
            if (it.value()["enabled"].is_boolean()) c->enabled(it.value()["enabled"].get<bool>());
            else Fail("expected 'enabled' to be true or false");
        }
        // `enabled` was set through its setter above, so it is not looked up as a field.
        LoadFields(*c, it.value(), {"enabled"});
        // Cloned components are not in built_ by themselves; one that was overridden is added to
        // be validated with its new values.
        built_.push_back(c);
    }
}

// Used for new objects, prefab instances and overrides alike, so an absent key leaves the present
// value as it is.
void AssetLoader::ApplyObjectKeys(GameObject& go, const nlohmann::json& j) {
    auto text = [&](const char* key, auto apply) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_string()) Fail(std::string("expected '") + key + "' to be a string, got " + it->dump());
        else apply(it->get<std::string>());
    };
    text("name", [&](std::string v) { go.name(std::move(v)); });
    text("tag", [&](std::string v) { go.tag(std::move(v)); });
    if (auto it = j.find("layer"); it != j.end()) {
        // The type is tested before the range, so 3.0 is refused as a float, and get<int> sees
        // only values from 0 to kLayerCount - 1.
        if (it->is_number_integer() && *it >= 0 && *it < kLayerCount) go.layer(it->get<int>());
        else Fail("expected 'layer' to be an integer from 0 to " + std::to_string(kLayerCount - 1) + ", got " + it->dump());
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean()) go.SetActive(it->get<bool>());
        else Fail("expected 'active' to be true or false, got " + it->dump());
    }
    LoadFields(*go.transform(), j, kObjectKeys);
    built_.push_back(go.transform());
}

void AssetLoader::BuildComponents(GameObject& go, const nlohmann::json& list) {
    LoadScope scope(*this, "components");
    if (!list.is_array()) {
        Fail("expected an array of components");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& cj = list[i];
        std::string typeName = cj.is_object() && cj.contains("type") && cj["type"].is_string()
                                   ? cj["type"].get<std::string>() : "";
        LoadScope item(*this, "[" + std::to_string(i) + "] (" + typeName + ")");
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->isComponent()) {
            Fail(typeName.empty() ? "expected a component with a \"type\"" : "unknown component type '" + typeName + "'");
            continue;
        }
        // Create hands over an Object; the cast down is sound because isComponent was tested
        // above. From here the unique_ptr owns it until AddComponent takes it.
        auto made = std::unique_ptr<Component>(static_cast<Component*>(type->Create().release()));
        // Set before the component joins the object, so one that is off in the file is already off
        // when added.
        if (cj.contains("enabled")) {
            if (cj["enabled"].is_boolean()) made->enabled(cj["enabled"].get<bool>());
            else Fail("expected 'enabled' to be true or false");
        }
        Component* c = go.AddComponent(std::move(made));
        LoadFields(*c, cj, kComponentKeys);
        RegisterId(cj, c);
        built_.push_back(c);
    }
}

void AssetLoader::BuildChildren(GameObject& go, const nlohmann::json& j) {
    auto it = j.find("children");
    if (it == j.end()) return;
    LoadScope scope(*this, "children");
    if (!it->is_array()) {
        Fail("expected an array of objects");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        LoadScope item(*this, "[" + std::to_string(i) + "]");
        // The result is not needed: the child hangs below its parent's Transform, and a failure is
        // already recorded. For a prefab instance these children join the ones copied from the
        // template.
        BuildObject((*it)[i], go.transform());
    }
}

// Keeps the addresses of the field and of the JSON value, so neither may move or go away before
// ResolveReferences. The place in the file is stored as well, for errors reported later.
void AssetLoader::DeferReference(RefBase& field, const nlohmann::json& value, Accept accept) {
    deferred_.push_back({&field, &value, accept, Where()});
}

// `ref` alone names an id in this file, `asset` alone the main object of another, and both
// together an object inside that other file. With neither, the empty id is looked up and fails, as
// RegisterId accepts no empty ids.
Object* AssetLoader::Resolve(const nlohmann::json& value) {
    std::string ref = value.contains("ref") ? value["ref"].get<std::string>() : "";
    if (!value.contains("asset")) {
        auto it = asset_->ids.find(ref);
        if (it == asset_->ids.end()) {
            Fail("no object with the id '" + ref + "' in this file");
            return nullptr;
        }
        return it->second;
    }
    const std::string path = value["asset"].get<std::string>();
    Object* main = Resources::Load(path);
    if (!main) {
        Fail("the asset '" + path + "' cannot be loaded");
        return nullptr;
    }
    if (ref.empty()) return main;
    Object* found = Resources::Find(path, ref);
    if (!found) Fail("no object with the id '" + ref + "' in '" + path + "'");
    return found;
}

void AssetLoader::ResolveReferences() {
    for (auto& d : deferred_) {
        // Puts back the place where the reference was read, so a failure names its field. Each
        // Push needs the Pop at the end of the loop body, or later errors would carry a wrong
        // place.
        Push(d.where);
        Object* target = Resolve(*d.value);
        if (target) {
            Object* accepted = d.accept(target);
            // The field gets what `accept` returned, which need not be the target itself; null
            // means that the object does not fit.
            if (accepted) d.field->Reset(accepted);
            else Fail("the object '" + target->name() + "' (" + target->TypeName() + ") does not fit this field");
        }
        Pop();
    }
}

}  // namespace engine
