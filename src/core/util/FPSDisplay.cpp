/*
 * Smooths the frame time in Update and formats it into a screen-wide label when drawn.
 */
#include "core/util/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/GameTime.h"

namespace CoreFramework {

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time. From 0 with steady 20 ms frames it gives
    // 2 ms, then 3.8 ms, so the readout starts with too high a rate.
    deltaTime += (Engine::GameTime::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::Text() const {
    const float msec = deltaTime * 1000.0f;
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", msec, fps);
}

void FPSDisplay::CollectDraw(Engine::DrawContext& context) const {
    const int w = static_cast<int>(context.screenSize.x);
    const int h = static_cast<int>(context.screenSize.y);
    // Integer division rounds down: 1080 pixels give 21.
    const int rowHeight = h * 2 / 100;
    Engine::UiTextItem label;
    label.text = Text();
    label.pixelSize = static_cast<float>(rowHeight);
    label.color = {kColor.r, kColor.g, kColor.b, kColor.a};
    label.rect = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(rowHeight)};
    label.hAlign = Engine::HAlign::Left;
    label.vAlign = Engine::VAlign::Top;
    context.list.ui.emplace_back(std::move(label));
}

}  // namespace CoreFramework
