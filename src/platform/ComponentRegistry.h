#pragma once
// The enabled components of one kind, in the order they were enabled, kept by their own
// OnEnable/OnDisable so that per-frame systems (camera rig, UI) need not scan every component
// of the scene. Entries whose component died without being disabled are dropped on access.
#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

template <class T>
class ComponentRegistry {
public:
    static void Add(T* c) {
        Remove(c);
        _items.push_back({c, c->LifeToken()});
    }
    static void Remove(T* c) {
        std::erase_if(_items, [c](const Entry& e) { return e.ptr == c || e.life.expired(); });
    }
    /// Live, active and enabled entries in enable order.
    static std::vector<T*> Live() {
        std::erase_if(_items, [](const Entry& e) { return e.life.expired(); });
        std::vector<T*> out;
        out.reserve(_items.size());
        for (const Entry& e : _items)
            if (e.ptr->IsActiveAndEnabled()) out.push_back(e.ptr);
        return out;
    }

private:
    struct Entry {
        T* ptr;
        std::weak_ptr<const char> life;
    };
    static inline std::vector<Entry> _items;
};

}  // namespace Engine
