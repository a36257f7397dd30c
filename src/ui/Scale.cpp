#include "ui/Scale.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::UI {

void Scale::OnEnable() {
    SetScale(1);
}

void Scale::OnDisable() {
    // A pop cut short by hiding must not leave the element small for its next showing.
    _tween.Kill();
}

void Scale::SetScale(float value) {
    _tween.Kill();
    Engine::Transform& t = GetTransform();
    t.SetLocalScale({kStartScale, kStartScale, kStartScale});
    _tween = Engine::Tweens::Scale(t, value, duration).SetEase(_ease).SetUpdate(unscaledTime);
}

}  // namespace Orvane::Maplewick::UI
