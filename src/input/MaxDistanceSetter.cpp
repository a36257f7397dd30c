/*
 * Looks up the input manager service whenever the component is enabled and keeps a plain pointer
 * to it.
 */
#include "input/MaxDistanceSetter.h"

#include "core/ServiceProvider.h"
#include "input/InputManager.h"

namespace Orvane::Maplewick::Input {

void MaxDistanceSetter::OnEnable() {
    _inputManager = &CoreFramework::ServiceProvider::GetService<InputManager>();
}

}  // namespace Orvane::Maplewick::Input
