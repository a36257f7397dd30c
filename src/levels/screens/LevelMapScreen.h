#pragma once
// The level map: a page of numbered stops per chapter, with the arrows that turn the pages
// (what a stop does is UI::LevelMap's). Back returns to where it was opened from.
#include "core/LevelManager.h"
#include "core/Screen.h"
#include "ui/LevelMap.h"

namespace Orvane::Maplewick::Levels {

class LevelMapScreen : public Screen {
public:
    explicit LevelMapScreen(LevelManager* levels) : _levels(levels) {}

    /// The panel "LevelMap": a page per chapter of the level list, the arrows, the info line, Back.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    bool PausesGame() const override { return true; }
    UI::LevelMap* Map() const { return _map; }

private:
    LevelManager* _levels;
    UI::LevelMap* _map = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
