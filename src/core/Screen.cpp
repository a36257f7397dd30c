/*
 * Switches a screen's root object on and off, or does nothing without one.
 */
#include "core/Screen.h"

#include "platform/GameObject.h"

namespace Orvane::Maplewick {

void Screen::Show() {
    if (_root) _root->SetActive(true);
}

void Screen::Hide() {
    if (_root) _root->SetActive(false);
}

}  // namespace Orvane::Maplewick
