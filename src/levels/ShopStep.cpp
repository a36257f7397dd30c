#include "levels/ShopStep.h"

#include "economy/ShopManager.h"
#include "economy/UIButtonHandler.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Transform.h"
#include "ui/ShopButton.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

Engine::Button* IconButton(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* obj = Place(scene, parent, kShopOpenButton);
    auto* icon = Place(scene, obj, kShopIcon)->AddComponent<Engine::Image>();
    icon->SetSprite(ShopStep::kIconSprite);
    icon->SetPreserveAspect(true);
    return obj->AddComponent<Engine::Button>();
}

// A tree's button: the locked picture, which an unlock replaces with the tree's own, and the
// tree's name under it, so the four locked ones are told apart.
Engine::Button* TreeButton(Engine::Scene& scene, Engine::GameObject* panel, const Element& row, Engine::Text** name) {
    Engine::GameObject* obj = Place(scene, panel, row);
    auto* image = obj->GetComponent<Engine::Image>();
    image->SetSprite(ShopStep::kLockedSprite);
    image->SetPreserveAspect(true);
    image->SetColor(Engine::Color::FromHex(0xFFFFFF));
    *name = Place(scene, obj, kShopTreeName)->GetComponent<Engine::Text>();
    return obj->AddComponent<Engine::Button>();
}

}  // namespace

ShopHandles ShopStep::Build(Engine::Scene& scene, const SpineHandles& spine) {
    ShopHandles h;
    h.startOpenButton = IconButton(scene, spine.startScreen);
    h.winOpenButton = IconButton(scene, spine.winScreen);
    if (spine.playScreen) h.playOpenButton = IconButton(scene, spine.playScreen);

    // Its own canvas, drawn over the HUD, the screens and their cards, so an open shop is never
    // half hidden behind a bar or an intro card.
    Engine::GameObject* shopCanvas = scene.CreateObject("ShopCanvas");
    shopCanvas->AddComponent<Engine::Canvas>()->SetSortOrder(kCanvasOrder);
    h.panel = Place(scene, shopCanvas, kShopPanel);
    auto* group = h.panel->AddComponent<Engine::CanvasGroup>();
    // Closed until opened: shrunk, clear and put away.
    group->SetAlpha(0);
    h.panel->GetTransform().SetLocalScale({0, 0, 0});
    Place(scene, h.panel, kShopTitle);

    // The shop's logic sits beside the panel, so it starts while the panel is still put away.
    Engine::GameObject* logic = scene.CreateObject("Shop");
    logic->GetTransform().SetParent(&shopCanvas->GetTransform(), false);
    h.shop = logic->AddComponent<ShopManager>();
    h.shop->_appleTree = TreeButton(scene, h.panel, kShopTreeApple, &h.shop->_names[0]);
    h.shop->_orangeTree = TreeButton(scene, h.panel, kShopTreeOrange, &h.shop->_names[1]);
    h.shop->_pearTree = TreeButton(scene, h.panel, kShopTreePear, &h.shop->_names[2]);
    h.shop->_cherryTree = TreeButton(scene, h.panel, kShopTreeCherry, &h.shop->_names[3]);
    Place(scene, h.panel, kShopExplain);
    h.shop->_unlockedImage = "Art/Shop/TreeApple.svg";
    h.shop->_orangeUnlockedImage = "Art/Shop/TreeOrange.svg";
    h.shop->_pearUnlockedImage = "Art/Shop/TreePear.svg";
    h.shop->_cherryUnlockedImage = "Art/Shop/TreeCherry.svg";
    h.shop->_buyButton = PlaceButton(scene, h.panel, kShopBuyButton, [] {});
    Engine::Button* close = PlaceButton(scene, h.panel, kShopCloseButton, [] {});

    h.panelButtons = logic->AddComponent<UIButtonHandler>();
    h.panelButtons->_storeOpenButton = h.startOpenButton;
    h.panelButtons->_storeCloseButton = close;
    h.panelButtons->_storePanelTransform = h.panel;

    // Between levels the win screen's icon shows the same panel with the same opening.
    auto* show = h.winOpenButton->GetGameObject().AddComponent<UI::ShopButton>();
    show->_panel = h.panel;
    UIButtonHandler* handler = h.panelButtons;
    h.winOpenButton->onClick.Add(handler, [handler] { handler->OnClickStoreOpenButton(); });
    if (h.playOpenButton) {
        h.playOpenButton->GetGameObject().AddComponent<UI::ShopButton>()->_panel = h.panel;
        h.playOpenButton->onClick.Add(handler, [handler] { handler->OnClickStoreOpenButton(); });
    }
    h.panel->SetActive(false);
    return h;
}

}  // namespace Orvane::Maplewick::Levels
