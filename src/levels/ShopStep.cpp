#include "levels/ShopStep.h"

#include "core/ScreenStack.h"
#include "economy/UIButtonHandler.h"
#include "levels/HudLayout.h"
#include "levels/screens/ShopScreen.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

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

}  // namespace

ShopHandles ShopStep::Build(Engine::Scene& scene, const SpineHandles& spine) {
    ShopHandles h;
    h.startOpenButton = IconButton(scene, spine.startScreen);
    h.winOpenButton = IconButton(scene, spine.winScreen);
    if (spine.playScreen) h.playOpenButton = IconButton(scene, spine.playScreen);

    ScreenStack* stack = spine.screens;
    ShopScreen* screen = h.screen = &stack->Add<ShopScreen>(scene, spine.canvas);
    h.shop = screen->Shop();
    h.panelButtons = screen->PanelButtons();
    h.panel = screen->Panel();
    // The start screen's icon is the handler's own open button (it is greyed out while the
    // shop is open); the others push the shop, which opens the panel the same way.
    h.panelButtons->SetOpenButton(h.startOpenButton);
    for (Engine::Button* icon : {h.winOpenButton, h.playOpenButton})
        if (icon) icon->onClick.Add(stack, [stack, screen] { stack->Push(*screen); });
    return h;
}

}  // namespace Orvane::Maplewick::Levels
