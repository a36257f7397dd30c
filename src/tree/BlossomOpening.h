#pragma once
// On the tree model: once the model has popped in, asks each of its blossoms to open (a flower
// grows when its isAllowedToScale is set).
#include <vector>

#include "platform/Component.h"

namespace Orvane::Maplewick::TreeComponent {

class Flower;

class BlossomOpening : public Engine::Component {
public:
    /// Seconds after the level starts.
    float delay = 1.5f;
    std::vector<Flower*> blossoms;

    void Start() override;
};

}  // namespace Orvane::Maplewick::TreeComponent
