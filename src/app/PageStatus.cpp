/*
 * Builds a JSON snapshot of the running scene for a page script. Describe reads the live objects
 * afresh on each call and keeps nothing between calls; only the scene counter lasts, raised by a
 * hook that CountSceneLoads adds. Positions take one path: the world point is projected by the
 * main camera, flipped to y down, mapped by the caller's toPage and rounded. Buttons skip the
 * projection, as their rectangles are in screen pixels already.
 */
#include "app/PageStatus.h"
#include "core/LevelContext.h"
#include "core/StoredSettings.h"

#include <cmath>
#include <typeinfo>

#include "core/GameStateManagerBase.h"
#include "core/TypeName.h"
#include "economy/ItemUnlock.h"
#include "core/ScreenStack.h"
#include "platform/Button.h"
#include "platform/Haptics.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "roots/WaterArea.h"
#include "roots/RootHead.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"

namespace Maplewick::App {

namespace {

using nlohmann::json;

/// The type's own name, without its namespaces ("DiggingState").
std::string ShortName(const std::type_info& type) {
    // The part after the last colon is kept: "A::B::DiggingState" gives "DiggingState", and a name
    // without a colon stays whole.
    const std::string full = CoreFramework::FullTypeName(type);
    const auto colon = full.rfind(':');
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

const char* LiquidName(Orvane::Maplewick::Enums::LiquidType type) {
    using Orvane::Maplewick::Enums::LiquidType;
    switch (type) {
        case LiquidType::Poison:
            return "Poison";
        case LiquidType::Water:
            return "Water";
        case LiquidType::FinishWater:
            return "FinishWater";
    }
    return "Unknown";
}

/// Engine screen pixels (origin bottom left, y up) to game-screen pixels (top left, y down).
glm::vec2 GameScreen(glm::vec2 engine) {
    // With a screen 720 high, an engine y of 700 becomes 20.
    return {engine.x, static_cast<float>(Engine::Screen::Height()) - engine.y};
}

json Point(glm::vec2 p) {
    return json::array(
        {std::round(static_cast<double>(p.x) * 10.0) / 10.0, std::round(static_cast<double>(p.y) * 10.0) / 10.0});
}

/// A world point as the main camera shows it, or null when it is behind the camera.
json WorldPoint(const Engine::Vec3& world, const PageStatus::ToPage& toPage) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return nullptr;
    const Engine::Vec3 s = camera->WorldToScreenPoint(world);
    // A point at or behind the camera plane can still project to finite x and y, so the depth has
    // to be tested as well.
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.z <= 0) return nullptr;
    return Point(toPage(GameScreen({s.x, s.y})));
}

int sceneLoads = 0;

void CountSceneLoad() {
    ++sceneLoads;
}

}  // namespace

void PageStatus::CountSceneLoads() {
    // A function's static is initialized once, so the hook is added on the first call only; a
    // second hook would count each scene twice. The comma expression merely gives the static a
    // value.
    static const bool added = (Engine::Runtime::AddSceneLoadHook(&CountSceneLoad), true);
    (void)added;
}

json PageStatus::Describe(const ToPage& toPage) {
    json out;
    out["scene"] = Engine::Runtime::ActiveScene().Name();
    out["sceneLoads"] = sceneLoads;
    using Orvane::Core::StateModule::Core::GameStateManagerBase;
    const auto* state = GameStateManagerBase::CurrentState();
    // typeid of a dereferenced null pointer throws, hence the test; without a state the text is
    // empty.
    out["state"] = state ? ShortName(typeid(*state)) : "";
    bool intro = false;
    for (auto* card : Engine::Runtime::FindObjectsOfType<ItemUnlock>())
        intro |= card->GetGameObject().ActiveInHierarchy() && card->IsShowing();
    out["introOpen"] = intro;
    const auto* level = CoreFramework::LevelContext::Active();
    const auto* screens = level ? level->screens.Get() : nullptr;
    const bool paused = screens && screens->Paused();
    out["paused"] = paused;
    // paused is true only when screens is not null, so testing it first also guards the calls on
    // screens.
    out["panel"] = paused && screens->Top()->Root() ? screens->Top()->Root()->Name() : "";
    out["vibration"] = !Engine::Haptics::Backend().Available()         ? "unavailable"
                       : CoreFramework::StoredSettings::IsHapticOpen() ? "on"
                                                                       : "off";

    // The tip that may still move: a finished or lost root's tip cannot be dragged.
    out["tip"] = nullptr;
    for (auto* head : Engine::Runtime::FindObjectsOfType<Orvane::Maplewick::Digging::RootHead>()) {
        if (head->IsDisabled() || head->IsTriggered() || !head->GetGameObject().ActiveInHierarchy()) continue;
        // The first head that passes is the one reported. If the camera cannot show it, the tip
        // stays null and no other head is tried.
        out["tip"] = WorldPoint(head->GetTransform().Position(), toPage);
        break;
    }
    // Set to an array up front, so that a scene without pools gives [] and not a missing key;
    // fruit and buttons do the same.
    out["pools"] = json::array();
    for (auto* pool : Engine::Runtime::FindObjectsOfType<WaterArea>()) {
        if (!pool->GetGameObject().ActiveInHierarchy()) continue;
        const Engine::Transform& at = pool->CenterPosition() ? *pool->CenterPosition() : pool->GetTransform();
        out["pools"].push_back({{"kind", LiquidName(pool->Kind())}, {"at", WorldPoint(at.Position(), toPage)}});
    }
    out["fruit"] = json::array();
    if (auto* tree = level ? level->tree.Get() : nullptr)
        for (auto* fruit : tree->fruitList)
            if (fruit && fruit->GetGameObject().ActiveInHierarchy())
                out["fruit"].push_back(WorldPoint(fruit->GetTransform().Position(), toPage));
    out["buttons"] = json::array();
    for (auto* button : Engine::Runtime::FindObjectsOfType<Engine::Button>()) {
        if (!button->IsInteractable()) continue;
        const Engine::Rect r = Engine::RectTransform::ScreenRectOf(button->GetGameObject());
        // Engine rectangles are y up: the top-left corner on screen is (min.x, max.y).
        const glm::vec2 a = toPage(GameScreen({r.min.x, r.max.y}));
        const glm::vec2 b = toPage(GameScreen({r.max.x, r.min.y}));
        // With a screen 720 high and a toPage that changes nothing, a rectangle from (10, 20) to
        // (110, 60) gives a = (10, 660) and b = (110, 700), so "at" is the centre (60, 680) and
        // "size" is (100, 40).
        out["buttons"].push_back(
            {{"name", button->GetGameObject().Name()}, {"at", Point((a + b) * 0.5f)}, {"size", Point(b - a)}});
    }
    return out;
}

}  // namespace Maplewick::App
