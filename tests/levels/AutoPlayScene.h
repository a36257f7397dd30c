/*
 * Wires a level into a running scene and plays it through three components that share one Record.
 * Steering turns the pointer into follower motion and passes the follower's position to the
 * selected root's digging controller. Contacts then compares each grown root's tip with the
 * level's shapes; on a finish or a loss it locks the root, clears the steering and changes the
 * game state. GameManager's static flags gate the steering and the camera. The contacts need their
 * level before Start, which prepares the shapes from it.
 */
#pragma once
// A playable level scene for autoplay runs, built from a level file: the level builder's scene
// (soil, pools, rocks, the tree with its mini game, the HUD and end screens with their
// buttons), the level's roots, and three small stand-ins
// for game parts that are not in the build yet: the steering input (press near a tip, drag the
// input follower, dig at its position, forward mini-game taps), the root tip's contact rules
// (checked against the level's shapes each frame: water is drunk, poison, rocks and plant traps
// lose, finishing water starts the mini game) and the camera follower (keeps the tip's height
// in view). They follow the rules the game's own parts are written against, so a drag that
// wins here is a drag a player could make.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/LevelsInfo.h"
#include "game/EndLevelMiniGame.h"
#include "game/GameManager.h"
#include "game/LevelLoseState.h"
#include "game/MiniGameState.h"
#include "input/InputFollower.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/InputState.h"
#include "platform/PhysicsLayers.h"
#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "roots/RootCreator.h"
#include "terrain/DiggingController.h"
#include "terrain/RootHead.h"

namespace Testing {

namespace AutoPlayScene {

using GameManager = Orvane::Maplewick::GameManagement::GameManager;
using Orvane::Maplewick::RootCreator;
using Orvane::Maplewick::Digging::DiggingController;
using Orvane::Maplewick::Digging::RootHead;
using Orvane::Maplewick::Input::InputFollower;

// What the stand-ins saw in one scene; outlives the scene for the test to read.
struct Record {
    int presses = 0;        // presses that selected a tip
    int runaways = 0;       // drags ended because the finger ran away from the follower
    float maxLead = 0;      // largest distance from the follower to the finger's target
    // Counts water pools, not frames: a pool counts once however long a tip stays in it.
    int waterDrunk = 0;
    // Written once per scene, since the contacts stop checking after the first finish or loss.
    std::string outcome;    // "", "finish", "poison", "rock", "trap"
};

class StandInSteering : public Engine::Component {
public:
    // Used twice: as the pick distance around a tip, and times 1.5 as the lead at which a drag is
    // dropped.
    float perceptionRadius = 1.0f;
    std::shared_ptr<Record> record;
    InputFollower* follower = nullptr;
    RootHead* selected = nullptr;
    // Set together with `selected` and left in place by Clear, so it may be used only while
    // `selected` is set.
    DiggingController* controller = nullptr;

    void Start() override {
        follower = Engine::Runtime::Instantiate(InputFollower::MakeTemplate(10))->GetComponent<InputFollower>();
        follower->Initialize(0, 0.2f, nullptr);
    }

    void Update() override {
        // While this returns early a button release goes unseen, so code that locks movement
        // during a drag has to call Clear itself, as the contacts do.
        if (!GameManager::isMovementFree && !GameManager::isMiniGamePlayable) return;
        if (Engine::InputState::GetMouseButtonDown(0)) {
            OnDown();
            if (GameManager::isMiniGamePlayable) Orvane::Maplewick::EndLevelMiniGame::Instance()->OnDown();
        }
        // The order matters. On the press frame the hold runs right after the press, so digging
        // can start at once; on the release frame Clear runs before the dig step, so no point is
        // added.
        if (Engine::InputState::GetMouseButton(0)) OnHold();
        if (Engine::InputState::GetMouseButtonUp(0)) Clear();
        if (_willDig && selected) {
            // Digs where physics has brought the follower, not where the finger is, so a follower
            // held back by a rock digs nothing beyond it. A point is offered each frame; the
            // digging controller has its own minimum spacing.
            const Engine::Vec3 p = follower->Position();
            controller->AddDigPoint({p.x, p.y});
        }
    }

    // Ends the drag. Holds are then ignored until a new press sets `_chose`. The null check allows
    // a call before Start has made the follower.
    void Clear() {
        if (follower) follower->StopFollower();
        selected = nullptr;
        _chose = false;
        _willDig = false;
    }

private:
    // Casts the pointer's ray against the DigArea layer and flattens the hit to z = 0. On a miss
    // `point` keeps its old value, so callers must test the result first.
    bool Hit(Engine::Vec3& point) const {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return false;
        Engine::RaycastHit hit;
        if (!Engine::PhysicsWorld::Instance().Raycast(camera->ScreenPointToRay(Engine::InputState::MousePosition()), 1000.0f,
                                                      Engine::PhysicsLayers::GetMask({"DigArea"}), &hit))
            return false;
        point = {hit.point.x, hit.point.y, 0};
        return true;
    }

    void OnDown() {
        Engine::Vec3 p;
        if (!Hit(p)) return;
        selected = nullptr;
        float best = perceptionRadius;
        for (RootHead* head : Engine::Runtime::FindObjectsOfType<RootHead>()) {
            RootCreator* creator = head->rootCreator;
            // Passes over tips that cannot be steered: no creator, no segments yet, or digging
            // locked. A creator must have its diggingManager set, as Build does.
            if (!creator || creator->rootParts.empty() || !creator->diggingManager->isMovementFree) continue;
            const Engine::Vec3 tip = head->GetTransform().Position();
            const float d = glm::length(Engine::Vec2(tip) - Engine::Vec2(p));
            // `best` starts at the radius and shrinks with each match. With radius 1 and tips 0.6
            // and 0.4 away, the second wins; a tip at exactly 1 is not picked, and a tie keeps the
            // earlier one.
            if (d < best) {
                best = d;
                selected = head;
            }
        }
        if (selected) {
            controller = selected->rootCreator->diggingManager;
            const Engine::Vec3 tip = selected->GetTransform().Position();
            // Keeps the gap between finger and tip so that the follower starts on the tip without
            // a jump. With the tip at (0, -0.5) and a press at (0.3, -0.7) the offset is (0.3,
            // -0.2); a finger moved to (0.3, -1.7) then aims at (0, -1.5).
            _offset = p - Engine::Vec3(tip.x, tip.y, 0);
            follower->SetPosition({tip.x, tip.y, 0});
            if (record) record->presses++;
        }
        // Set for a press anywhere on the dig area, with or without a tip. Digging also needs
        // `selected`, so a press away from the tips digs nothing.
        _chose = true;
    }

    void OnHold() {
        if (!_chose) return;
        Engine::Vec3 p;
        const bool hit = Hit(p);
        if (hit) {
            const Engine::Vec3 target = p - _offset;
            // Measured before the new target is set, so it tells how far the follower has fallen
            // behind. With radius 1, a follower stuck at a rock loses the drag once the target is
            // more than 1.5 away.
            const float lead = glm::length(Engine::Vec2(follower->Position()) - Engine::Vec2(target));
            if (record) record->maxLead = std::max(record->maxLead, lead);
            if (lead > perceptionRadius * 1.5f) {
                if (record) record->runaways++;
                Clear();
                return;
            }
            follower->MovePosition(target);
        }
        // Off the dig area the follower gets no new target and digging pauses; it resumes when the
        // ray hits again, without a new press.
        _willDig = hit;
    }

    bool _chose = false;
    bool _willDig = false;
    Engine::Vec3 _offset{0, 0, 0};
};

class StandInContacts : public Engine::Component {
public:
    static constexpr float kTipRadius = 0.15f;
    // The component's own copy. The prepared shapes point into it, so its pools and rocks must not
    // be changed after Start.
    Orvane::Maplewick::Levels::LevelDefinition level;
    std::shared_ptr<Record> record;
    StandInSteering* steering = nullptr;

    void Start() override {
        // Collected once, so a root created later would not be checked.
        _roots = Engine::Runtime::FindObjectsOfType<RootCreator>();
        for (const auto& pool : level.pools) _shapes.push_back(Prepared(pool.shape));
        for (const auto& rock : level.rocks) _rockShapes.push_back(Prepared(rock.shape));
    }

    void Update() override {
        if (_over) return;
        for (RootCreator* creator : _roots) {
            // A root that still has just its first segment is skipped, so a start point close to a
            // shape cannot end the level before any digging.
            if (!creator->rootHead || creator->rootParts.size() < 2) continue;
            const Engine::Vec3 t = creator->rootHead->GetTransform().Position();
            Check(*creator, {t.x, t.y});
            if (_over) return;
        }
    }

private:
    using Geometry = Orvane::Maplewick::Levels::LevelGeometry;
    using Kind = Orvane::Maplewick::Levels::LiquidKind;

    // A shape with its bounds and outline worked out once.
    struct Shape {
        const Orvane::Maplewick::Levels::Shape* shape;
        Orvane::Maplewick::Levels::Bounds2 bounds;
        std::vector<glm::vec2> outline;
        // Treats the tip as a disc of kTipRadius. Bounds widened by that radius reject distant
        // points cheaply; then a centre inside the shape counts, and so does one within the radius
        // of an outline edge. The modulo joins the last outline point to the first.
        bool Touches(glm::vec2 p) const {
            if (p.x < bounds.lower.x - kTipRadius || p.x > bounds.upper.x + kTipRadius ||
                p.y < bounds.lower.y - kTipRadius || p.y > bounds.upper.y + kTipRadius)
                return false;
            if (Geometry::Contains(*shape, p)) return true;
            for (size_t i = 0; i < outline.size(); ++i)
                if (Geometry::DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]) <= kTipRadius) return true;
            return false;
        }
    };
    static Shape Prepared(const Orvane::Maplewick::Levels::Shape& shape) {
        return {&shape, Geometry::BoundsOf(shape), Geometry::Outline(shape, 96)};
    }

    void Check(RootCreator& root, glm::vec2 p) {
        // Adds zeros on the first call and changes nothing afterwards, so the flags last for the
        // whole scene and are shared by the roots.
        _touched.resize(level.pools.size(), 0);
        for (size_t k = 0; k < level.pools.size(); ++k) {
            if (_touched[k] || !_shapes[k].Touches(p)) continue;
            _touched[k] = 1;
            switch (level.pools[k].kind) {
                // Water does not end the check, so the same call can go on to a loss. Pools come
                // before rocks and traps, so a finish pool wins over a rock touched in the same
                // frame.
                case Kind::Water: record->waterDrunk++; break;
                case Kind::Poison: return Lose(root, "poison", 2.4f);
                case Kind::FinishWater:
                    _over = true;
                    record->outcome = "finish";
                    root.SetMovementFree(false);
                    steering->Clear();
                    GameManager::SetState(new Orvane::Maplewick::MiniGameState(1, 2.4f));
                    return;
            }
        }
        for (const auto& rock : _rockShapes)
            if (rock.Touches(p)) return Lose(root, "rock", 0.5f);
        // Distance to the trap's rim. For a trap of radius 0.4, a tip 0.5 from its centre touches
        // it and one 0.6 away does not.
        for (const auto& trap : level.plantTraps)
            if (glm::length(p - trap.position) - trap.radius <= kTipRadius) return Lose(root, "trap", 0.5f);
    }

    // Sets `_over` first, so no later root or frame can change the outcome. It returns void, which
    // lets Check leave through it in one statement.
    void Lose(RootCreator& root, const char* why, float cameraDelay) {
        _over = true;
        record->outcome = why;
        root.SetMovementFree(false);
        steering->Clear();
        GameManager::SetState(new Orvane::Maplewick::LevelLoseState(cameraDelay, 2));
    }

    bool _over = false;
    std::vector<char> _touched;
    std::vector<RootCreator*> _roots;
    std::vector<Shape> _shapes;
    std::vector<Shape> _rockShapes;
};

class StandInCameraFollow : public Engine::Component {
public:
    float maxHeight = -3.0f;
    void Start() override { _heads = Engine::Runtime::FindObjectsOfType<RootHead>(); }

    void LateUpdate() override {
        Engine::Camera* camera = Engine::Camera::Main();
        const auto& heads = _heads;
        if (!camera || heads.empty() || !GameManager::isMovementFree) return;
        Engine::Transform& t = camera->GetTransform();
        Engine::Vec3 p = t.Position();
        // Follows the first head found, and never aims higher than maxHeight.
        const float y = std::min(maxHeight, heads.front()->GetTransform().Position().y);
        // Closes a tenth of the gap per frame: from -3 toward a tip at -5 the camera goes to -3.2,
        // then to -3.38.
        p.y += (y - p.y) * 0.1f;
        t.SetPosition(p);
    }

private:
    std::vector<RootHead*> _heads;
};

// The whole playable scene; `record` is filled while it runs.
inline void Build(Engine::Scene& s, const Orvane::Maplewick::Levels::LevelDefinition& level,
                  std::shared_ptr<Orvane::Maplewick::LevelsInfo> info, std::shared_ptr<Record> record) {
    using namespace Orvane::Maplewick::Levels;
    LevelSceneBuilder::BuildLevel(s, level, info);

    for (const auto& def : level.roots) {
        Engine::GameObject* rootObj = s.CreateObject(def.name.empty() ? "Root" : def.name);
        auto* creator = rootObj->AddComponent<RootCreator>();
        creator->MaxDistance = def.segmentGap;
        creator->minDistance = def.segmentSpacing;
        Engine::GameObject* start = s.CreateObject("Start");
        start->GetTransform().SetParent(&rootObj->GetTransform());
        start->GetTransform().SetPosition(def.startPoint);
        auto* digging = rootObj->AddComponent<DiggingController>();
        digging->rootStartPoint = &start->GetTransform();
        digging->minDistanceBetweenPoints = def.digPointMinDistance;
        creator->diggingManager = digging;
        Engine::GameObject* tip = s.CreateObject("Tip");
        tip->GetTransform().SetParent(&rootObj->GetTransform());
        tip->GetTransform().SetPosition(def.startPoint);
        // Build sets just this direction of the link. The contacts read the creator's rootHead and
        // skip the root while that is null.
        tip->AddComponent<RootHead>()->rootCreator = creator;
    }

    auto* steering = s.CreateObject("Steering")->AddComponent<StandInSteering>();
    steering->record = record;
    auto* contacts = s.CreateObject("Contacts")->AddComponent<StandInContacts>();
    contacts->level = level;
    contacts->record = record;
    contacts->steering = steering;
    s.CreateObject("CameraFollow")->AddComponent<StandInCameraFollow>()->maxHeight = level.camera.follower.maxHeight;
}

}  // namespace AutoPlayScene

}  // namespace Testing
