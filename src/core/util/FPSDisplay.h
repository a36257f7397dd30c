#pragma once
// Debug readout of the frame time: a smoothed frame time and the frame rate it makes, as a
// label across the top of the screen, 2 % of its height tall, over everything else.
#include <string>

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/Types.h"

namespace CoreFramework {

class FPSDisplay : public Engine::Component, public Engine::Drawable {
public:
    /// Smoothed unscaled frame time, seconds.
    float deltaTime = 0;

    void Update() override;
    void CollectDraw(Engine::DrawContext& context) const override;
    bool DrawsOverCanvases() const override { return true; }

    /// "16.7 ms (60 fps)" for the current smoothed frame time.
    std::string Text() const;
    static constexpr Engine::Color kColor{0, 0, 0.5f, 1};
};

}  // namespace CoreFramework
