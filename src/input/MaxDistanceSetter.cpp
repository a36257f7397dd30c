/*
 * Keeps a pointer to the level's input once the component is enabled.
 */
#include "input/MaxDistanceSetter.h"

#include "input/InputManager.h"

namespace Orvane::Maplewick::Input {

void MaxDistanceSetter::OnEnable() {
    _inputManager = &*_level.input;
}

}  // namespace Orvane::Maplewick::Input
