#include "levels/PlayEffectsStep.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "terrain/RootLineDrawing.h"
#include "tree/Punch.h"
#include "ui/MiniGameTutorial.h"

namespace Orvane::Maplewick::Levels {

void PlayEffectsStep::Build(const HudHandles& hud, const RootsHandles& roots) {
    for (RootCreator* root : roots.roots) {
        // A thin vein along the middle of the root, through the dig points it grew along.
        auto* line = root->GetGameObject().AddComponent<Engine::LineRenderer>();
        line->SetWidths(0.05f, 0.05f);
        line->SetColors(Engine::Color::FromHex(0xC9A46B), Engine::Color::FromHex(0xC9A46B));
        line->SetSharedMaterial(std::make_shared<Engine::Material>("RootVein", Engine::Color::FromHex(0xC9A46B)));
        auto* drawing = root->GetGameObject().AddComponent<Digging::RootLineDrawing>();
        drawing->Configure(line, root->GetDiggingController());
    }
    if (hud.miniGameHint && hud.miniGameHint->Hint()) {
        // Pops in from nothing when the fruit can be tapped, and out when the win takes it away.
        Engine::GameObject* hint = hud.miniGameHint->Hint();
        hint->GetTransform().SetLocalScale(Engine::Vec3(0.0f));
        hint->AddComponent<Punch>();
    }
}

}  // namespace Orvane::Maplewick::Levels
