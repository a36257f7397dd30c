#pragma once

// Everything one level file describes, as plain data. The loader fills it from JSON and
// guarantees every value is finite and inside the ranges documented in
// content/levels/README.md; the scene builder turns it into scene objects.
//
// World units, x to the right, y up, z towards the viewer's depth (drawing order only).

#include "game/camera/CameraCode.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

// Same numbering as the game's LiquidType, so a cast carries the kind over.
enum class LiquidKind { Poison = 0, Water = 1, FinishWater = 2 };

// Same numbering as the shop's TreeType.
enum class TreeKind { Apple = 0, Orange = 1, Pear = 2, Cherry = 3 };

// Same numbering as UnlockImageType.
enum class IntroImageKind {
    Seed = 0,
    Poison = 1,
    Worms = 2,
    SecondRoot = 3,
    Rocks = 4,
    PlantTrap = 5,
    WaterMarker = 6
};

// The camera manager's own codes.
using CameraCode = Orvane::Maplewick::CameraCode;

// What a keyed curve does when evaluated outside its first and last key.
enum class CurveWrap { Clamp, Loop, PingPong };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

// Keys sorted by strictly increasing time; at least one key.
struct KeyedCurve {
    std::vector<CurveKey> keys;
    CurveWrap wrap = CurveWrap::Clamp;
};

// An area in the soil: either an ellipse or a simple polygon (world coordinates).
struct Shape {
    enum class Kind { Ellipse, Polygon };
    Kind kind = Kind::Ellipse;
    glm::vec2 center{0.0f, 0.0f};   // ellipse centre
    glm::vec2 radii{0.5f, 0.5f};    // ellipse half axes before rotation
    float rotationDegrees = 0.0f;   // ellipse rotation, counter-clockwise
    std::vector<glm::vec2> points;  // polygon outline, either winding, no self-crossing
};

// The destructible ground: columns x rows square blocks, block (0, 0) at the lower left.
struct SoilGrid {
    glm::vec2 origin{-4.5f, -11.0f};  // world position of the lower-left corner of the grid
    float blockSize = 0.5f;
    int columns = 18;
    int rows = 22;
    float simplifyEpsilonPercent = 2.0f;  // of blockSize; below one scaled unit means off
    float depth = 1.0f;                   // side wall depth along +z

    float Width() const { return static_cast<float>(columns) * blockSize; }
    float Height() const { return static_cast<float>(rows) * blockSize; }
    float Top() const { return origin.y + Height(); }
    float Right() const { return origin.x + Width(); }
};

struct RootDefinition {
    std::string name;                           // for messages and the scene object's name
    glm::vec3 startPoint{0.0f, -0.5f, 0.0f};    // first dig point; z is the drawing plane of the root
    std::vector<std::string> segmentTemplates;  // one drawn at random for every new segment
    KeyedCurve thickness;                       // evaluated from 0 (tip) through 1 to 2 (oldest)
    float segmentGap = 0.22f;                   // gap above which a new dig point is filled
    float segmentSpacing = 0.11f;               // spacing of the segments that fill a gap
    float digPointMinDistance = 0.3f;           // closer dig points are ignored
    float simplificationDistance = 0.1f;        // spacing of the simplified dig point list
    int vibrationSegments = 20;                 // segments between two growth haptic pulses
    float waterSpeed = 8.0f;                    // speed of the absorbing wave along the root
    float crushStrength = 0.3f;                 // shake of each segment in the crush wave
    float growStrength = 1.0f;                  // strength of each absorbing wave
    float totalIncreaseRatio = 1.4f;            // total rise of the pot's water over all counted pools
    int waterCountThreshold = 1;                // pools that need not be drunk, besides one more
    bool highlight = false;                     // blinking highlight offered for a root choice
};

struct PoolDefinition {
    LiquidKind kind = LiquidKind::Water;
    Shape shape;
    glm::vec2 centerPoint{0.0f, 0.0f};  // where finishing water draws the root; defaults to the shape's centre
};

struct RockDefinition {
    Shape shape;
};

struct WormDefinition {
    glm::vec2 position{0.0f, 0.0f};
    float rotationDegrees = 0.0f;
    float length = 0.8f;
};

struct CoinDefinition {
    glm::vec2 position{0.0f, 0.0f};
};

struct SeedDefinition {
    glm::vec2 position{0.0f, 0.0f};
};

struct PlantTrapDefinition {
    glm::vec2 position{0.0f, 0.0f};
    float radius = 0.5f;           // trigger radius
    float rotationDegrees = 0.0f;  // 0: jaws open upwards
};

// Which node's movement an impact receiver passes on.
enum class ImpactEffector { Camera = 0, RootTip = 1 };

struct ImpactReceiverDefinition {
    ImpactEffector effector = ImpactEffector::Camera;
    float sensitivity = 0.0f;  // share of the effector's movement passed on, 0 to 1
    float lerpDegree = 1.0f;   // smoothing, above 0 up to 1 (1: none)
};

enum class DecorationKind { HangingRoot = 0 };

struct DecorationDefinition {
    DecorationKind kind = DecorationKind::HangingRoot;
    glm::vec2 position{0.0f, 0.0f};  // where it hangs from, in the soil
    float length = 1.2f;
    std::optional<ImpactReceiverDefinition> impactReceiver;
};

// A decorative root strand placed in the soil: it is never dug and never grows, but its
// segments join the waves that run along one of the level's roots and sprout with it.
struct FakeRootDefinition {
    std::vector<glm::vec2> points;  // from the end nearest the pot outward; the waves run out along it
    int root = 0;                   // index into the level's roots: whose waves it joins
    float thickness = 0.8f;         // cross-section, as a share of a full-grown segment
};

struct FruitDefinition {
    glm::vec2 offset{0.0f, 2.0f};  // from the pot's position
    float scaleSize = 4.0f;        // uniform scale the fruit grows to
};

struct TreeDefinition {
    std::optional<TreeKind> kind;  // none: the tree the player picked in the shop
    float targetScale = 1.0f;      // uniform local scale of the grown tree
    std::vector<FruitDefinition> fruit;
};

struct PotDefinition {
    glm::vec2 position{0.0f, 0.0f};  // bottom centre of the pot, on or above the soil's top
    float startWaterLevel = 0.65f;   // the pot water's starting level (0..1)
};

struct VirtualCameraDefinition {
    CameraCode code = CameraCode::Main;
    int priority = 10;
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    float viewHeight = 16.0f;  // world units shown from bottom to top
    bool followsRoot = false;  // rides on the camera follower
};

struct CameraFollowerDefinition {
    float smoothSpeed = 0.125f;   // interpolation rate per second
    float maxHeight = 15.0f;      // ceiling of the followed height
    float minMarkerY = -1000.0f;  // world y of the minimum-height marker
    float minOffset = 0.0f;       // added to the marker's y
    float MinimumHeight() const { return minMarkerY + minOffset; }
};

struct CameraSettings {
    std::vector<VirtualCameraDefinition> cameras;
    float defaultBlendTime = 1.0f;
    float blendDelayTime = 0.5f;  // extra blend time when turning to the mini-game camera
    float shakeRestGain = 0.0f;   // noise amplitude outside shakes
    CameraFollowerDefinition follower;
};

struct LevelFlags {
    bool tutorial = false;
    bool bonusLevel = false;
    bool blinkRootChoice = false;  // the other root's highlight goes off at the first touch
};

struct IntroImageDefinition {
    IntroImageKind kind = IntroImageKind::Seed;
    std::string image;  // path relative to content/, below resources/; empty: the game's own picture
};

struct LevelDefinition {
    int version = 1;
    std::string name;
    SoilGrid soil;
    std::vector<RootDefinition> roots;
    std::vector<PoolDefinition> pools;
    std::vector<RockDefinition> rocks;
    std::vector<WormDefinition> worms;
    std::vector<CoinDefinition> coins;
    std::optional<SeedDefinition> seed;
    std::vector<PlantTrapDefinition> plantTraps;
    TreeDefinition tree;
    PotDefinition pot;
    CameraSettings camera;
    LevelFlags flags;
    std::vector<IntroImageDefinition> introImages;
    std::vector<DecorationDefinition> decorations;
    std::vector<FakeRootDefinition> fakeRoots;
};

}  // namespace Orvane::Maplewick::Levels
