/*
 * Tweens the node's scale to 1 over 1.5 s; OutBack overshoots before settling.
 */
#include "tree/ScaleTree.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

void ScaleTree::Start() {
    Engine::Tweens::Scale(GetTransform(), 1.0f, 1.5f).SetEase(Engine::Ease::OutBack);
}
