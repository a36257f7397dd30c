#pragma once
// A template object: a named factory that builds an object tree with its default pose.
// Runtime::Instantiate creates the root object, calls the factory on it and then wakes
// the new components, so fields the factory sets are in place before Awake.
#include <functional>
#include <string>

namespace Engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Engine
