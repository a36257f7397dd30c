#include "tree/BlossomOpening.h"

#include "core/FunctionDelayUtility.h"
#include "tree/Flower.h"

namespace Orvane::Maplewick::TreeComponent {

// Scheduled when the level has started: calls scheduled while the scene is built are dropped
// with every other pending call when its game manager is created.
void BlossomOpening::Start() {
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this,
        [this] {
            for (Flower* flower : blossoms)
                if (flower) flower->isAllowedToScale = true;
        },
        delay);
}

}  // namespace Orvane::Maplewick::TreeComponent
