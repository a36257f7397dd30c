/*
 * Projects the target through the main camera every frame and writes the result as the element's
 * anchored position.
 */
#include "ui/WorldPointer.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Orvane::Maplewick::UI {

void WorldPointer::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main();
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    const Engine::Canvas* canvas = Engine::Canvas::Of(GetGameObject());
    if (!camera || !rect || !canvas) return;
    const Engine::Vec3 s = camera->WorldToScreenPoint(target);
    // Screen pixels become canvas units: 540 pixels at a scale factor of 2 are 270 units.
    const float k = canvas->ScaleFactor();
    // An unusable projection leaves the element at its last position.
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || k <= 0) return;
    rect->SetAnchoredPosition({s.x / k, s.y / k});
}

}  // namespace Orvane::Maplewick::UI
