#pragma once
// Multicast notifications. Subscribers run in subscription order over a snapshot, so removing
// one during a raise does not change that raise. A subscription to a member of an engine object
// is weak: once the object is destroyed it is skipped and dropped, never called.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
inline std::uint64_t NextDelegateId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace detail

// A callable with an identity: member delegates are equal when object and method are; other
// delegates are equal to their own copies only.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class R, class... MArgs>
    Delegate(T* object, R (T::*method)(MArgs...)) : object_(object) {
        fn_ = [object, method](Args... args) { (object->*method)(args...); };
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) life_ = object->LifeToken();
    }

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_invocable_v<F&, Args...>>>
    Delegate(F&& f) : fn_(std::forward<F>(f)), id_(detail::NextDelegateId()) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // False once the object of a member delegate is destroyed.
    bool Alive() const { return fn_ && (!life_ || life_->alive); }

    void operator()(Args... args) const {
        if (Alive()) fn_(args...);
    }

    bool operator==(const Delegate& other) const {
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        if (object_ || other.object_) return object_ == other.object_ && method_ == other.method_;
        return id_ == other.id_;
    }

private:
    std::function<void(Args...)> fn_;
    const void* object_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::uint64_t id_ = 0;
    std::shared_ptr<LifeState> life_;
};

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        Prune();
        handlers_.push_back(std::move(handler));
    }
    // Takes out the last matching subscription; an absent one does nothing.
    void Remove(const Handler& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == handler) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    template <class T, class M>
    void Add(T* object, M method) { Add(Handler(object, method)); }
    template <class T, class M>
    void Remove(T* object, M method) { Remove(Handler(object, method)); }

    Event& operator+=(Handler h) { Add(std::move(h)); return *this; }
    Event& operator-=(const Handler& h) { Remove(h); return *this; }

    // Raises the event; nothing happens when nobody listens.
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        if (handlers_.size() == 1) {
            Handler only = handlers_.front();
            only(args...);
            return;
        }
        std::vector<Handler> snapshot = handlers_;
        for (const auto& h : snapshot) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Subscriptions whose object still lives.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                      [](const Handler& h) { return h.Alive(); }));
    }
    bool HasSubscribers() const { return Count() > 0; }
    void Clear() { handlers_.clear(); }

private:
    void Prune() {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                       [](const Handler& h) { return !h.Alive(); }),
                        handlers_.end());
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
