/*
 * Shows the panel when the button acts, if one is set.
 */
#include "ui/ShopButton.h"

#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

void ShopButton::DoAction() {
    if (_panel) _panel->SetActive(true);
}

}  // namespace Orvane::Maplewick::UI
