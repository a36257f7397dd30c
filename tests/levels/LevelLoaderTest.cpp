/*
 * Checks that the loader turns level JSON into a LevelDefinition with its defaults filled in, and
 * that faulty input comes back as problems instead of an exception. Most faults start from
 * LevelFixtures::MinimalLevel, which loads cleanly, and change one thing, so the problem found can
 * be put down to that change. Faults that a parsed JSON object can hold go through FromJson; those
 * that exist only in the raw text, such as repeated keys or broken syntax, go through FromText.
 * Both tables run as parameterized tests and match a problem by its exact path and a piece of its
 * message.
 */
#include "levels/LevelLoader.h"
#include "platform/JsonNesting.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

// Puts the problems one to a line for the failure messages, so that a failing test shows what the
// loader did report.
std::string Dump(const std::vector<LevelProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}

// The path has to match exactly and the fragment may stand anywhere in the message, but both must
// belong to the same problem. Further problems in the result do not matter, so tests that allow no
// others check the count or call this again for the unwanted one.
bool HasProblem(const LevelLoadResult& r, const std::string& path, const std::string& fragment) {
    for (const auto& p : r.problems)
        if (p.path == path && p.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(LevelLoaderTest, MinimalLevelLoadsWithDocumentedDefaults) {
    const auto r = LevelLoader::FromJson(LevelFixtures::MinimalLevel(), "min.json");
    ASSERT_TRUE(r.Ok()) << Dump(r.problems);
    const LevelDefinition& L = *r.level;
    // 18 columns of 0.5 units each.
    EXPECT_FLOAT_EQ(L.soil.Width(), 9.0f);
    EXPECT_FLOAT_EQ(L.soil.Top(), 0.0f);
    EXPECT_FLOAT_EQ(L.soil.depth, 1.0f);
    ASSERT_EQ(L.roots.size(), 1u);
    const RootDefinition& root = L.roots[0];
    EXPECT_EQ(root.name, "Root1");
    EXPECT_EQ(root.startPoint, glm::vec3(0.0f, -0.5f, 0.0f));  // two numbers: z = 0
    EXPECT_FLOAT_EQ(root.segmentGap, 0.22f);
    EXPECT_FLOAT_EQ(root.segmentSpacing, 0.11f);
    EXPECT_FLOAT_EQ(root.digPointMinDistance, 0.3f);
    EXPECT_FLOAT_EQ(root.simplificationDistance, 0.1f);
    EXPECT_EQ(root.waterCountThreshold, 1);
    EXPECT_FLOAT_EQ(root.totalIncreaseRatio, 1.4f);
    ASSERT_EQ(root.thickness.keys.size(), 2u);
    EXPECT_EQ(root.thickness.wrap, CurveWrap::Clamp);
    ASSERT_EQ(L.pools.size(), 3u);
    EXPECT_EQ(L.pools[2].kind, LiquidKind::FinishWater);
    EXPECT_EQ(L.pools[2].centerPoint, glm::vec2(0.0f, -9.0f));  // defaults to the ellipse's centre
    EXPECT_EQ(L.tree.kind, TreeKind::Apple);
    ASSERT_EQ(L.tree.fruit.size(), 1u);
    EXPECT_FLOAT_EQ(L.tree.fruit[0].scaleSize, 4.0f);
    EXPECT_FLOAT_EQ(L.pot.startWaterLevel, 0.65f);
    EXPECT_FLOAT_EQ(L.camera.follower.smoothSpeed, 0.125f);
    EXPECT_FLOAT_EQ(L.camera.follower.maxHeight, 15.0f);
    EXPECT_FALSE(L.flags.tutorial);
    EXPECT_FALSE(L.flags.bonusLevel);
    EXPECT_FALSE(L.seed.has_value());
    EXPECT_TRUE(L.rocks.empty() && L.worms.empty() && L.coins.empty() && L.plantTraps.empty());
}

TEST(LevelLoaderTest, ReadsOptionalSectionsAndPolygonShapes) {
    json j = LevelFixtures::MinimalLevel();
    // The whole pool is replaced, because an outline added beside the ellipse would give it two
    // shapes, which is refused. The rectangle runs from -1 to 1 and from -3 to -2, so its centroid
    // is (0, -2.5).
    j["pools"][0] = json::parse(R"({"kind": "Poison", "outline": [[-1, -3], [1, -3], [1, -2], [-1, -2]]})");
    // A centre given in the file wins over the ellipse's own centre of (0, -9). It still has to
    // lie inside the pool.
    j["pools"][2]["centerPoint"] = {0.5, -9};
    j["rocks"] = json::parse(R"([{"ellipse": {"center": [3, -8], "radii": [0.6, 0.4], "rotation": 30}}])");
    j["worms"] = json::parse(R"([{"position": [-2, -5], "rotation": 45, "length": 1.2}])");
    j["seed"] = json::parse(R"({"position": [-3, -7]})");
    j["plantTraps"] = json::parse(R"([{"position": [2, -2], "radius": 0.7}])");
    j["flags"] = json::parse(R"({"tutorial": true, "blinkRootChoice": true})");
    j["introImages"] = json::parse(R"([{"kind": "Poison", "image": "resources/intro/poison.png"}, {"kind": "Worms"}])");
    // A third number sets z, which stays 0 when only two are given.
    j["roots"][0]["startPoint"] = {0, -0.5, -0.25};
    j["roots"][0]["waterCountThreshold"] = 0;  // one water pool is left besides the finish
    const auto r = LevelLoader::FromJson(j, "full.json");
    ASSERT_TRUE(r.Ok()) << Dump(r.problems);
    const LevelDefinition& L = *r.level;
    EXPECT_EQ(L.pools[0].shape.kind, Shape::Kind::Polygon);
    EXPECT_EQ(L.pools[0].centerPoint, glm::vec2(0.0f, -2.5f));  // polygon centroid
    EXPECT_EQ(L.pools[2].centerPoint, glm::vec2(0.5f, -9.0f));
    EXPECT_FLOAT_EQ(L.rocks[0].shape.rotationDegrees, 30.0f);
    EXPECT_FLOAT_EQ(L.worms[0].length, 1.2f);
    ASSERT_TRUE(L.seed.has_value());
    EXPECT_FLOAT_EQ(L.plantTraps[0].radius, 0.7f);
    EXPECT_TRUE(L.flags.tutorial);
    EXPECT_TRUE(L.flags.blinkRootChoice);
    ASSERT_EQ(L.introImages.size(), 2u);
    EXPECT_EQ(L.introImages[0].kind, IntroImageKind::Poison);
    EXPECT_EQ(L.introImages[0].image, "resources/intro/poison.png");
    EXPECT_FLOAT_EQ(L.roots[0].startPoint.z, -0.25f);
}

TEST(LevelLoaderTest, ReadsDecorativeRootsWithTheirDefaults) {
    json j = LevelFixtures::MinimalLevel();
    j["roots"].push_back(j["roots"][0]);
    // The copied root needs a name of its own, since two roots with one name are refused. It is
    // there so that the second strand below can refer to root 1.
    j["roots"][1]["name"] = "Second";
    j["fakeRoots"] = json::parse(R"([{"points": [[-0.5, -0.6], [-2, -1.5], [-3, -3]]},
                                     {"points": [[0.5, -0.6], [2.5, -2]], "root": 1, "thickness": 1.2}])");
    const auto r = LevelLoader::FromJson(j, "fake.json");
    ASSERT_TRUE(r.Ok()) << Dump(r.problems);
    const auto& f = r.level->fakeRoots;
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].points.size(), 3u);
    EXPECT_EQ(f[0].points[2], glm::vec2(-3.0f, -3.0f));
    EXPECT_EQ(f[0].root, 0);
    EXPECT_FLOAT_EQ(f[0].thickness, 0.8f);
    EXPECT_EQ(f[1].root, 1);
    EXPECT_FLOAT_EQ(f[1].thickness, 1.2f);
}

TEST(LevelLoaderTest, ProblemReadsFileFieldAndExpectation) {
    json j = LevelFixtures::MinimalLevel();
    j["soil"]["blockSize"] = -1;
    const auto r = LevelLoader::FromJson(j, "Scene3.json");
    ASSERT_FALSE(r.Ok());
    // Exactly one problem: the bad block size must not set off more complaints about the soil's
    // width or depth or about things placed in it. The expected range leaves out 0.1 and includes
    // 4.
    ASSERT_EQ(r.problems.size(), 1u) << Dump(r.problems);
    EXPECT_EQ(r.problems[0].ToString(),
              "Scene3.json: soil.blockSize: -1 is out of range (expected a number in (0.1, 4])");
}

// One case of the table below: change spoils a fresh copy of the minimal level, and path and
// fragment tell where and how the loader must complain. The name becomes the last part of the
// test's name, so it has to be unique in the table and made of letters, digits and underscores.
struct FieldFault {
    const char* name;
    std::function<void(json&)> change;
    const char* path;
    const char* fragment;
};

// Test names show the case, not a dump of the record's bytes (which changes from run to run).
void PrintTo(const FieldFault& f, std::ostream* os) {
    *os << f.path;
}

class LevelLoaderFaultTest : public ::testing::TestWithParam<FieldFault> {};

// Runs once for each entry of kFieldFaults. Besides the problem looked for, whatever else is
// reported must name the file passed in and say what was expected.
TEST_P(LevelLoaderFaultTest, IsReportedAtItsField) {
    json j = LevelFixtures::MinimalLevel();
    GetParam().change(j);
    // Declared outside the macro, because a variable declared inside ASSERT_NO_THROW would be gone
    // after it.
    LevelLoadResult r;
    ASSERT_NO_THROW(r = LevelLoader::FromJson(j, "bad.json"));
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(HasProblem(r, GetParam().path, GetParam().fragment)) << Dump(r.problems);
    for (const auto& p : r.problems) {
        EXPECT_EQ(p.file, "bad.json");
        EXPECT_NE(p.message.find("(expected "), std::string::npos) << p.ToString();
    }
}

// A new case should leave the rest of the level valid, so that the fault meant is the one that is
// found. Where one change would also break another rule, the case changes more fields to keep that
// rule satisfied. Paths count entries from 0, as in roots[0] or pools[2].
const FieldFault kFieldFaults[] = {
    {"MissingBlockSize", [](json& j) { j["soil"].erase("blockSize"); }, "soil.blockSize", "is missing"},
    {"BlockSizeAsText", [](json& j) { j["soil"]["blockSize"] = "0.5"; }, "soil.blockSize", "is a string"},
    {"NaNBlockSize", [](json& j) { j["soil"]["blockSize"] = std::nan(""); }, "soil.blockSize", "not a finite number"},
    {"InfiniteOrigin", [](json& j) { j["soil"]["origin"][0] = -INFINITY; }, "soil.origin[0]", "not a finite number"},
    {"ZeroColumns", [](json& j) { j["soil"]["columns"] = 0; }, "soil.columns", "0 is out of range"},
    {"FractionalRows", [](json& j) { j["soil"]["rows"] = 22.5; }, "soil.rows", "not a whole number"},
    {"MillionBlocks",
     [](json& j) {
         // 64 columns by 1024 rows are the 65536 blocks of the message. The small blocks keep the
         // depth at 153.6 units, below the 240 refused in the case TooDeep, so that it is the
         // count that is tested.
         j["soil"]["blockSize"] = 0.15;
         j["soil"]["columns"] = 64;
         j["soil"]["rows"] = 1024;
     },
     "soil", "65536 blocks"},
    {"HugeRowCount", [](json& j) { j["soil"]["rows"] = 1000000; }, "soil.rows", "out of range"},
    {"TooDeep",
     [](json& j) {
         // 60 rows of 4 units are 240 deep. Two columns keep the soil 8 units wide with 120 blocks
         // in all, both less than in the minimal level, so only the depth is wrong.
         j["soil"]["blockSize"] = 4;
         j["soil"]["columns"] = 2;
         j["soil"]["rows"] = 60;
     },
     "soil.rows", "240 units deep"},
    {"TooWideForScreen", [](json& j) { j["soil"]["blockSize"] = 1.0; }, "soil.columns", "18 units wide"},
    {"OriginWithOneNumber", [](json& j) { j["soil"]["origin"] = {1}; }, "soil.origin", "has 1 numbers"},
    {"NoRoots", [](json& j) { j["roots"] = json::array(); }, "roots", "has 0 entries"},
    {"RootsNotAnArray", [](json& j) { j["roots"] = json::object(); }, "roots", "is an object"},
    {"StartAboveSoil",
     [](json& j) {
         j["roots"][0]["startPoint"] = {0, 1};
     },
     "roots[0].startPoint", "outside the soil"},
    {"StartDeepDown",
     [](json& j) {
         // Still inside the soil, which reaches down to y = -11, so this is a different fault from
         // the one above: a root has to start close under the surface.
         j["roots"][0]["startPoint"] = {0, -5};
     },
     "roots[0].startPoint", "below the soil's top"},
    {"StartAwayFromPot",
     [](json& j) {
         // The depth is right and the point lies in the soil; only the sideways distance from the
         // pot is too large.
         j["roots"][0]["startPoint"] = {4, -0.5};
     },
     "roots[0].startPoint", "beside the pot"},
    {"TemplateNameWithPath", [](json& j) { j["roots"][0]["segmentTemplates"] = {"../Root"}; },
     "roots[0].segmentTemplates[0]", "not a valid name"},
    // Fields that were read and then had no effect: a name that only renamed the segments, a
    // reach nothing acts on, a spacing the dig points already keep.
    {"TemplateNobodyDraws",
     [](json& j) {
         // The first name is a known template and the second is not, so the problem must carry
         // index 1.
         j["roots"][0]["segmentTemplates"] = {"RootSegmentA", "Thorny"};
     },
     "roots[0].segmentTemplates[1]", "names no segment template"},
    {"ReachDistance", [](json& j) { j["roots"][0]["reachDistance"] = 0.5; }, "roots[0].reachDistance", "has no effect"},
    {"SpacingTheDigPointsKeep", [](json& j) { j["roots"][0]["simplificationDistance"] = 0.2; },
     "roots[0].simplificationDistance", "changes nothing"},
    {"SpacingAtTheDigPointDistance",
     [](json& j) {
         // Equal distances count as having no effect too: dig points already 0.5 apart leave
         // nothing for a spacing of 0.5 to remove. With the minimal level's 0.3, the case above
         // fails the same way at 0.2.
         j["roots"][0]["digPointMinDistance"] = 0.5;
         j["roots"][0]["simplificationDistance"] = 0.5;
     },
     "roots[0].simplificationDistance", "digPointMinDistance (0.5)"},
    {"CurveTimesBackwards", [](json& j) { j["roots"][0]["thickness"]["keys"] = json::parse("[[1, 0.3], [0.5, 1]]"); },
     "roots[0].thickness.keys[1]", "does not follow"},
    {"CurveNegativeThickness", [](json& j) { j["roots"][0]["thickness"]["keys"] = json::parse("[[0, -0.3]]"); },
     "roots[0].thickness.keys[0]", "thickness -0.3"},
    {"UnknownCurveWrap", [](json& j) { j["roots"][0]["thickness"]["wrap"] = "Bounce"; }, "roots[0].thickness.wrap",
     "not a known kind"},
    {"ZeroWaterSpeed", [](json& j) { j["roots"][0]["waterSpeed"] = 0; }, "roots[0].waterSpeed", "out of range"},
    {"ThresholdLeavesNoPools", [](json& j) { j["roots"][0]["waterCountThreshold"] = 2; },
     "roots[0].waterCountThreshold", "leaves 0 pools"},
    {"DuplicateRootNames",
     [](json& j) {
         // Renamed before it is copied, so that both roots carry the name. The later one gets the
         // blame.
         j["roots"][0]["name"] = "Left";
         j["roots"].push_back(j["roots"][0]);
     },
     "roots[1].name", "used by an earlier root"},
    {"UnknownPoolKind", [](json& j) { j["pools"][0]["kind"] = "Lava"; }, "pools[0].kind",
     "\"Lava\" is not a known kind"},
    {"PoolOutsideSoil",
     [](json& j) {
         j["pools"][1]["ellipse"]["center"] = {6, -6};
     },
     "pools[1]", "outside the soil"},
    {"PoolPokingBelowSoil",
     [](json& j) {
         // The centre itself is still in the soil, which ends at y = -11. The check therefore has
         // to go by the pool's edge and not by its centre.
         j["pools"][2]["ellipse"]["center"] = {0, -10.5};
     },
     "pools[2]", "outside the soil"},
    {"NoFinishingWater", [](json& j) { j["pools"][2]["kind"] = "Water"; }, "pools", "no finishing water"},
    {"PoolWithoutShape", [](json& j) { j["pools"][0].erase("ellipse"); }, "pools[0]", "has no shape"},
    {"PoolWithTwoShapes", [](json& j) { j["pools"][0]["outline"] = json::parse("[[-1, -3], [1, -3], [0, -2]]"); },
     "pools[0]", "both \"ellipse\" and \"outline\""},
    {"NegativeRadius",
     [](json& j) {
         j["pools"][0]["ellipse"]["radii"] = {-1, 0.5};
     },
     "pools[0].ellipse.radii[0]", "out of range"},
    {"SelfCrossingOutline",
     [](json& j) {
         // The ellipse goes first, or the pool would be refused for having two shapes. The first
         // and third edges cross at (0, -2.5), the shape of a bow tie.
         j["pools"][0].erase("ellipse");
         j["pools"][0]["outline"] = json::parse("[[-1, -3], [1, -2], [1, -3], [-1, -2]]");
     },
     "pools[0].outline", "crosses itself"},
    {"OutlineRepeatsPoint",
     [](json& j) {
         // Points 1 and 2 are the same, and the first of the pair is the one reported.
         j["pools"][0].erase("ellipse");
         j["pools"][0]["outline"] = json::parse("[[-1, -3], [1, -3], [1, -3], [0, -2]]");
     },
     "pools[0].outline[1]", "repeats"},
    {"FlatOutline",
     [](json& j) {
         // All three points lie on y = -3. They differ from each other and no edges cross, so only
         // the area gives the fault away.
         j["pools"][0].erase("ellipse");
         j["pools"][0]["outline"] = json::parse("[[-1, -3], [0, -3], [1, -3]]");
     },
     "pools[0].outline", "encloses an area of 0"},
    {"CentreOutsidePool",
     [](json& j) {
         // The pool's own centre is (0, -9), so this point lies 3 units to its right, inside the
         // soil but not in the pool.
         j["pools"][2]["centerPoint"] = {3, -9};
     },
     "pools[2].centerPoint", "outside the pool"},
    {"RockOutsideSoil", [](json& j) { j["rocks"] = json::parse(R"([{"outline": [[4, -1], [6, -1], [5, -2]]}])"); },
     "rocks[0]", "outside the soil"},
    {"WormOutsideSoil", [](json& j) { j["worms"] = json::parse(R"([{"position": [0, -12]}])"); }, "worms[0].position",
     "outside the soil"},
    {"CoinsOutsideBonusLevel", [](json& j) { j["coins"] = json::parse(R"([{"position": [0, -2]}])"); }, "coins",
     "not a bonus level"},
    {"TrapTooLarge", [](json& j) { j["plantTraps"] = json::parse(R"([{"position": [0, -2], "radius": 30}])"); },
     "plantTraps[0].radius", "out of range"},
    {"TreeWithoutFruit", [](json& j) { j["tree"]["fruit"] = json::array(); }, "tree.fruit", "has 0 entries"},
    {"UnknownTreeKind", [](json& j) { j["tree"]["kind"] = "Banana"; }, "tree.kind", "not a known kind"},
    {"TreeMissing", [](json& j) { j.erase("tree"); }, "tree", "is missing"},
    {"PotBelowSurface",
     [](json& j) {
         j["pot"]["position"] = {0, -1};
     },
     "pot.position", "not on the soil's surface"},
    {"UnknownCameraCode", [](json& j) { j["camera"]["cameras"][0]["code"] = "Drone"; }, "camera.cameras[0].code",
     "not a known kind"},
    {"DuplicateCameraCode", [](json& j) { j["camera"]["cameras"][1]["code"] = "Main"; }, "camera.cameras[1].code",
     "used by an earlier camera"},
    {"NoMinigameCamera", [](json& j) { j["camera"]["cameras"].erase(2); }, "camera.cameras", "no \"Minigame\" camera"},
    {"CameraPositionTwoNumbers",
     [](json& j) {
         // Unlike a root's start point, where two numbers are enough and z becomes 0, a camera
         // position needs all three.
         j["camera"]["cameras"][0]["position"] = {0, 1};
     },
     "camera.cameras[0].position", "has 2 numbers"},
    {"FollowerFloorAboveCeiling",
     [](json& j) { j["camera"]["follower"] = json::parse(R"({"maxHeight": -3, "minMarkerY": -11, "minOffset": 9})"); },
     "camera.follower", "floor -2 lies above the ceiling -3"},
    {"FlagNotBoolean", [](json& j) { j["flags"] = json::parse(R"({"tutorial": 1})"); }, "flags.tutorial",
     "is a number"},
    {"UnknownTopLevelField", [](json& j) { j["pols"] = json::array(); }, "pols", "not a known field"},
    {"MisspelledPoolField", [](json& j) { j["pools"][0]["knid"] = "Water"; }, "pools[0].knid", "not a known field"},
    {"WrongVersion", [](json& j) { j["version"] = 2; }, "version", "the whole number 1"},
    {"UnknownIntroImage", [](json& j) { j["introImages"] = json::parse(R"([{"kind": "Dragons"}])"); },
     "introImages[0].kind", "not a known kind"},
    {"IntroImageTwice", [](json& j) { j["introImages"] = json::parse(R"([{"kind": "Seed"}, {"kind": "Seed"}])"); },
     "introImages[1].kind", "shown by an earlier entry"},
    {"ImageLeavesContent",
     [](json& j) { j["introImages"] = json::parse(R"([{"kind": "Seed", "image": "../../etc/passwd"}])"); },
     "introImages[0].image", "leaves the content folder"},
    {"ImageAbsolute", [](json& j) { j["introImages"] = json::parse(R"([{"kind": "Seed", "image": "/etc/passwd"}])"); },
     "introImages[0].image", "leaves the content folder"},
    {"UnknownDecoration",
     [](json& j) { j["decorations"] = json::parse(R"([{"kind": "Gnome", "position": [0, -2]}])"); },
     "decorations[0].kind", "not a known kind"},
    {"DecorationInTheSky",
     [](json& j) { j["decorations"] = json::parse(R"([{"kind": "HangingRoot", "position": [0, 5]}])"); },
     "decorations[0].position", ""},
    {"DecorationTooLong",
     [](json& j) { j["decorations"] = json::parse(R"([{"kind": "HangingRoot", "position": [0, -2], "length": 9}])"); },
     "decorations[0].length", "out of range"},
    {"ImpactReceiverNotAnObject",
     [](json& j) {
         j["decorations"] = json::parse(R"([{"kind": "HangingRoot", "position": [0, -2], "impactReceiver": 1}])");
     },
     "decorations[0].impactReceiver", "is a number"},
    {"UnknownEffector",
     [](json& j) {
         // The sensitivity is valid here, so the unknown effector is the only fault. The cases
         // that follow name a known effector in turn and spoil another field.
         j["decorations"] = json::parse(
             R"([{"kind": "HangingRoot", "position": [0, -2], "impactReceiver": {"effector": "Moon", "sensitivity": 0.5}}])");
     },
     "decorations[0].impactReceiver.effector", "not a known kind"},
    {"SensitivityMissing",
     [](json& j) {
         // A receiver without a sensitivity is refused rather than given a default, while
         // lerpDegree may be left out.
         j["decorations"] =
             json::parse(R"([{"kind": "HangingRoot", "position": [0, -2], "impactReceiver": {"effector": "Camera"}}])");
     },
     "decorations[0].impactReceiver.sensitivity", "is missing"},
    {"SensitivityAboveOne",
     [](json& j) {
         j["decorations"] = json::parse(
             R"([{"kind": "HangingRoot", "position": [0, -2], "impactReceiver": {"effector": "Camera", "sensitivity": 1.5}}])");
     },
     "decorations[0].impactReceiver.sensitivity", "out of range"},
    {"LerpDegreeZero",
     [](json& j) {
         // The lower end is excluded: 0 is refused, whereas the 0.5 used further down loads.
         j["decorations"] = json::parse(R"([{"kind": "HangingRoot", "position": [0, -2],
             "impactReceiver": {"effector": "Camera", "sensitivity": 0.5, "lerpDegree": 0}}])");
     },
     "decorations[0].impactReceiver.lerpDegree", "out of range"},
    {"MisspelledReceiverField",
     [](json& j) {
         // The unknown name is reported under its own path, so a misspelled optional field cannot
         // quietly fall back to its default.
         j["decorations"] = json::parse(R"([{"kind": "HangingRoot", "position": [0, -2],
             "impactReceiver": {"effector": "Camera", "sensitivity": 0.5, "lerp": 1}}])");
     },
     "decorations[0].impactReceiver.lerp", "not a known field"},
    {"FakeRootOfNoRoot",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3.5, -2]], "root": 1}])"); },
     "fakeRoots[0].root", "1 names no root of this level (expected a root index from 0 to 0)"},
    {"FakeRootOnePoint", [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1]]}])"); },
     "fakeRoots[0].points", "2 to 32"},
    {"FakeRootInTheSky", [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3, 2]]}])"); },
     "fakeRoots[0].points[1]", "lies outside the soil"},
    {"FakeRootPointsTogether",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3, -1.01], [-3, -2]]}])"); },
     "fakeRoots[0].points[1]", "points at least 0.05 apart"},
    {"FakeRootTooLong",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-4, -1], [-4, -10], [4, -10]]}])"); },
     "fakeRoots[0].points", "runs 17 units (expected a strand at most 12 units long)"},
    {"FakeRootTooThick",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3, -2]], "thickness": 3}])"); },
     "fakeRoots[0].thickness", "out of range"},
    {"FakeRootRootNotWhole",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3, -2]], "root": 0.5}])"); },
     "fakeRoots[0].root", ""},
    {"FakeRootMisspelled",
     [](json& j) { j["fakeRoots"] = json::parse(R"([{"points": [[-3, -1], [-3, -2]], "thicknes": 1}])"); },
     "fakeRoots[0].thicknes", "not a known field"},
};

// Names each test after its case, as in
// Faults/LevelLoaderFaultTest.IsReportedAtItsField/ZeroColumns, so that one case can be picked
// with a filter. Without the last argument the cases would just be numbered.
INSTANTIATE_TEST_SUITE_P(Faults, LevelLoaderFaultTest, ::testing::ValuesIn(kFieldFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The faults sit in three separate sections, so the loader has to go on after the first one. An
// author then sees them together and need not load the file once per fault.
TEST(LevelLoaderTest, ReportsEveryFaultNotJustTheFirst) {
    json j = LevelFixtures::MinimalLevel();
    j["pools"][0]["kind"] = "Lava";
    j["tree"]["kind"] = "Banana";
    j["camera"]["cameras"][0]["priority"] = "high";
    const auto r = LevelLoader::FromJson(j, "bad.json");
    EXPECT_TRUE(HasProblem(r, "pools[0].kind", "Lava"));
    EXPECT_TRUE(HasProblem(r, "tree.kind", "Banana"));
    EXPECT_TRUE(HasProblem(r, "camera.cameras[0].priority", "is a string"));
}

TEST(LevelLoaderTest, FaultyPoolDoesNotAlsoClaimMissingFinish) {
    // The finishing pool is itself at fault; saying "no finishing water" on top would mislead.
    json j = LevelFixtures::MinimalLevel();
    // The pool keeps its kind but is refused for its radii. In the case NoFinishingWater the third
    // pool is sound and of another kind, and there the general complaint is right.
    j["pools"][2]["ellipse"]["radii"] = {0, 0};
    const auto r = LevelLoader::FromJson(j, "bad.json");
    EXPECT_TRUE(HasProblem(r, "pools[2].ellipse.radii[0]", "out of range"));
    EXPECT_FALSE(HasProblem(r, "pools", "no finishing water")) << Dump(r.problems);
}

// A case given as raw text, for faults that parsing would hide or that could not be written into a
// JSON object. The text is a std::string because several cases build theirs at startup.
struct TextFault {
    const char* name;
    std::string text;
    const char* path;
    const char* fragment;
};

// The test framework finds this through the argument's type, so it has to stay in the same
// namespace as TextFault. It also keeps the very long texts out of the test output.
void PrintTo(const TextFault& f, std::ostream* os) {
    *os << f.path;
}

class LevelLoaderTextTest : public ::testing::TestWithParam<TextFault> {};

TEST_P(LevelLoaderTextTest, IsReportedWithoutThrowing) {
    LevelLoadResult r;
    ASSERT_NO_THROW(r = LevelLoader::FromText(GetParam().text, "bad.json"));
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(HasProblem(r, GetParam().path, GetParam().fragment)) << Dump(r.problems);
}

// Puts the literal into the text as it stands, since a JSON object would not write NaN or 1e999
// back out that way. It relies on dump() writing no spaces and on the minimal level's block size
// being 0.5. If the key is not found, replace throws, and because the table below is filled before
// main, that would stop the whole test program and not just one case.
std::string WithBlockSize(const std::string& literal) {
    std::string text = LevelFixtures::MinimalLevel().dump();
    const std::string key = "\"blockSize\":0.5";
    text.replace(text.find(key), key.size(), "\"blockSize\":" + literal);
    return text;
}

// Faults of the text as a whole are reported at (document), those of a single value at its field.
// The text of brackets opens 5000 levels and closes them properly, so only the depth is wrong with
// it. The text of spaces is one byte over MaxFileBytes, and the complaint must be about its
// length, not its syntax. 1e999 is written correctly but too large for a double, and it counts as
// invalid JSON.
const TextFault kTextFaults[] = {
    {"Empty", "", "(document)", "not valid JSON"},
    {"Truncated", R"({"version": 1, "soil": )", "(document)", "not valid JSON near byte"},
    {"TrailingComma", R"({"version": 1,})", "(document)", "not valid JSON"},
    {"NotAnObject", "[1, 2, 3]", "(document)", "is an array"},
    {"DeepNesting", std::string(5000, '[') + std::string(5000, ']'), "(document)", "nests"},
    {"TooLong", std::string(LevelLoader::MaxFileBytes + 1, ' '), "(document)", "bytes long"},
    {"OverflowingNumber", WithBlockSize("1e999"), "(document)", "not valid JSON"},
    {"NaNLiteral", WithBlockSize("NaN"), "(document)", "not valid JSON"},
    {"HugeIntegerRows",
     [] {
         std::string t = LevelFixtures::MinimalLevel().dump();
         // The number does not fit into 64 bits. It has to be refused as out of range and must not
         // wrap round to a row count that would pass. The 9 is the length of the text being
         // replaced.
         t.replace(t.find("\"rows\":22"), 9, "\"rows\":184467440737095516150");
         return t;
     }(),
     "soil.rows", "out of range"},
    // The JSON parser keeps the last of two equal keys: the level would pass as a cherry tree.
    {"DuplicateKey",
     [] {
         std::string t = LevelFixtures::MinimalLevel().dump();
         // Both kinds are valid by themselves, so the repeated key is the only fault. The 14 is
         // the length of the text being replaced.
         t.replace(t.find("\"kind\":\"Apple\""), 14, "\"kind\":\"Apple\",\"kind\":\"Cherry\"");
         return t;
     }(),
     "tree.kind", "duplicate key"},
    {"DuplicateKeyInAnArrayEntry",
     [] {
         std::string t = LevelFixtures::MinimalLevel().dump();
         const auto pools = t.find("\"pools\":[{");
         // 10 is the length of the text searched for, which puts the new key right after the
         // opening brace of the first pool. That pool has a kind already, and the path must
         // include its index.
         t.insert(pools + 10, "\"kind\":\"Water\",");
         return t;
     }(),
     "pools[0].kind", "duplicate key"},
};

INSTANTIATE_TEST_SUITE_P(Texts, LevelLoaderTextTest, ::testing::ValuesIn(kTextFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLoaderTest, NestingDepthIgnoresBracketsInStrings) {
    // The object, the array and the object inside it make 3; the six brackets in the string add
    // nothing.
    EXPECT_EQ(Engine::JsonNesting::Depth(R"({"a": [1, {"b": "[[[[{{"}]})"), 3);
    // The escaped quote does not end the string, so the brackets after it are still text and only
    // the outer array counts.
    EXPECT_EQ(Engine::JsonNesting::Depth(R"(["\"[[["])"), 1);
}

TEST(LevelLoaderTest, ContentRelativePaths) {
    struct Case {
        const char* path;
        bool ok;
    };
    // Accepted paths are relative, with forward slashes between non-empty parts. Parts of one or
    // two dots, backslashes, a drive letter, a trailing slash and control characters are refused,
    // even where a path such as images/../../x begins inside the folder.
    const Case cases[] = {
        {"resources/intro/poison.png", true},
        {"poison.png", true},
        {"", false},
        {"../secret.png", false},
        {"images/../../x", false},
        {"/etc/passwd", false},
        {"images\\poison.png", false},
        {"C:/x.png", false},
        {"images//x.png", false},
        {"./x.png", false},
        {"images/", false},
        {"im\nages.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelLoader::IsContentRelativePath(c.path), c.ok) << c.path;
}

TEST(LevelLoaderTest, MissingFileIsAProblem) {
    // The first argument is the path to open, the second the name used in problems. Nothing could
    // be read, so the one problem is about the document and no missing fields are listed.
    const auto r = LevelLoader::FromFile("/nonexistent/Scene1.json", "Scene1.json");
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].path, "(document)");
    EXPECT_NE(r.problems[0].message.find("not a readable file"), std::string::npos);
}

// Loads the example straight out of the level folder's README, so that a change to the format
// which leaves the documentation behind fails here.
TEST(LevelLoaderTest, DocumentedExampleLoads) {
    std::string error;
    const auto readme = LevelLoader::ReadFileText(LevelFixtures::LevelDir() + "/README.md", error);
    ASSERT_TRUE(readme.has_value()) << error;
    const size_t section = readme->find("## Example");
    ASSERT_NE(section, std::string::npos);
    // The search starts at the heading, so an earlier JSON block in the README is not taken by
    // mistake. The 8 below is the length of the opening fence with its line break, which is cut
    // off before loading.
    const size_t start = readme->find("```json\n", section);
    ASSERT_NE(start, std::string::npos);
    const size_t end = readme->find("```", start + 8);
    const auto r = LevelLoader::FromText(readme->substr(start + 8, end - start - 8), "README example");
    ASSERT_TRUE(r.Ok()) << Dump(r.problems);
    EXPECT_EQ(r.level->pools.size(), 3u);
    EXPECT_TRUE(r.level->flags.tutorial);
    EXPECT_EQ(r.level->decorations.size(), 1u);
}

TEST(LevelLoaderTest, DecorationsKeepTheirImpactReceiversAndDefaults) {
    json j = LevelFixtures::MinimalLevel();
    j["decorations"] = json::parse(R"([
      {"kind": "HangingRoot", "position": [-3, -1]},
      {"kind": "HangingRoot", "position": [3, -1], "length": 2,
       "impactReceiver": {"effector": "RootTip", "sensitivity": 0.25, "lerpDegree": 0.5}}])");
    const auto r = LevelLoader::FromJson(j, "deco.json");
    ASSERT_TRUE(r.Ok()) << Dump(r.problems);
    ASSERT_EQ(r.level->decorations.size(), 2u);
    // Only kind and position are given, so the length is the default of 1.2 and there is no
    // receiver at all, rather than one filled with default values.
    const auto& plain = r.level->decorations[0];
    EXPECT_FLOAT_EQ(plain.length, 1.2f);
    EXPECT_FALSE(plain.impactReceiver);
    const auto& swaying = r.level->decorations[1];
    ASSERT_TRUE(swaying.impactReceiver);
    EXPECT_EQ(swaying.impactReceiver->effector, ImpactEffector::RootTip);
    EXPECT_FLOAT_EQ(swaying.impactReceiver->sensitivity, 0.25f);
    EXPECT_FLOAT_EQ(swaying.impactReceiver->lerpDegree, 0.5f);
    EXPECT_FLOAT_EQ(swaying.length, 2);
}

TEST(LevelLoaderTest, MissingSoilIsOneProblemNotOnePerPlacedThing) {
    // Without a soil nothing can be placed in it; only the soil itself is reported.
    json j = LevelFixtures::MinimalLevel();
    j.erase("soil");
    // Two worms, so that one complaint for each placed thing would show up in the count. The roots
    // and pools of the minimal level have lost their soil as well and must stay silent too.
    j["worms"] = json::parse(R"([{"position": [0, -2]}, {"position": [1, -3]}])");
    const auto r = LevelLoader::FromJson(j, "bad.json");
    ASSERT_EQ(r.problems.size(), 1u) << Dump(r.problems);
    EXPECT_EQ(r.problems[0].path, "soil");
}
