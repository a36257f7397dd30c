#include "levels/screens/ShopScreen.h"

#include "core/ScreenPresence.h"
#include "core/ScreenStack.h"
#include "economy/ShopManager.h"
#include "economy/UIButtonHandler.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Image.h"
#include "platform/Transform.h"
#include "ui/Fade.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

// A tree's button: the locked picture, which an unlock replaces with the tree's own, and the
// tree's name under it, so the four locked ones are told apart.
Engine::Button* TreeButton(Engine::Scene& scene, Engine::GameObject* panel, const Element& row, Engine::Text** name) {
    Engine::GameObject* obj = Place(scene, panel, row);
    auto* image = obj->GetComponent<Engine::Image>();
    image->SetSprite(ShopScreen::kLockedSprite);
    image->SetPreserveAspect(true);
    image->SetColor(Engine::Color::FromHex(0xFFFFFF));
    *name = Place(scene, obj, kShopTreeName)->GetComponent<Engine::Text>();
    return obj->AddComponent<Engine::Button>();
}

}  // namespace

Engine::GameObject* ShopScreen::Build(Engine::Scene& scene, Engine::GameObject& /*parent*/, ScreenStack& stack) {
    // Its own canvas, drawn over the HUD, the screens and their cards, so an open shop is never
    // half hidden behind a bar or an intro card.
    Engine::GameObject* canvas = scene.CreateObject("ShopCanvas");
    canvas->AddComponent<Engine::Canvas>()->SetSortOrder(kCanvasOrder);
    // The backdrop is the panel's sibling, not its parent: the handler shows the panel by itself.
    Engine::GameObject* backdrop = PlaceBackdrop(scene, canvas, "ShopBackdrop");
    backdrop->AddComponent<Engine::CanvasGroup>();
    backdrop->AddComponent<UI::Fade>(UI::Fade::Settings{kPanelEntrance.fadeSeconds, 0, false});
    _panel = Place(scene, canvas, kShopPanel);
    auto* group = _panel->AddComponent<Engine::CanvasGroup>();
    // Closed until opened: shrunk, clear and put away.
    group->SetAlpha(0);
    _panel->GetTransform().SetLocalScale({0, 0, 0});
    Place(scene, _panel, kShopTitle);

    // The shop's logic sits beside the panel, so it starts while the panel is still put away.
    Engine::GameObject* logic = scene.CreateObject("Shop");
    logic->GetTransform().SetParent(&canvas->GetTransform(), false);
    _shop = logic->AddComponent<ShopManager>();
    ShopManager::Settings parts;
    parts._appleTree = TreeButton(scene, _panel, kShopTreeApple, &parts._names[0]);
    parts._orangeTree = TreeButton(scene, _panel, kShopTreeOrange, &parts._names[1]);
    parts._pearTree = TreeButton(scene, _panel, kShopTreePear, &parts._names[2]);
    parts._cherryTree = TreeButton(scene, _panel, kShopTreeCherry, &parts._names[3]);
    Place(scene, _panel, kShopExplain);
    parts._unlockedImage = "Art/Shop/TreeApple.svg";
    parts._orangeUnlockedImage = "Art/Shop/TreeOrange.svg";
    parts._pearUnlockedImage = "Art/Shop/TreePear.svg";
    parts._cherryUnlockedImage = "Art/Shop/TreeCherry.svg";
    parts._buyButton = PlaceButton(scene, _panel, kShopBuyButton, [] {});
    _shop->Configure(parts);
    _buttons = logic->AddComponent<UIButtonHandler>();
    UIButtonHandler::Settings panels;
    panels._storeCloseButton = PlaceButton(scene, _panel, kShopCloseButton, [] {});
    panels._storePanelTransform = _panel;
    _buttons->Configure(panels);
    // Whoever brings the panel out (the handler's open button, a push) puts the shop on top.
    _panel->AddComponent<ScreenPresence>()->Configure(stack, *this);
    _panel->SetActive(false);
    return backdrop;
}

void ShopScreen::Show() {
    Screen::Show();
    if (!_panel->ActiveSelf()) _buttons->OnClickStoreOpenButton();
}

void ShopScreen::Hide() {
    if (_panel->ActiveSelf()) {
        // The backdrop goes with the panel, once its closing tween has put it away.
        _buttons->OnClickStoreCloseButton();
        return;
    }
    Screen::Hide();
}

}  // namespace Orvane::Maplewick::Levels
