/*
 * Combines the enabled groups found from an object up to its root into one alpha or flag; with no
 * groups the results are 1 and true.
 */
#include "platform/CanvasGroup.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace Engine {
namespace {
template <class F>
void ForGroups(const GameObject& go, F&& fn) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            fn(*g);
            // Checked only after the whole object is done, so other groups on the same object
            // still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& go) {
    float a = 1;
    // Two nested groups of alpha 0.5 give 0.25.
    ForGroups(go, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace Engine
