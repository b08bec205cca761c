/*
 * Checks, follows and writes references that name another asset file. Loading a field verifies the
 * JSON form and that the file exists; the target itself is fetched through Resources when
 * LazyRef::get first follows the stored name. Saving a named reference writes that name back and
 * does not load the target.
 */
#include "engine/assets/LazyRef.h"

#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine::detail {

// get() keeps a null result as failed_, so it neither calls this nor logs again until Name()
// resets it.
Object* LoadLazyTarget(const std::string& path, const std::string& localId, LoadContext::Accept accept) {
    Object* target = localId.empty() ? Resources::Load(path) : Resources::Find(path, localId);
    if (!target) {
        Log::Error("Resources: '", path, "' cannot be loaded", localId.empty() ? "" : " or has no object with the id '" + localId + "'",
                   " for a reference to it");
        return nullptr;
    }
    Object* accepted = accept(target);
    if (!accepted)
        Log::Error("Resources: the object '", target->name(), "' (", target->TypeName(), ") of '", path,
                   "' does not fit the reference to it");
    return accepted;
}

bool LoadLazyName(std::string& path, std::string& localId, const nlohmann::json& j, LoadContext& ctx) {
    // Null succeeds with both strings empty, which get() treats as nothing named.
    if (j.is_null()) return true;
    bool shape = j.is_object() && j.contains("asset") && j["asset"].is_string();
    if (shape && j.contains("ref")) shape = j["ref"].is_string();
    if (!Expect(shape, j, "a reference to another file {\"asset\": path} or {\"asset\": path, \"ref\": id}", ctx)) return false;
    path = j["asset"].get<std::string>();
    if (j.contains("ref")) localId = j["ref"].get<std::string>();
    if (!Resources::IsValidPath(path)) {
        ctx.Fail("the asset path " + Describe(j["asset"]) + " is not a valid resource path");
        return false;
    }
    // With an error_code a file system failure does not throw; it is reported as a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(Resources::FileOf(path), error)) {
        ctx.Fail("the asset '" + path + "' cannot be loaded: " + Resources::FileOf(path).string() + " is missing");
        return false;
    }
    return true;
}

void SaveLazyName(const std::string& path, const std::string& localId, const RefBase& loaded, nlohmann::ordered_json& out) {
    // Without a path the reference is unset or was pointed at an object by code, so it is saved as
    // a plain one.
    if (path.empty()) {
        SaveReference(loaded, out);
        return;
    }
    out = {{"asset", path}};
    if (!localId.empty()) out["ref"] = localId;
}

}  // namespace engine::detail
