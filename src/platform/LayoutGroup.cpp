#include "platform/LayoutGroup.h"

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

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBelow(root.GetGameObject());
}

}  // namespace Engine
