#pragma once
// Scene changes fade the screen out and in, so a level load never jumps: the old scene darkens
// over kFadeSeconds, the new one loads, and the cover lifts over kFadeSeconds. Kept across scene
// loads; it runs on real time, so a load asked for from a panel that stops the game's clock
// still goes through. Without a fader (tests, tools) scenes load at once.
#include <string>

#include "core/SingletonMono.h"
#include "platform/Drawable.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {

class SceneFader : public CoreFramework::SingletonMono<SceneFader>, public Engine::Drawable {
public:
    static constexpr float kFadeSeconds = 0.25f;
    Engine::Color color = Engine::Color::FromHex(0x2D3436);

    /// Loads the scene `name`: through the fader when one exists, else at once. False when no
    /// such scene can be loaded. A request made while the screen is already fading out for a
    /// load is dropped (the first tap wins), and true is returned: a load is coming.
    static bool LoadScene(const std::string& name);

    /// How much of the screen the cover hides now, 0..1.
    float Alpha() const { return _alpha; }
    /// True from a load request until the cover has lifted again.
    bool Busy() const { return _phase != Phase::Idle; }

    void Update() override;
    void CollectDraw(Engine::DrawContext& context) const override;
    bool DrawsOverCanvases() const override { return true; }

protected:
    void InstanceInit() override {}

private:
    enum class Phase { Idle, Out, Loading, In };
    bool Begin(const std::string& name);

    Phase _phase = Phase::Idle;
    float _alpha = 0;
    std::string _pending;
};

}  // namespace Orvane::Maplewick
