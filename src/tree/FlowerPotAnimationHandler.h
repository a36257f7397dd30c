#pragma once
// Fades the flower pot out while the player digs and back in at the end of the level, once the
// root's last effect has played (`totalTime`).
#include "platform/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Orvane::Maplewick {

class FlowerPotAnimationHandler : public Engine::Component {
public:
    /// Fades `pot`, the pot's renderer, which the pot's step makes after the handler; a level
    /// without one ignores every fade. Call before the handler's first frame.
    void Configure(Engine::MeshRenderer* pot) { meshRenderer = pot; }
    Engine::MeshRenderer* PotRenderer() const { return meshRenderer; }
    /// Delay of the next fade-in: the length of the root's last effect.
    float totalTime = 0;

    bool IsExist() const { return _isExist; }
    /// The pot's material alpha (1 visible, 0 faded out); 1 without a pot.
    float Alpha() const;
    /// Fades in over 1 s after `totalTime` seconds.
    void FadeIn();
    void FadeIn(float time);
    void FadeOut(float time);

protected:
    void Awake() override;

private:
    Engine::MeshRenderer* meshRenderer = nullptr;
    void Fade(float to, float time, float delay);
    Engine::Material* _material = nullptr;
    bool _isExist = false;
};

}  // namespace Orvane::Maplewick
