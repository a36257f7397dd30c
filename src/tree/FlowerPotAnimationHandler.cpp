#include "tree/FlowerPotAnimationHandler.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace Orvane::Maplewick {

void FlowerPotAnimationHandler::InstanceInit() {}

void FlowerPotAnimationHandler::FadeIn() {
    if (!_isExist) return;
    Engine::Log::Info(fmt::format("Total Time {}", totalTime));
    _alpha = 1;
}

void FlowerPotAnimationHandler::FadeIn(float /*time*/) {
    if (_isExist) _alpha = 1;
}

void FlowerPotAnimationHandler::FadeOut(float /*time*/) {
    if (_isExist) _alpha = 0;
}

}  // namespace Orvane::Maplewick
