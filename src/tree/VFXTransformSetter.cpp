/*
 * Applies the position once, so later moves of the parent are not corrected.
 */
#include "tree/VFXTransformSetter.h"

#include "platform/Transform.h"

namespace Orvane::Maplewick {

void VFXTransformSetter::Awake() {
    GetTransform().SetPosition(_offset);
}

}  // namespace Orvane::Maplewick
