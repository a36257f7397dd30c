#include "core/SceneFader.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick {

bool SceneFader::LoadScene(const std::string& name) {
    if (auto* fader = Current()) return fader->Begin(name);
    return Engine::Runtime::LoadScene(name);
}

bool SceneFader::Begin(const std::string& name) {
    if (!Engine::Runtime::CanBeLoaded(name)) return false;
    if (_phase == Phase::Out || _phase == Phase::Loading) return true;
    _pending = name;
    _phase = Phase::Out;  // from whatever is covered now, so a load during the fade-in never flashes
    return true;
}

void SceneFader::Update() {
    const float step = Engine::GameTime::UnscaledDeltaTime() / kFadeSeconds;
    switch (_phase) {
        case Phase::Idle:
            return;
        case Phase::Out:
            _alpha = std::min(1.0f, _alpha + step);
            if (_alpha < 1) return;
            // The load happens at the end of this frame; the next frame shows the new scene.
            _phase = Engine::Runtime::LoadScene(_pending) ? Phase::Loading : Phase::In;
            return;
        case Phase::Loading:
            _phase = Phase::In;
            return;
        case Phase::In:
            _alpha = std::max(0.0f, _alpha - step);
            if (_alpha <= 0) _phase = Phase::Idle;
            return;
    }
}

void SceneFader::CollectDraw(Engine::DrawContext& context) const {
    if (_alpha <= 0) return;
    Engine::UiRectItem cover;
    cover.rect = {0.0f, 0.0f, context.screenSize.x, context.screenSize.y};
    const glm::vec4 rgba{color.r, color.g, color.b, color.a * _alpha};
    cover.topColor = rgba;
    cover.bottomColor = rgba;
    context.list.ui.emplace_back(cover);
}

}  // namespace Orvane::Maplewick
