#pragma once
// Distance-based selection of components by the world positions of their scene objects.
#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/Types.h"

namespace CoreFramework {

class TransformFinder {
public:
    template <class T>
    static float Distance(const T* component, Engine::Vec3 position) {
        return glm::distance(component->GetTransform().Position(), position);
    }
    /// The nearest element (the first one on a tie), or nullptr for an empty list.
    template <class T>
    static T* FindNearest(const std::vector<T*>& list, Engine::Vec3 position) {
        return Pick(list, position, [](float d, float best) { return d < best; });
    }
    /// The farthest element (the first one on a tie), or nullptr for an empty list.
    template <class T>
    static T* FindFarthest(const std::vector<T*>& list, Engine::Vec3 position) {
        return Pick(list, position, [](float d, float best) { return d > best; });
    }
    /// The min(count, size) nearest elements, nearest first.
    template <class T>
    static std::vector<T*> FindNearest(const std::vector<T*>& list, Engine::Vec3 position, int count) {
        return PickSeveral(list, position, count, [](const auto& l, Engine::Vec3 p) { return FindNearest(l, p); });
    }
    /// The min(count, size) farthest elements, farthest first.
    template <class T>
    static std::vector<T*> FindFarthest(const std::vector<T*>& list, Engine::Vec3 position, int count) {
        return PickSeveral(list, position, count, [](const auto& l, Engine::Vec3 p) { return FindFarthest(l, p); });
    }
    /// Reorders the list in place by ascending distance.
    template <class T>
    static void SortByDistance(std::vector<T*>& list, Engine::Vec3 position) {
        list = FindNearest(list, position, static_cast<int>(list.size()));
    }

private:
    template <class T, class Better>
    static T* Pick(const std::vector<T*>& list, Engine::Vec3 position, Better better) {
        T* best = nullptr;
        float bestDistance = 0;
        for (T* item : list) {
            const float d = Distance(item, position);
            if (!best || better(d, bestDistance)) {
                best = item;
                bestDistance = d;
            }
        }
        return best;
    }
    template <class T, class PickOne>
    static std::vector<T*> PickSeveral(const std::vector<T*>& list, Engine::Vec3 position, int count, PickOne pick) {
        std::vector<T*> rest = list, out;
        while (static_cast<int>(out.size()) < count && !rest.empty()) {
            T* next = pick(rest, position);
            out.push_back(next);
            rest.erase(std::find(rest.begin(), rest.end(), next));
        }
        return out;
    }
};

}  // namespace CoreFramework
