#pragma once
// Writes "LEVEL <n>" into the text label on its own object when first shown, n being the level
// the level manager read when the scene was created.
#include "platform/Component.h"

namespace Orvane::Maplewick {

class LevelText : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Orvane::Maplewick
