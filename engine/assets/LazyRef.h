#pragma once
// A reference to an object of another asset file that loads the file when the reference is first
// followed, not when the file holding it loads: a catalogue of looks names a dozen templates of
// which a run wears one or two. The named file is checked to exist when the reference loads, so a
// wrong path is reported with the field that holds it; what is wrong inside the file is reported
// (file, field, value) when it first loads. JSON form: {"asset": "Path"} or {"asset": "Path",
// "ref": "localId"}; null for none. Code may also point one straight at an object.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"

namespace engine {

namespace detail {
// The accepted object behind `path` (and `localId`), loading the file; null, logged, when it
// cannot be loaded or does not fit.
Object* LoadLazyTarget(const std::string& path, const std::string& localId, LoadContext::Accept accept);
}  // namespace detail

template <class T> class LazyRef {
public:
    LazyRef() = default;
    LazyRef(std::nullptr_t) {}
    LazyRef(T* object) : loaded_(object) {}

    // The object, its file loaded on first use; null when none is named or it cannot be loaded
    // (said once). A file let go by UnloadUnusedAssets is loaded again.
    T* get() const {
        if (T* object = loaded_.get()) return object;
        if (path_.empty() || failed_) return nullptr;
        T* object = static_cast<T*>(detail::LoadLazyTarget(path_, localId_, &RefAccept<T>::Accept));
        failed_ = object == nullptr;
        loaded_ = object;
        return object;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* object = get();
        if (!object) throw MissingReference(path_.empty() ? "a reference is not set" : "the asset '" + path_ + "' cannot be loaded");
        return object;
    }

    const std::string& assetPath() const { return path_; }
    const std::string& localId() const { return localId_; }
    // The object while it is loaded (or set), without loading it.
    const Ref<T>& loaded() const { return loaded_; }
    Ref<T>& loaded() { return loaded_; }

    void Name(std::string path, std::string localId) {
        path_ = std::move(path);
        localId_ = std::move(localId);
        loaded_ = nullptr;
        failed_ = false;
    }

private:
    std::string path_;
    std::string localId_;
    mutable Ref<T> loaded_;
    mutable bool failed_ = false;
};

namespace detail {
// Checks the form and that the file exists; the path is kept for the first use.
bool LoadLazyName(std::string& path, std::string& localId, const nlohmann::json& j, LoadContext& ctx);
void SaveLazyName(const std::string& path, const std::string& localId, const RefBase& loaded, nlohmann::ordered_json& out);
}  // namespace detail

template <class T> struct FieldTraits<LazyRef<T>> {
    static constexpr bool kHasReferences = true;
    static bool Load(LazyRef<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        std::string path, localId;
        const bool ok = detail::LoadLazyName(path, localId, j, ctx);
        v.Name(ok ? std::move(path) : std::string(), std::move(localId));
        return ok;
    }
    static void Save(const LazyRef<T>& v, nlohmann::ordered_json& out) {
        detail::SaveLazyName(v.assetPath(), v.localId(), v.loaded(), out);
    }
    // Only an object set straight from code can be one of the copied ones.
    static void Remap(LazyRef<T>& v, const RemapTable& t) { detail::RemapReference(v.loaded(), t); }
    // A loaded target counts as used by the holder's file, as a plain reference does.
    static void VisitRefs(const LazyRef<T>& v, const RefVisitor& visit) { visit(v.loaded()); }
};

}  // namespace engine
