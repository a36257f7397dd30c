#pragma once
// UI group alpha: multiplies the alpha of every element below it, and can make the group ignore
// taps (blocksRaycasts) or disable its buttons (interactable). Groups nest by multiplying.
#include "platform/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Stop at this group: groups above it have no effect below it.
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
    /// Whether the graphics below it catch pointers at all.
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

    /// Product of the alphas of the enabled groups on the object and its parents.
    static float AlphaOf(const GameObject& go);
    /// Whether every enabled group on the object and its parents is interactable.
    static bool InteractableOf(const GameObject& go);
    /// Whether every enabled group on the object and its parents blocks raycasts.
    static bool BlocksRaycastsOf(const GameObject& go);
};

}  // namespace Engine
