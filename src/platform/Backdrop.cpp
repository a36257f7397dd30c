#include "platform/Backdrop.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"

namespace Engine {

namespace {
// In order of making; never freed, as components may go during static destruction.
std::vector<Backdrop*>& Made() {
    static auto* made = new std::vector<Backdrop*>();
    return *made;
}
}  // namespace

Backdrop::Backdrop(float horizon, Color ground) : horizonY(horizon), groundColor(ground) {
    Made().push_back(this);
}

Backdrop::~Backdrop() {
    std::erase(Made(), this);
}

Backdrop* Backdrop::Shown() {
    for (Backdrop* b : Made())
        if (b->IsAlive() && b->GetGameObject().ActiveInHierarchy()) return b;
    return nullptr;
}

}  // namespace Engine
