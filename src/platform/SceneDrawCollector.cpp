#include "platform/SceneDrawCollector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Engine {

namespace {

const glm::vec4 kSkyTop = ColorFromHex(0xBFE6F5);
const glm::vec4 kSkyHorizon = ColorFromHex(0xE8F6FB);

glm::mat4 FallbackCamera(glm::vec2 screenSize)
{
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 9.0f / 16.0f;
    const float halfH = SceneDrawCollector::kFallbackViewHeight * 0.5f;
    const float halfW = halfH * aspect;
    // The camera looks along +z, so larger z is farther away.
    return glm::ortho(-halfW, halfW, -halfH, halfH, -1000.0f, 1000.0f);
}

}  // namespace

glm::mat4 SceneDrawCollector::Collect(DrawList& list, glm::vec2 screenSize)
{
    list.Clear();
    list.clearColor = kSkyHorizon;
    UiRectItem sky;
    sky.rect = {0.0f, 0.0f, screenSize.x, screenSize.y};
    sky.topColor = kSkyTop;
    sky.bottomColor = kSkyHorizon;
    list.backdrop.emplace_back(sky);

    DrawContext context{list, FallbackCamera(screenSize), screenSize};
    for (Component* component : Runtime::FindObjectsOfType<Component>()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
            drawable->CollectDraw(context);
        }
    }
    return context.viewProjection;
}

}  // namespace Engine
