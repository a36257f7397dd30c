/*
 * Fills the label once, in Start, so a level change after that does not reach it from here.
 */
#include "game/LevelText.h"

#include <fmt/format.h>
#include <string>

#include "core/LevelManager.h"
#include "core/Texts.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace Orvane::Maplewick {

void LevelText::Start() {
    auto* label = GetGameObject().GetComponent<Engine::Text>();
    // The error carries the object's name, so the scene object that lacks its label can be found.
    if (!label)
        throw Engine::NullReferenceError(fmt::format("LevelText on {} has no text label", GetGameObject().Name()));
    int level = _level.levels->CurrentLevel();
    CoreFramework::Texts::Set(*label, "hud.level", {{"level", std::to_string(level)}});
}

}  // namespace Orvane::Maplewick
