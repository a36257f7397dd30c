/*
 * Two calls of 0.5 aim for 0.5, then 1.0, even mid-move.
 */
#include "tree/SetColliderPosition.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

void SetColliderPosition::SetPosition(float ratio) {
    _baseRatio += ratio;
    Engine::Tweens::MoveLocalY(GetTransform(), _baseRatio, 0.1f);
}
