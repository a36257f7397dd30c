/*
 * Turns a level's introImages into a chain of hidden cards on the canvas, each with a picture, a
 * line and a tap hint. Build makes one ItemUnlock per card and hands it the one made before, so
 * the order of the entries in the level is the order of the chain. DefaultPicture and Line supply
 * what depends only on the card's kind. The finished chain goes to the tutorial and the start
 * hint, where the guide has them.
 */
#include "levels/IntroStep.h"

#include "economy/UnlockManager.h"
#include "levels/HudLayout.h"
#include "ui/StartHint.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/Tutorial.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

std::string IntroStep::DefaultPicture(IntroImageKind kind) {
    // Indexed by the kind's numeric value, so the names must stand in the order of IntroImageKind:
    // value 0 gives Art/Intro/Seed.svg. A new kind needs an entry here as well as a case in Line.
    static const char* kFiles[] = {"Seed", "Poison", "Worms", "SecondRoot", "Rocks", "PlantTrap", "WaterMarker"};
    return std::string("Art/Intro/") + kFiles[static_cast<int>(kind)] + ".svg";
}

const char* IntroStep::Line(IntroImageKind kind) {
    switch (kind) {
        case IntroImageKind::Seed:
            return "intro.seed";
        case IntroImageKind::Poison:
            return "intro.poison";
        case IntroImageKind::Worms:
            return "intro.worms";
        case IntroImageKind::SecondRoot:
            return "intro.second_root";
        case IntroImageKind::Rocks:
            return "intro.rocks";
        case IntroImageKind::PlantTrap:
            return "intro.plant_trap";
        case IntroImageKind::WaterMarker:
            return "intro.water_marker";
    }
    return "";
}

IntroHandles IntroStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const GuideHandles& guide) {
    IntroHandles handles;
    if (level.introImages.empty()) return handles;
    // Set before the loop, so that each ItemUnlock is given a context that already has its
    // manager.
    spine.context->unlocks.Set(scene.CreateObject("UnlockManager")->AddComponent<UnlockManager>());
    for (size_t i = 0; i < level.introImages.size(); ++i) {
        const IntroImageDefinition& def = level.introImages[i];
        // The cards come one at a time in the middle of the screen, each after the one before.
        Engine::GameObject* cardObj = Place(scene, spine.canvas, kIntroCard);
        auto* picture = Place(scene, cardObj, kIntroPicture)->GetComponent<Engine::Image>();
        // A level file names its picture relative to content/, sprites are relative to resources/.
        picture->SetSprite(def.image.empty() ? DefaultPicture(def.kind)
                                             : def.image.substr(std::string("resources/").size()));
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        Element line = kIntroText;
        line.label->text = Line(def.kind);
        Place(scene, cardObj, line);
        Place(scene, cardObj, kIntroTapHint);
        cardObj->SetActive(false);

        // The kind is converted by number, so the values of the two enums must stay in step. The
        // first card gets a null predecessor.
        auto* unlock = scene.CreateObject("ItemUnlock")
                           ->AddComponent<ItemUnlock>(*spine.context,
                                                      static_cast<Enums::UnlockImageType>(static_cast<int>(def.kind)),
                                                      cardObj->GetComponent<Engine::Image>(),
                                                      handles.unlocks.empty() ? nullptr : handles.unlocks.back());
        handles.unlocks.push_back(unlock);
    }
    // Done after the loop, because the whole list is passed on.
    if (guide.tutorial) guide.tutorial->WaitForCards(handles.unlocks);
    if (guide.startHint) guide.startHint->WaitForCards(handles.unlocks);
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
