#pragma once
// A copy held by the pooler: its scene object and its root part (absent when the template has
// none).

namespace Engine {
class GameObject;
}
namespace Orvane::Maplewick {
class RootPart;
}

struct PooledObject {
    Engine::GameObject* theSceneObject = nullptr;
    Orvane::Maplewick::RootPart* theComponent = nullptr;
};
