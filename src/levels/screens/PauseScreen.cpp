/*
 * Builds the pause menu and opens or closes it for the level being played. Build lays out the
 * rows, whose presses act on the stack, the level manager or the actions set by the app. Toggle
 * and Open are static, so they first find the active level's stack and then the pause screen on
 * it.
 */
#include "levels/screens/PauseScreen.h"

#include <memory>

#include "core/LevelContext.h"
#include "core/ScreenStack.h"
#include "core/Texts.h"
#include "levels/HudLayout.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/SettingsScreen.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {
/// Opens the stack's screen of type T, when the level has one.
template <class T>
std::function<void()> Opens(ScreenStack& stack) {
    // The screen is looked up at the press, not now, so it may join the stack after this menu is
    // built.
    return [&stack] {
        if (T* screen = stack.Find<T>()) stack.Push(*screen);
    };
}
/// The screens of the level being played, if it has them.
ScreenStack* PlayedStack() {
    CoreFramework::LevelContext* level = CoreFramework::LevelContext::Active();
    return level ? level->screens.Get() : nullptr;
}
// Accepts null, so callers can pass on PlayedStack's result unchecked.
PauseScreen* PauseOf(ScreenStack* stack) {
    return stack ? stack->Find<PauseScreen>() : nullptr;
}
}  // namespace

bool PauseScreen::Toggle() {
    ScreenStack* stack = PlayedStack();
    PauseScreen* pause = PauseOf(stack);
    if (!pause) return false;
    // Back comes first: an open menu closes, and only when nothing gives way is the pause menu
    // pushed.
    if (!stack->Back()) stack->Push(*pause);
    return true;
}

bool PauseScreen::Open() {
    ScreenStack* stack = PlayedStack();
    PauseScreen* pause = PauseOf(stack);
    // Unlike Toggle, this never closes anything: a stack that is already paused is left alone.
    if (!pause || stack->Paused()) return false;
    stack->Push(*pause);
    return true;
}

Engine::GameObject* PauseScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    const Panel panel = PlacePanel(scene, &parent, "PauseMenu", "menu.paused");
    Engine::GameObject* card = panel.card;
    LevelManager* levels = _levels;
    PlaceButton(scene, card, MenuRow("ResumeButton", "menu.resume", 0), [&stack] { stack.Pop(); });
    PlaceButton(scene, card, MenuRow("PauseRestartButton", "menu.restart", 1, kSecondary),
                [levels] { levels->RestartLevel(); });
    PlaceButton(scene, card, MenuRow("SettingsButton", "menu.settings", 2, kSecondary), Opens<SettingsScreen>(stack));
    PlaceButton(scene, card, MenuRow("MapButton", "menu.map", 3, kSecondary), Opens<LevelMapScreen>(stack));
    // Saving a replay and quitting are the app's: it hands the menu the actions it offers.
    ButtonElement saveRow = MenuRow("SaveReplayButton", "menu.saveReplay", 4, kSecondary);
    saveRow.box.size.x = kMenuCard.size.x - 40;
    // The press handler needs the button's caption, which exists only once the button is placed;
    // this shared slot is filled right after.
    auto saveCaption = std::make_shared<Engine::Text*>(nullptr);
    Engine::Button* save = PlaceButton(scene, card, saveRow, [saveCaption] {
        if (saveReplayAction && *saveCaption) CoreFramework::Texts::Set(**saveCaption, saveReplayAction());
    });
    *saveCaption = CaptionOf(save);
    // Visibility is settled here once, so the app must set its actions before the menu is built.
    save->GetGameObject().SetActive(static_cast<bool>(saveReplayAction));
    // Quit moves up to row 4 when the save row is hidden, leaving no gap.
    const int quitRow = saveReplayAction ? 5 : 4;
    Engine::Button* quit = PlaceButton(scene, card, MenuRow("QuitButton", "menu.quit", quitRow, kDanger), [] {
        if (quitAction) quitAction();
    });
    quit->GetGameObject().SetActive(static_cast<bool>(quitAction));
    return panel.root;
}

}  // namespace Orvane::Maplewick::Levels
