#pragma once
// Weak handles to engine objects: a handle tests false once its object is destroyed, so the
// game never touches a freed object through one.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code goes through a handle whose object is gone; the frame loop logs it.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object) { Reset(object); }

    Object* object() const { return (life_ && life_->alive) ? object_ : nullptr; }
    // The object last pointed at, alive or not: for identity only.
    Object* raw() const { return object_; }
    void Reset(Object* object = nullptr) {
        object_ = object;
        life_ = object ? object->LifeToken() : nullptr;
    }

protected:
    Object* object_ = nullptr;
    std::shared_ptr<LifeState> life_;
};

template <class T>
class Ref : public RefBase {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.get())) {
        if (!other.get()) Reset();
    }

    T* get() const { return static_cast<T*>(object()); }
    explicit operator bool() const { return object() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Checked() const {
        T* p = get();
        if (!p) throw MissingReference(raw() ? "the object behind a reference was destroyed" : "a reference is not set");
        return p;
    }
};

}  // namespace engine
