/*
 * Passes the engine the layer names that physics starts with, then fills one style with the sky
 * colours and liquid property before installing it in a single call.
 */
#include "core/GameNames.h"

#include "platform/PhysicsLayers.h"
#include "platform/SceneDrawCollector.h"

namespace Orvane::Maplewick::GameNames {

void TellEngine() {
    using namespace Layers;
    Engine::PhysicsLayers::SetStartupLayers({DigArea, Rock, Root, Ground, UI});
    Engine::SceneDrawCollector::Style style;
    style.skyTop = Engine::Color::FromHex(0xBFE6F5);
    style.skyHorizon = Engine::Color::FromHex(0xE8F6FB);
    style.liquidLevelProperty = MaterialProperties::Height;
    Engine::SceneDrawCollector::SetStyle(style);
}

}  // namespace Orvane::Maplewick::GameNames
