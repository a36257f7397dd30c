#pragma once
// Fades the flower pot out while the player digs and back in at the end of the level.
#include "core/SingletonMono.h"

namespace Orvane::Maplewick {

class FlowerPotAnimationHandler : public CoreFramework::SingletonMono<FlowerPotAnimationHandler> {
public:
    /// Delay of the next fade-in: the length of the root's last effect.
    float totalTime = 0;

    bool IsExist() const { return _isExist; }
    /// The pot's material alpha (1 visible, 0 faded out).
    float Alpha() const { return _alpha; }
    void FadeIn();
    void FadeIn(float time);
    void FadeOut(float time);

protected:
    void InstanceInit() override;

private:
    bool _isExist = false;
    float _alpha = 1;
};

}  // namespace Orvane::Maplewick
