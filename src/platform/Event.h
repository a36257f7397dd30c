#pragma once
// Multicast callbacks. Handlers are added and removed by identity: an object and one of its
// member functions, a free function, or a key chosen by the caller for a lambda. Adding the same
// handler twice calls it twice; removing takes off the last such entry. A raise calls everyone
// who was subscribed when the raise began, even if handlers change the list meanwhile.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Identity of a handler: the target object and a fingerprint of the function.
struct HandlerId {
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const HandlerId& o) const {
        return target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
    }
    template <class M>
    static HandlerId Of(const void* target, M m) {
        static_assert(sizeof(M) <= sizeof(HandlerId::method));
        HandlerId id;
        id.target = target;
        std::memcpy(id.method, &m, sizeof(M));
        return id;
    }
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    template <class C>
    void Add(C* obj, void (C::*method)(Args...)) {
        Push(HandlerId::Of(obj, method), [obj, method](Args... a) { (obj->*method)(a...); });
    }
    template <class C>
    void Remove(C* obj, void (C::*method)(Args...)) {
        Pop(HandlerId::Of(obj, method));
    }
    void Add(void (*fn)(Args...)) { Push(HandlerId::Of(nullptr, fn), fn); }
    void Remove(void (*fn)(Args...)) { Pop(HandlerId::Of(nullptr, fn)); }
    /// A lambda handler, removed later with the same key.
    void Add(const void* key, Fn fn) { Push(HandlerId::Of(key, 0), std::move(fn)); }
    void Remove(const void* key) { Pop(HandlerId::Of(key, 0)); }

    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _handlers;  // shared_ptrs: cheap, and removal mid-raise stays safe
        for (auto& h : snapshot) h->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        HandlerId id;
        Fn fn;
    };
    void Push(HandlerId id, Fn fn) { _handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)})); }
    void Pop(const HandlerId& id) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if ((*it)->id == id) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<std::shared_ptr<Entry>> _handlers;
};

}  // namespace Engine
