/*
 * Builds the guidance a player sees in a level: floating feedback words, start hint texts, goal
 * sparkles and, on tutorial levels, pointing hands over a dimmed screen. Build runs top to bottom
 * and returns early when the level is no tutorial or has no roots, so the tutorial handle stays
 * null there. The objects share the spine's canvas and its level context, in which the feedback
 * manager and the tutorial are registered for other code to find. It needs the spine and HUD to
 * exist already, though the HUD pointers it uses may be null.
 */
#include "levels/GuideStep.h"

#include <algorithm>

#include "core/Texts.h"
#include "game/CheckState.h"
#include "levels/HudLayout.h"
#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelRouteCheck.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "ui/FeedBackManager.h"
#include "ui/FeedBackText.h"
#include "ui/StartHint.h"
#include "ui/Tutorial.h"
#include "ui/TutorialHandAnimation.h"
#include "ui/WorldPointer.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

constexpr const char* kHandSprite = "Art/Tutorial/Hand.svg";
// The fingertip of the hand picture, from its lower left.
constexpr Engine::Vec2 kFingertip{0.35f, 0.93f};

// A hand whose fingertip stays on a world point.
Engine::GameObject* PointingHand(Engine::Scene& scene, Engine::GameObject* canvas, const char* name, Engine::Vec2 world,
                                 Engine::GameObject** handOut = nullptr) {
    Element anchor{name, {0, 0}, {1, 1}, {0, 0}};
    Engine::GameObject* obj = Place(scene, canvas, anchor);
    obj->AddComponent<UI::WorldPointer>(Engine::Vec3{world.x, world.y, 0});
    Engine::GameObject* hand = Place(scene, obj, kTutorialHand);
    // The hand is placed by its pivot, so moving the pivot to the fingertip puts the tip, not the
    // picture's middle, on the followed point. The values are fractions of the picture: 0.35 of
    // the width from the left and 0.93 of the height from the bottom.
    hand->GetComponent<Engine::RectTransform>()->SetPivot(kFingertip);
    auto* image = hand->GetComponent<Engine::Image>();
    image->SetSprite(kHandSprite);
    // The hand covers the very spot the player is asked to press, so it must not catch the touch
    // itself.
    image->SetRaycastTarget(false);
    if (handOut) *handOut = hand;
    return obj;
}

// The goal's sparkle while the root can be steered.
Engine::GameObject* BuildMarkerEffect(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                      const LevelDefinition& level) {
    // One parent holds the sparkles, so a single SetActive shows or hides them together however
    // many finishing pools the level has.
    Engine::GameObject* vfx = scene.CreateObject("MarkerEffect");
    for (const auto& pool : level.pools) {
        if (pool.kind != LiquidKind::FinishWater) continue;
        Engine::GameObject* at = scene.CreateObject("MarkerSparkle");
        at->GetTransform().SetParent(&vfx->GetTransform(), false);
        // Slightly nearer to the camera than the pickups' plane at -0.3, so a sparkle is not
        // hidden behind one.
        at->GetTransform().SetPosition({pool.centerPoint.x, pool.centerPoint.y, -0.32f});
        Engine::ParticleEffect::Settings sparkleLook;
        sparkleLook.loop = true;
        sparkleLook.playOnEnable = true;
        sparkleLook.duration = 0.6f;
        sparkleLook.burstCount = 6;
        sparkleLook.speed = 0.8f;
        sparkleLook.size = 0.1f;
        sparkleLook.color = Engine::Color{1, 1, 1, 0.9f};
        at->AddComponent<Engine::ParticleEffect>(std::move(sparkleLook));
    }
    // Starts hidden. CheckState receives the parent rather than the separate sparkles, and gets it
    // even when the level has no finishing pool and the parent is empty.
    vfx->SetActive(false);
    scene.CreateObject("CheckState")->AddComponent<CheckState>(context, vfx);
    return vfx;
}

// The smallest water requirement among the level's roots, since the hint names a single number.
// The first root seeds the minimum; starting from 0 would make 0 win. Roots needing 3 and 2 give
// 2; no roots, or a negative result, give 0.
int PoolsToDrink(const LevelDefinition& level) {
    int fewest = 0;
    for (size_t i = 0; i < level.roots.size(); ++i) {
        const int n = LevelRouteCheck::RequiredWater(level, level.roots[i]);
        fewest = i == 0 ? n : std::min(fewest, n);
    }
    return std::max(fewest, 0);
}

}  // namespace

void BuildFeedback(Engine::Scene& scene, const SpineHandles& spine) {
    auto* manager = scene.CreateObject("FeedBackManager")
                        ->AddComponent<CoreFramework::FeedBackManager>(CoreFramework::FeedBackInfo::Load());
    spine.context->feedback.Set(manager);
    manager->LoadFeedBacks();
    const std::pair<CoreFramework::FeedbackType, const Element*> kinds[] = {
        {CoreFramework::FeedbackType::Good, &kFeedbackGood},
        {CoreFramework::FeedbackType::VeryGood, &kFeedbackVeryGood},
        {CoreFramework::FeedbackType::Fail, &kFeedbackFail},
        {CoreFramework::FeedbackType::Win, &kFeedbackWin}};
    // One text object per kind, each with its own layout row. A new feedback kind needs a row in
    // this table, or no text is placed for it here.
    for (const auto& [kind, row] : kinds) {
        Place(scene, spine.canvas, *row)->AddComponent<CoreFramework::FeedBackText>(kind);
    }
}

GuideHandles GuideStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const HudHandles& hud) {
    GuideHandles handles;
    BuildFeedback(scene, spine);
    if (hud.startHintText) {
        const auto [key, args] = UI::StartHint::Words(PoolsToDrink(level));
        CoreFramework::Texts::Set(*hud.startHintText, key, args);
    }
    if (hud.startHintName) {
        // Without a level manager the hint falls back to level 1.
        const std::string number = std::to_string(spine.levels ? spine.levels->LevelToOpen() : 1);
        if (level.name.empty())
            CoreFramework::Texts::Set(*hud.startHintName, "start.level", {{"level", number}});
        else
            CoreFramework::Texts::Set(*hud.startHintName, "start.level_named",
                                      {{"level", number}, {"name", level.name}});
    }
    if (hud.startHint) {
        handles.startHint = hud.startHint->AddComponent<UI::StartHint>(*spine.context);
        // The layout may already have given the hint a canvas group, so one is added only when it
        // is absent.
        if (!hud.startHint->GetComponent<Engine::CanvasGroup>()) hud.startHint->AddComponent<Engine::CanvasGroup>();
    }

    handles.markerEffect = BuildMarkerEffect(scene, *spine.context, level);
    // The check for roots also protects the front() call below, which is undefined on an empty
    // list.
    if (!level.flags.tutorial || level.roots.empty()) return handles;
    const Engine::Vec2 start{level.roots.front().startPoint.x, level.roots.front().startPoint.y};
    // The first water is the pool with the highest centre, not the first in the list: centres at y
    // -5 and -2 select the one at -2, and a tie keeps the earlier pool. The finish is simply the
    // first finishing pool listed.
    const PoolDefinition* firstWater = nullptr;
    const PoolDefinition* finish = nullptr;
    for (const auto& pool : level.pools) {
        const float y = LevelGeometry::Centre(pool.shape).y;
        if (pool.kind == LiquidKind::Water && (!firstWater || y > LevelGeometry::Centre(firstWater->shape).y))
            firstWater = &pool;
        if (pool.kind == LiquidKind::FinishWater && !finish) finish = &pool;
    }

    Engine::GameObject* dim = Place(scene, spine.canvas, kTutorialDim);
    dim->GetComponent<Engine::RectTransform>()->StretchToParent();
    dim->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    // A tutorial level lacking the wanted pool still gets both hands, pointing straight below the
    // start: 2 units down for water, 6 for the finish. A start at (1, 0) gives (1, -2) and (1,
    // -6).
    Engine::GameObject* first =
        PointingHand(scene, spine.canvas, "FirstWaterHand",
                     firstWater ? LevelGeometry::Centre(firstWater->shape) : start + Engine::Vec2{0, -2});
    first->SetActive(false);
    Engine::GameObject* last = PointingHand(scene, spine.canvas, "FinishWaterHand",
                                            finish ? finish->centerPoint : start + Engine::Vec2{0, -6});
    last->SetActive(false);

    // The intro hand presses on the root's start and drags down; it stands still until the
    // tutorial starts its animation.
    Engine::GameObject* hand = nullptr;
    // Under the background, so the intro hand goes with it.
    PointingHand(scene, dim, "TutorialHandAnchor", start, &hand);
    // PointingHand has filled in the picture object here, not the anchor. The animation moves the
    // picture while the anchor keeps following the root's start.
    hand->AddComponent<UI::TutorialHandAnimation>();
    auto* tutorial = hand->AddComponent<UI::Tutorial>(*spine.context);
    spine.context->tutorial.Set(tutorial);
    // The line is placed under the dim background, like the intro hand, while the two pool hands
    // hang directly on the canvas and so can be shown without the background.
    tutorial->Configure({dim, first, last, Place(scene, dim, kTutorialLine)});
    // The tutorial's line says what the start hint would, in the same words: one of them is enough.
    if (hud.startHint) hud.startHint->SetActive(false);
    handles.tutorial = tutorial;
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
