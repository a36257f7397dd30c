/*
 * Fits the canvas to the screen and works out what is drawn in which order: ActiveCanvases orders
 * the canvases, GraphicsInDrawOrder the elements inside one.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/UIEventSystem.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    float sx = static_cast<float>(Screen::Width()) / std::max(1.0f, referenceResolution.x);
    float sy = static_cast<float>(Screen::Height()) / std::max(1.0f, referenceResolution.y);
    // A 1080 x 960 screen with the default reference gives min(2, 1) = 1. The lower bound keeps
    // the divisions in CanvasSize finite when the screen has no size.
    return std::max(1e-4f, std::min(sx, sy));
}

Vec2 Canvas::CanvasSize() const {
    float k = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / k, static_cast<float>(Screen::Height()) / k};
}

Canvas* Canvas::Of(const GameObject& go) {
    return go.GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : ComponentRegistry<Canvas>::Live()) out.push_back(c);
    // The sort must be stable: canvases with equal sortOrder keep the order in which they were
    // enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
void Collect(const GameObject& go, const Canvas* root, std::vector<Graphic*>& out) {
    if (!go.ActiveInHierarchy()) return;
    // A nested canvas ends the walk here, so its graphics are not drawn twice.
    if (const Canvas* own = go.GetComponent<Canvas>(); own && own != root) return;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->Enabled()) out.push_back(g);
    // Children come after their parent's graphics, which puts them on top.
    for (Transform* child : go.GetTransform().Children()) Collect(child->GetGameObject(), root, out);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    Collect(GetGameObject(), this, out);
    return out;
}

void Canvas::OnEnable() {
    ComponentRegistry<Canvas>::Add(this);
    Runtime::System<UIEventSystem>();
}

void Canvas::OnDisable() {
    ComponentRegistry<Canvas>::Remove(this);
}

}  // namespace Engine
