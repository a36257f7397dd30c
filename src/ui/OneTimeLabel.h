#pragma once
// A HUD element's one-line explanation, shown once: the first time the level is being dug it
// stands beside its element for a few seconds, and the preferences remember it was seen (as
// the introduction cards are remembered), so it never comes back.
#include <string>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

class OneTimeLabel : public Engine::Component {
public:
    /// Shows `labelObject` (a child, hidden until its time comes) once, for `shownSeconds`;
    /// the preference `key` remembers it was seen (1).
    OneTimeLabel(CoreFramework::LevelContext& level, std::string key, Engine::GameObject* labelObject,
                 float shownSeconds = 5.0f)
        : _level(level), seenKey(std::move(key)), label(labelObject), seconds(shownSeconds) {}

    void Start() override;
    void Update() override;

private:
    CoreFramework::LevelContext& _level;
    std::string seenKey;
    Engine::GameObject* label = nullptr;
    float seconds = 5.0f;
    double _shownAt = -1;
};

}  // namespace Orvane::Maplewick::UI
