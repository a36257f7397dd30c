#pragma once
// A flower of the tree model: grows to its target scale when asked through isAllowedToScale.
#include "tree/TreeComponentBase.h"

namespace Orvane::Maplewick::TreeComponent {

class Flower : public TreeComponentBase {
public:
    Engine::Vec3 _currentScale{1, 1, 1};
    Engine::Vec3 _targetScale{1, 1, 1};
    float FLOWER_SCALE_DURATION = 1;
    /// Set by the content or an animation; the next frame grows the flower and clears it.
    bool isAllowedToScale = false;

    void Update() override;
    /// Grows the node to _targetScale over FLOWER_SCALE_DURATION, linearly.
    void Scale(Engine::Transform& node) override;
};

}  // namespace Orvane::Maplewick::TreeComponent
