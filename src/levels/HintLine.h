#pragma once
// The way drawn along the soil for a player who asked for it: a dotted line from the root's start
// through the pools the pot's marker needs to the finishing water, with arrowheads every few dots
// and a ring at each pool, so it reads by its pattern and not by colour alone. It glows at first,
// fades over a few seconds, fades again when the player first presses, and then stays as a faint
// trace to follow. It is drawn in the world, under every canvas, so it never covers the HUD.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/Component.h"
#include "platform/Drawable.h"

namespace Orvane::Maplewick::Levels {

class HintLine : public Engine::Component, public Engine::Drawable {
public:
    /// Seconds over which the first glow fades to kAfterFade.
    static constexpr float kFadeSeconds = 3.0f;
    /// Seconds of the second fade, from the first press.
    static constexpr float kPressFadeSeconds = 0.6f;
    static constexpr float kAfterFade = 0.6f;
    /// The strength the line keeps once both fades are over.
    static constexpr float kTrace = 0.35f;
    /// Distance between two marks along the line; every kArrowEvery-th mark is an arrowhead.
    static constexpr float kMarkSpacing = 0.32f;
    static constexpr int kArrowEvery = 4;
    /// Drawing plane: in front of the soil, pools and rocks, behind the roots.
    static constexpr float kZ = -0.1f;

    struct Mark {
        glm::vec2 position{0.0f};
        glm::vec2 direction{0.0f, -1.0f};  // along the route, unit length
        bool arrow = false;
    };

    /// Shows a route (world points, start first) with rings at `stops`; the fades start now.
    void Show(std::vector<glm::vec2> route, std::vector<glm::vec2> stops);
    /// The player pressed: the second fade starts (only the first press counts).
    void Press();

    bool IsShown() const { return !_route.empty(); }
    bool Pressed() const { return _pressedAt >= 0; }
    const std::vector<glm::vec2>& Route() const { return _route; }
    const std::vector<glm::vec2>& Stops() const { return _stops; }
    const std::vector<Mark>& Marks() const { return _marks; }
    /// How strongly the marks are drawn now (their alpha), from 1 down to kTrace.
    float Strength() const;
    /// How much of the glow is left, from 1 down to 0 (none at the trace).
    float Glow() const;

    void Update() override;
    void CollectDraw(Engine::DrawContext& context) const override;

private:
    std::vector<glm::vec2> _route;
    std::vector<glm::vec2> _stops;
    std::vector<Mark> _marks;
    float _age = 0;
    float _pressedAt = -1;
};

}  // namespace Orvane::Maplewick::Levels
