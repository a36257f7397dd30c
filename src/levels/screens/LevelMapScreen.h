#pragma once
// The level map: a page of numbered stops per chapter, with the arrows that turn the pages
// (what a stop does is UI::LevelMap's). Back returns to where it was opened from.
#include "core/LevelManager.h"
#include "core/Screen.h"
#include "core/StaticRegistry.h"
#include "ui/LevelMap.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

class LevelMapScreen : public Screen {
public:
    explicit LevelMapScreen(LevelManager* levels) : _levels(levels) {}

    /// The panel "LevelMap": a page per chapter of the level list, the arrows, the info line, Back.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    bool PausesGame() const override { return true; }
    UI::LevelMap* Map() const { return _map; }

    /// One of the player's own levels, for the "My levels" page.
    struct OwnLevel {
        std::string name;  // the level's title, or its file's name
        std::string path;
    };
    /// The player's own levels, newest first; unset (as in tests of the list's levels): no page.
    static inline std::function<std::vector<OwnLevel>()> ownLevels;
    /// Opens a level in the editor; an empty path makes a new one.
    static inline std::function<void(const std::string& path)> editLevel;
    /// Rows of own levels the page shows.
    static constexpr int kOwnLevelRows = 4;

private:
    static inline const bool _hooksRegistered =
        CoreFramework::StaticRegistry::Register("LevelMapScreen own levels", CoreFramework::StaticScope::Process, [] {
            ownLevels = nullptr;
            editLevel = nullptr;
        });

public:
private:
    LevelManager* _levels;
    UI::LevelMap* _map = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
