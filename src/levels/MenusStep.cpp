/*
 * Puts a pause and a gear button on the canvas, creates the menu screens under one overlay object
 * and links the two through the spine's screen stack: a click pushes the matching screen. The
 * spine's canvas, screen stack and level manager must exist before this runs.
 */
#include "levels/MenusStep.h"

#include "core/ScreenStack.h"
#include "levels/HudLayout.h"
#include "levels/screens/ChapterEndScreen.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/PauseScreen.h"
#include "levels/screens/SettingsScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

Engine::Button* IconButton(Engine::Scene& scene, Engine::GameObject* parent, const Element& element,
                           const char* sprite) {
    // Relies on Place giving the object an Image: the component is fetched here, not added, and
    // used at once.
    Engine::GameObject* obj = Place(scene, parent, element);
    auto* image = obj->GetComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(Engine::Color::FromHex(0xFFFFFF));
    return obj->AddComponent<Engine::Button>();
}

}  // namespace

MenuHandles MenusStep::Build(Engine::Scene& scene, const SpineHandles& spine) {
    MenuHandles h;
    LevelManager* levels = spine.levels;
    ScreenStack* stack = h.stack = spine.screens;
    // The HUD buttons come first so the menus draw over them.
    Engine::Button* pauseButton = IconButton(scene, spine.canvas, kPauseButton, "Art/UI/Pause.svg");
    Engine::Button* gearButton = IconButton(scene, spine.canvas, kGearButton, "Art/UI/Gear.svg");
    Engine::GameObject* overlay = scene.CreateObject("Menus");
    overlay->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
    // Takes on the canvas's area, which the screens below it are then laid out in.
    overlay->AddComponent<Engine::RectTransform>()->StretchToParent();

    h.pause = &stack->Add<PauseScreen>(scene, overlay, levels);
    h.settings = &stack->Add<SettingsScreen>(scene, overlay, levels);
    h.map = &stack->Add<LevelMapScreen>(scene, overlay, levels);
    h.chapterEnd = &stack->Add<ChapterEndScreen>(scene, overlay, levels);

    PauseScreen* pause = h.pause;
    SettingsScreen* settings = h.settings;
    // Clicks come after Build has returned, so the handlers copy the pointers instead of referring
    // to its locals.
    pauseButton->onClick.Add(stack, [stack, pause] { stack->Push(*pause); });
    gearButton->onClick.Add(stack, [stack, settings] { stack->Push(*settings); });
    LevelMapScreen* map = h.map;
    // The stack gets a function rather than a screen; its null result stands for no screen to open
    // first.
    stack->OpenFirst([levels, map]() -> Screen* { return levels->AllPlayed() ? map : nullptr; });
    return h;
}

}  // namespace Orvane::Maplewick::Levels
