/*
 * Projects the world point through the main camera and scales the result to the canvas, leaving
 * the rectangle where it was when the rectangle, camera or canvas is not found.
 */
#include "levels/WorldAnchor.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Orvane::Maplewick::Levels {

void WorldAnchor::Follow() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Canvas* canvas = Engine::Canvas::Of(GetGameObject());
    if (!rect || !camera || !canvas) return;
    const Engine::Vec3 v = camera->WorldToViewportPoint(worldPoint);
    // With both anchors in the bottom-left corner the position counts from there: viewport (0.5,
    // 0.25) on a 1080 by 1920 canvas becomes (540, 480).
    rect->SetAnchors({0, 0}, {0, 0});
    const Engine::Vec2 size = canvas->CanvasSize();
    rect->SetAnchoredPosition({v.x * size.x, v.y * size.y});
}

}  // namespace Orvane::Maplewick::Levels
