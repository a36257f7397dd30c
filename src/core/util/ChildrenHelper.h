#pragma once
// Recursive search below a scene object.
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace CoreFramework {

class ChildrenHelper {
public:
    /// Every object below `parent` (not `parent` itself) that carries `tag`, depth first: each
    /// direct child is tested, then its own subtree searched, before the next child.
    static std::vector<Engine::GameObject*> FindChildWithTag(const Engine::GameObject& parent, const std::string& tag);
    /// Appends `added` to `main` and returns `main`.
    static std::vector<Engine::GameObject*>& Sum(std::vector<Engine::GameObject*>& main,
                                                 const std::vector<Engine::GameObject*>& added);
};

}  // namespace CoreFramework
