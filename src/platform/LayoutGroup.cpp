#include "platform/LayoutGroup.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : GetTransform().Children()) {
        GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf()) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceTopLeft(RectTransform& child, Vec2 fromTopLeft, Vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.sizeDelta = size;
    // Anchored at the parent's top-left; y grows upwards, so down is negative.
    child.SetAnchoredPosition(
        {fromTopLeft.x + child.pivot.x * size.x, -(fromTopLeft.y + (1 - child.pivot.y) * size.y)});
}

void LayoutGroup::RebuildBelow(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    for (LayoutGroup* g : root.GetComponents<LayoutGroup>())
        if (g->Enabled()) g->Rebuild();
    for (Transform* child : std::vector<Transform*>(root.GetTransform().Children()))
        RebuildBelow(child->GetGameObject());
}

void LayoutGroup::OnEnable() {
    ComponentRegistry<LayoutGroup>::Add(this);
}

void LayoutGroup::OnDisable() {
    ComponentRegistry<LayoutGroup>::Remove(this);
}

// Walking every canvas's whole tree each frame to find the few layout groups cost more than the
// layouts themselves; the enabled groups keep a list of their own instead.
void LayoutGroup::RebuildAllOnCanvases() {
    struct Entry {
        LayoutGroup* group;
        int depth;
    };
    std::vector<Entry> due;
    for (LayoutGroup* g : ComponentRegistry<LayoutGroup>::Live()) {
        int depth = 0;
        bool onCanvas = false;
        for (const Transform* t = &g->GetTransform(); t; t = t->Parent(), ++depth) {
            const Canvas* c = t->GetGameObject().GetComponent<Canvas>();
            onCanvas = onCanvas || (c && c->IsActiveAndEnabled());
        }
        if (onCanvas) due.push_back({g, depth});
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (const Entry& e : due) e.group->Rebuild();
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBelow(root.GetGameObject());
}

}  // namespace Engine
