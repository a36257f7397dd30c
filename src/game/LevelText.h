#pragma once
// Writes "LEVEL <n>" into the text label on its own object when first shown, n being the level
// the level manager read when the scene was created.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {

class LevelText : public Engine::Component {
public:
    explicit LevelText(CoreFramework::LevelContext& level) : _level(level) {}

    void Start() override;

private:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Maplewick
