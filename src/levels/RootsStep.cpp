/*
 * Builds one object for each root definition under a common parent, then puts the root manager on
 * that parent. Within a root the parts need pointers to one another, so they are made in a set
 * order: the creator, the digging controller, the water and effect handlers, then the tip. The
 * creator's settings gather those pointers along the way and are handed over last. Creators, tips
 * and effect handlers are returned in lists that share one index per root.
 */
#include "levels/RootsStep.h"

#include "levels/LevelArt.h"
#include "levels/LevelMeshes.h"
#include "levels/RootSegmentTemplate.h"
#include "levels/SegmentStrip.h"
#include "platform/CircleCollider.h"
#include "platform/KeyedCurve.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "core/GameNames.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"
#include "roots/RootWaterHandler.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Levels {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec3;

namespace {
// Drawing plane of the roots: the camera looks along +z, so smaller z is nearer.
constexpr float kRootZ = -0.2f;

// Copies a level curve into the engine's form, key by key, with the same wrap mode before the
// first key and after the last. An empty definition gives a curve without keys.
Engine::KeyedCurve ToCurve(const KeyedCurve& def) {
    Engine::KeyedCurve curve;
    const auto& k = def.keys;
    // Tangents from the neighbouring keys, so the taper bends smoothly through every key.
    for (size_t i = 0; i < k.size(); ++i) {
        // Stays flat for a lone key, and where the neighbours don't advance in time, which would
        // otherwise divide by zero or turn the slope round.
        float slope = 0;
        if (k.size() > 1) {
            // An end key stands in for its own missing neighbour. Keys (0, 1), (1, 0.6) and (2, 0)
            // get the slopes -0.4, -0.5 and -0.6.
            const CurveKey& a = k[i == 0 ? 0 : i - 1];
            const CurveKey& b = k[i + 1 < k.size() ? i + 1 : i];
            if (b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
        }
        curve.AddKey(Engine::CurveKey{k[i].time, k[i].value, slope, slope});
    }
    // Whatever is neither Loop nor PingPong becomes Clamp.
    auto wrap = def.wrap == CurveWrap::Loop       ? Engine::CurveWrap::Loop
                : def.wrap == CurveWrap::PingPong ? Engine::CurveWrap::PingPong
                                                  : Engine::CurveWrap::Clamp;
    curve.SetPreWrap(wrap);
    curve.SetPostWrap(wrap);
    return curve;
}
}  // namespace

RootsHandles RootsStep::Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                              const LevelDefinition& level) {
    RootsHandles handles;
    GameObject* managerObj = scene.CreateObject("Roots");
    int index = 0;
    for (const auto& def : level.roots) {
        // Named roots are counted too, so an unnamed root that follows one named root is called
        // "Root 2".
        ++index;
        GameObject* rootObj = scene.CreateObject(def.name.empty() ? "Root " + std::to_string(index) : def.name);
        rootObj->GetTransform().SetParent(&managerObj->GetTransform(), false);
        auto* creator = rootObj->AddComponent<RootCreator>(context);
        RootCreator::Settings rootSettings;
        rootSettings.thickness = ToCurve(def.thickness);
        rootSettings.segmentGap = def.segmentGap;
        rootSettings.segmentSpacing = def.segmentSpacing;
        rootSettings.vibrationSegments = def.vibrationSegments;
        const Color body = LevelArt::RootBody();
        for (const auto& name : def.segmentTemplates)
            rootSettings.segmentTemplates.push_back(RootSegmentTemplate(name, body));
        // Makes sure the creator has at least one template to grow from. This name isn't in
        // kRootSegmentNames, so it gets the first one's look.
        if (rootSettings.segmentTemplates.empty())
            rootSettings.segmentTemplates.push_back(RootSegmentTemplate("RootSegment", body));

        GameObject* start = scene.CreateObject("StartPoint");
        start->GetTransform().SetParent(&rootObj->GetTransform(), false);
        start->GetTransform().SetPosition({def.startPoint.x, def.startPoint.y, kRootZ});
        auto* digging = rootObj->AddComponent<Digging::DiggingController>(context);
        digging->Configure({&start->GetTransform(), def.digPointMinDistance, def.simplificationDistance});
        rootSettings.digging = digging;

        auto* water = rootObj->AddComponent<RootWaterHandler>(context);
        // Both handlers are added before either is configured, because the water handler's
        // settings take a pointer to this one.
        auto* effects = rootObj->AddComponent<RootEffectHandler>(context);
        effects->Configure({creator, def.waterSpeed, def.crushStrength});
        water->Configure({effects, def.growStrength, def.totalIncreaseRatio, def.waterCountThreshold});
        rootSettings.water = water;

        GameObject* tip = scene.CreateObject("RootHead");
        tip->SetTag(GameNames::Tags::Player);
        tip->GetTransform().SetParent(&rootObj->GetTransform(), false);
        // The tip starts exactly on the start point, in the same drawing plane.
        tip->GetTransform().SetPosition({def.startPoint.x, def.startPoint.y, kRootZ});
        // Without gravity the body doesn't fall, so the tip stays at the start until something
        // moves it.
        tip->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
        auto* circle = tip->AddComponent<Engine::CircleCollider>();
        circle->SetRadius(0.3f);
        // A trigger reports overlaps without pushing back, so the tip can pass into what it
        // touches.
        circle->SetIsTrigger(true);
        tip->AddComponent<Digging::RootHead>(context)->Configure({creator, circle});
        LevelMeshes::Attach(tip, LevelMeshes::RootTip(), "RootTip");
        if (def.highlight) {
            // Rides on the tip and sparkles, so the player sees this root can be picked.
            GameObject* selector = scene.CreateObject("RootSelector");
            selector->GetTransform().SetParent(&tip->GetTransform(), false);
            Engine::ParticleEffect::Settings sparkleLook;
            sparkleLook.loop = true;
            sparkleLook.playOnEnable = true;
            sparkleLook.duration = 0.5f;
            sparkleLook.burstCount = 10;
            sparkleLook.speed = 1.2f;
            sparkleLook.size = 0.09f;
            sparkleLook.color = LevelArt::Finish();
            auto* sparkle = selector->AddComponent<Engine::ParticleEffect>(std::move(sparkleLook));
            // Set for highlighted roots only; for the others the field keeps its default.
            rootSettings.selectorParticle = sparkle;
        }
        // The settings are moved away here, so each field, the sparkle included, has to be filled
        // in before this line.
        creator->Configure(std::move(rootSettings));
        handles.roots.push_back(creator);
        handles.tips.push_back(tip);
        handles.effects.push_back(effects);
    }
    // The other root's sparkle goes off at the first touch.
    handles.manager = managerObj->AddComponent<RootManager>(context, level.flags.blinkRootChoice);
    // By now each root is configured and hangs below the manager's object, so code that takes the
    // manager from the context finds them complete. A level without roots still gets a manager,
    // and the returned lists are empty.
    context.roots.Set(handles.manager);
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
