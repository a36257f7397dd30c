#include "levels/IntroStep.h"

#include "economy/UnlockManager.h"
#include "levels/HudLayout.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/Tutorial.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

std::string IntroStep::DefaultPicture(IntroImageKind kind) {
    static const char* kFiles[] = {"Seed", "Poison", "Worms", "SecondRoot", "Rocks", "PlantTrap", "WaterMarker"};
    return std::string("Art/Intro/") + kFiles[static_cast<int>(kind)] + ".svg";
}

const char* IntroStep::Line(IntroImageKind kind) {
    switch (kind) {
        case IntroImageKind::Seed:
            return "A seed! Dig to it to collect it.";
        case IntroImageKind::Poison:
            return "Purple water is poison. Dig round it!";
        case IntroImageKind::Worms:
            return "Worms give coins. Dig through them.";
        case IntroImageKind::SecondRoot:
            return "Two roots! Pick the one that can reach the water.";
        case IntroImageKind::Rocks:
            return "Roots can't dig through rock. Go round!";
        case IntroImageKind::PlantTrap:
            return "Plant traps bite. Keep the root away.";
        case IntroImageKind::WaterMarker:
            return "Drink blue pools until the marker is green: then the last water opens.";
    }
    return "";
}

IntroHandles IntroStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const GuideHandles& guide) {
    IntroHandles handles;
    if (level.introImages.empty()) return handles;
    scene.CreateObject("UnlockManager")->AddComponent<UnlockManager>();
    for (size_t i = 0; i < level.introImages.size(); ++i) {
        const IntroImageDefinition& def = level.introImages[i];
        // The cards come one at a time in the middle of the screen, each after the one before.
        Engine::GameObject* cardObj = Place(scene, spine.canvas, kIntroCard);
        auto* picture = Place(scene, cardObj, kIntroPicture)->GetComponent<Engine::Image>();
        // A level file names its picture relative to content/, sprites are relative to resources/.
        picture->SetSprite(def.image.empty() ? DefaultPicture(def.kind)
                                             : def.image.substr(std::string("resources/").size()));
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        Element line = kIntroText;
        line.label->text = Line(def.kind);
        Place(scene, cardObj, line);
        Place(scene, cardObj, kIntroTapHint);
        cardObj->SetActive(false);

        auto* unlock = scene.CreateObject("ItemUnlock")->AddComponent<ItemUnlock>();
        unlock->unlockImageType = static_cast<Enums::UnlockImageType>(static_cast<int>(def.kind));
        unlock->_unlockItemImage = cardObj->GetComponent<Engine::Image>();
        if (!handles.unlocks.empty()) unlock->waitsFor = handles.unlocks.back();
        handles.unlocks.push_back(unlock);
    }
    if (guide.tutorial) guide.tutorial->introCards = handles.unlocks;
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
