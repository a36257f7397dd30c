#include "tree/Punch.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

void Punch::OnEnable() {
    Engine::Tweens::Scale(GetTransform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutCubic);
}

// The pop-out tween is bound to the node, not to this component, so it runs while it is off.
void Punch::OnDisable() {
    Engine::Tweens::Scale(GetTransform(), 0.0f, 0.3f).SetEase(Engine::Ease::OutCubic);
}
