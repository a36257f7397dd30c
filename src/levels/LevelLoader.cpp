/*
 * Turns a level file into a LevelDefinition, or into a list of problems that say where the file is
 * wrong and what was expected. FromFile reads the bytes, FromText checks size, nesting, syntax and
 * duplicate keys, and FromJson runs a LevelParser over the document. The parser goes on past a bad
 * section or array entry, so one load can report many faults. Sections are read in an order that
 * lets later ones be checked against earlier ones, and soilOk_ and potOk_ tell whether that is
 * possible. A single problem is enough to withhold the level.
 */
#include "levels/LevelLoader.h"

#include "platform/JsonDuplicateKey.h"
#include "platform/JsonNesting.h"

#include "levels/LevelGeometry.h"
#include "levels/LevelReader.h"
#include "levels/RootSegmentTemplate.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

namespace Orvane::Maplewick::Levels {

using nlohmann::json;

// Gives one line of the form "Scene3.json: soil.rows: message", with the field path in the middle.
std::string LevelProblem::ToString() const {
    return fmt::format("{}: {}: {}", file, path, message);
}

namespace {

const std::vector<std::string> kLiquidNames{"Poison", "Water", "FinishWater"};
const std::vector<std::string> kTreeNames{"Apple", "Orange", "Pear", "Cherry"};
// The order must be that of IntroImageKind: ParseIntroImages turns a kind back into its name by
// using the enumerator's value as an index here.
const std::vector<std::string> kIntroNames{"Seed",  "Poison",    "Worms",      "SecondRoot",
                                           "Rocks", "PlantTrap", "WaterMarker"};
// Indexed by the value of a CameraCode in ParseCamera's messages, so the order must follow the
// enumerators. ParseCamera's limit of 9 cameras equals the number of names here, as a code may be
// used once.
const std::vector<std::string> kCameraNames{"Main",      "Secondary", "Third",    "ThirdPerson", "FirstPerson",
                                            "RightSide", "LeftSide",  "Gameplay", "Minigame"};
const std::vector<std::string> kWrapNames{"Clamp", "Loop", "PingPong"};
const std::vector<std::string> kDecorationNames{"HangingRoot"};
const std::vector<std::string> kEffectorNames{"Camera", "RootTip"};

// Applies to x, y and z alike. It bounds positions even where no soil could be read to check them
// against.
constexpr Range kCoordinate{-10000.0, 10000.0, false, false};
constexpr Range kAngle{-360.0, 360.0, false, false};

// Loads one level document; holds the reader and what has been learnt so far, so later
// sections can check placement against the soil.
class LevelParser {
public:
    // The reader writes straight into the caller's problem list, which therefore has to outlive
    // the parser.
    LevelParser(const std::string& file, std::vector<LevelProblem>& problems) : r_(file, problems) {}

    // The order of the sections matters. Flags come before coins, because coins need the bonus
    // flag; soil comes before everything that is placed in it; the pot and the pools come before
    // the roots, which are checked against both; and the roots come before the fake roots, which
    // refer to them by index. Moving a section up would make its checks run against default
    // values.
    void Parse(const json& doc, LevelDefinition& def) {
        if (!r_.ExpectObject(doc, "(document)")) return;
        r_.KnownKeys(doc, "",
                     {"version", "name", "soil", "roots", "pools", "rocks", "worms", "coins", "seed", "plantTraps",
                      "tree", "pot", "camera", "flags", "introImages", "decorations", "fakeRoots"});

        if (const json* v = r_.Member(doc, "version", "", true, "the whole number 1")) {
            int version = 0;
            if (r_.IntValue(*v, "version", version, IntRange{1, 1})) def.version = version;
        }
        r_.String(doc, "name", "", def.name, false, 100);

        ParseFlags(doc, def);
        if (const json* soil = r_.Member(doc, "soil", "", true, "an object with the soil grid")) {
            // Stays false when the soil is absent or refused, which turns the placement checks off
            // for the rest of the document.
            soilOk_ = ParseSoil(*soil, "soil", def.soil);
        }
        if (const json* pot = r_.Member(doc, "pot", "", true, "an object with the pot's position")) {
            ParsePot(*pot, "pot", def.pot, def.soil);
        }
        ParsePools(doc, def);
        ParseRoots(doc, def);
        ParseRocks(doc, def);
        ParseWorms(doc, def);
        ParseCoins(doc, def);
        if (const json* seed = r_.Member(doc, "seed", "", false, "")) {
            // An explicit null means the same as leaving the field out: a level without a seed.
            if (!seed->is_null()) {
                SeedDefinition s;
                if (r_.ExpectObject(*seed, "seed")) {
                    r_.KnownKeys(*seed, "seed", {"position"});
                    // def.seed is set only for a point that was read and lies in the soil, so a
                    // refused seed leaves it empty.
                    if (ReadPlacedPoint(*seed, "seed", s.position, def.soil)) def.seed = s;
                }
            }
        }
        ParseTraps(doc, def);
        if (const json* tree = r_.Member(doc, "tree", "", true, "an object with the tree's kind and fruit")) {
            ParseTree(*tree, "tree", def.tree);
        }
        if (const json* cam = r_.Member(doc, "camera", "", true, "an object with the virtual cameras")) {
            ParseCamera(*cam, "camera", def.camera);
        }
        ParseIntroImages(doc, def);
        ParseDecorations(doc, def);
        ParseFakeRoots(doc, def);
    }

private:
    LevelReader r_;
    // True once the whole soil grid was accepted. Until then def.soil may hold defaults or
    // half-read values, and no position is measured against it.
    bool soilOk_ = false;
    // True once the pot's position was read, even if it was then found to be off the surface.
    // CheckStart needs only its x.
    bool potOk_ = false;

    // --- soil -------------------------------------------------------------------------------

    bool ParseSoil(const json& j, const std::string& path, SoilGrid& soil) {
        if (!r_.ExpectObject(j, path)) return false;
        r_.KnownKeys(j, path, {"origin", "blockSize", "columns", "rows", "simplifyEpsilonPercent", "depth"});
        // The &= form evaluates its right side every time, unlike &&, so each bad field gets its
        // own message instead of just the first one.
        bool ok = true;
        ok &= r_.Vec2(j, "origin", path, soil.origin, true, kCoordinate);
        ok &= r_.Float(j, "blockSize", path, soil.blockSize, true, Range{0.1, 4.0, true, false});
        ok &= r_.Int(j, "columns", path, soil.columns, true, IntRange{1, 64});
        ok &= r_.Int(j, "rows", path, soil.rows, true, IntRange{1, 1024});
        ok &= r_.Float(j, "simplifyEpsilonPercent", path, soil.simplifyEpsilonPercent, false,
                       Range{0.0, 50.0, false, false});
        ok &= r_.Float(j, "depth", path, soil.depth, false, Range{0.0, 10.0, true, false});
        // The products below mean nothing unless every factor was accepted.
        if (!ok) return false;
        // The fields' own ranges allow 64 x 1024 = 65536 blocks, so the product needs a limit of
        // its own.
        const long blocks = static_cast<long>(soil.columns) * soil.rows;
        if (blocks > LevelLoader::MaxBlocks) {
            r_.Add(path, fmt::format("{} x {} makes {} blocks", soil.columns, soil.rows, blocks),
                   fmt::format("at most {} blocks", LevelLoader::MaxBlocks));
            ok = false;
        }
        // The small allowance keeps a soil that is exactly as wide as permitted from being refused
        // because its float product rounds up a little. The depth test below does the same.
        if (soil.Width() > LevelLoader::MaxSoilWidth + 1e-4f) {
            r_.Add(path + ".columns", fmt::format("soil is {} units wide", soil.Width()),
                   fmt::format("columns x blockSize at most {} so the soil fits a portrait screen",
                               LevelLoader::MaxSoilWidth));
            ok = false;
        }
        if (soil.Height() > LevelLoader::MaxSoilDepth + 1e-4f) {
            r_.Add(path + ".rows", fmt::format("soil is {} units deep", soil.Height()),
                   fmt::format("rows x blockSize at most {}", LevelLoader::MaxSoilDepth));
            ok = false;
        }
        return ok;
    }

    // A point that must lie inside the soil rectangle. Returns false when it was not read.
    bool ReadPlacedPoint(const json& obj, const std::string& objPath, glm::vec2& out, const SoilGrid& soil) {
        if (!r_.Vec2(obj, "position", objPath, out, true, kCoordinate)) return false;
        // A point that was read but lies outside the soil also gives false; out has been written
        // by then, so callers must go by the result.
        return CheckInSoil(objPath + ".position", out, soil);
    }

    bool CheckInSoil(const std::string& path, glm::vec2 p, const SoilGrid& soil) {
        // Without a usable soil the point passes. Refusing it would add a follow-up message for
        // every placed object, and the level is already lost through the soil's own problem.
        if (!soilOk_) return true;
        // Points on the border count as inside. The comparison has no tolerance, unlike the one
        // for shapes, because the coordinates come straight from the file and are not computed.
        if (p.x < soil.origin.x || p.x > soil.Right() || p.y < soil.origin.y || p.y > soil.Top()) {
            r_.Add(path, fmt::format("({}, {}) lies outside the soil", p.x, p.y), SoilRect(soil));
            return false;
        }
        return true;
    }

    bool CheckShapeInSoil(const std::string& path, const Shape& shape, const SoilGrid& soil) {
        if (!soilOk_) return true;
        // The soil is an axis-parallel rectangle, so a shape lies inside it exactly when its
        // bounding box does. No test of single outline points is needed.
        const Bounds2 b = LevelGeometry::BoundsOf(shape);
        // Absorbs rounding in the computed bounds. With the soil's right edge at 6, a shape
        // reaching 6.00005 passes and one reaching 6.001 is refused.
        const float eps = 1e-4f;
        if (b.lower.x < soil.origin.x - eps || b.upper.x > soil.Right() + eps || b.lower.y < soil.origin.y - eps ||
            b.upper.y > soil.Top() + eps) {
            r_.Add(
                path,
                fmt::format("spans x {}..{}, y {}..{}, outside the soil", b.lower.x, b.upper.x, b.lower.y, b.upper.y),
                "a shape entirely inside the soil, " + SoilSpan(soil));
            return false;
        }
        return true;
    }

    static std::string SoilSpan(const SoilGrid& soil) {
        return fmt::format("x {}..{}, y {}..{}", soil.origin.x, soil.Right(), soil.origin.y, soil.Top());
    }
    static std::string SoilRect(const SoilGrid& soil) { return "a point inside the soil, " + SoilSpan(soil); }

    // --- shapes -----------------------------------------------------------------------------

    // Reads "ellipse" or "outline" from an object that may hold one of them.
    bool ParseShape(const json& obj, const std::string& objPath, Shape& shape, size_t maxPoints) {
        const json* ellipse = r_.Member(obj, "ellipse", objPath, false, "");
        const json* outline = r_.Member(obj, "outline", objPath, false, "");
        // Both members are looked up before either is read, so an object with two shapes is
        // refused rather than one of them being silently preferred.
        if (ellipse && outline) {
            r_.Add(objPath, "has both \"ellipse\" and \"outline\"", "exactly one of them");
            return false;
        }
        if (!ellipse && !outline) {
            r_.Add(objPath, "has no shape", "an \"ellipse\" or an \"outline\"");
            return false;
        }
        if (ellipse) {
            const std::string path = objPath + ".ellipse";
            shape.kind = Shape::Kind::Ellipse;
            if (!r_.ExpectObject(*ellipse, path)) return false;
            r_.KnownKeys(*ellipse, path, {"center", "radii", "rotation"});
            // The first read starts ok and the others are joined with &=, so a bad centre does not
            // hide a bad radius or rotation.
            bool ok = r_.Vec2(*ellipse, "center", path, shape.center, true, kCoordinate);
            ok &= r_.Vec2(*ellipse, "radii", path, shape.radii, true, Range{0.05, 10.0, false, false});
            ok &= r_.Float(*ellipse, "rotation", path, shape.rotationDegrees, false, kAngle);
            return ok;
        }
        const std::string path = objPath + ".outline";
        shape.kind = Shape::Kind::Polygon;
        if (!outline->is_array()) {
            r_.Add(path, "is " + LevelReader::TypeName(*outline), "an array of [x, y] points");
            return false;
        }
        // The count is tested before any point is read, which also bounds the work of the checks
        // further down.
        if (outline->size() < 3 || outline->size() > maxPoints) {
            r_.Add(path, fmt::format("has {} points", outline->size()), fmt::format("3 to {} points", maxPoints));
            return false;
        }
        bool ok = true;
        shape.points.clear();
        for (size_t i = 0; i < outline->size(); ++i) {
            glm::vec2 p{};
            if (r_.Vec2Value((*outline)[i], LevelReader::Index(path, i), p, kCoordinate))
                shape.points.push_back(p);
            else
                ok = false;
        }
        // Stops here because leaving out a bad point would change the outline: the checks below
        // would judge a different polygon and name wrong indexes.
        if (!ok) return false;
        for (size_t i = 0; i < shape.points.size(); ++i) {
            // The remainder makes the last point's neighbour the first one. An outline must
            // therefore not repeat its first point to close itself: with points 0 to 3, a point 3
            // equal to point 0 is reported at index 3.
            if (shape.points[i] == shape.points[(i + 1) % shape.points.size()]) {
                r_.Add(LevelReader::Index(path, i), "repeats the next point", "distinct neighbouring points");
                return false;
            }
        }
        if (LevelGeometry::SelfIntersects(shape.points)) {
            r_.Add(path, "crosses itself", "a simple polygon");
            return false;
        }
        // The sign only tells the winding, and both directions are accepted. The limit catches
        // slivers: a right triangle with legs of 0.1 encloses 0.005 and is refused.
        const float area = std::abs(LevelGeometry::SignedArea(shape.points));
        if (area < 0.01f) {
            r_.Add(path, fmt::format("encloses an area of {}", area), "an area of at least 0.01 square units");
            return false;
        }
        return true;
    }

    // --- pools ------------------------------------------------------------------------------

    void ParsePools(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "pools", "", true, 1, 32, "1 to 32 pools, one of them FinishWater");
        if (!arr) return;
        int finish = 0;
        bool allOk = true;
        // finish counts fully accepted finishing pools, and allOk remembers whether any entry was
        // refused.
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("pools", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) {
                allOk = false;
                continue;
            }
            r_.KnownKeys(j, path, {"kind", "ellipse", "outline", "centerPoint"});
            PoolDefinition pool;
            bool ok = r_.Enum(j, "kind", path, kLiquidNames, pool.kind, true);
            const bool shapeOk = ParseShape(j, path, pool.shape, 128);
            ok &= shapeOk;
            // Bounds are taken only from a shape that was read; the same holds for the centre on
            // the next line and the containment test below.
            if (shapeOk) ok &= CheckShapeInSoil(path, pool.shape, def.soil);
            // The computed centre is the default, and a centerPoint in the file replaces it. For a
            // bent pool the centroid can fall outside the outline, which is where the field is
            // useful.
            pool.centerPoint = shapeOk ? LevelGeometry::Centre(pool.shape) : glm::vec2{0.0f, 0.0f};
            if (r_.Member(j, "centerPoint", path, false, "")) {
                if (r_.Vec2(j, "centerPoint", path, pool.centerPoint, true, kCoordinate)) {
                    // The border counts as inside. The test applies to a point given in the file,
                    // not to the computed centre.
                    if (shapeOk && !LevelGeometry::Contains(pool.shape, pool.centerPoint)) {
                        r_.Add(path + ".centerPoint",
                               fmt::format("({}, {}) lies outside the pool", pool.centerPoint.x, pool.centerPoint.y),
                               "a point inside the pool's shape");
                        ok = false;
                    }
                } else {
                    ok = false;
                }
            }
            if (ok && pool.kind == LiquidKind::FinishWater) ++finish;
            allOk &= ok;
            // A faulty pool is kept as well. ParseRoots compares the number of pools with the
            // roots' thresholds, and a dropped pool could cause a second, misleading message
            // there. The level is refused in any case, because the fault is already on record.
            def.pools.push_back(pool);
        }
        // Reported only when all entries were fine: a refused entry may have been the finishing
        // pool, and then the message would mislead.
        if (allOk && finish == 0)
            r_.Add("pools", "has no finishing water", "at least one pool of kind \"FinishWater\"");
    }

    // --- roots ------------------------------------------------------------------------------

    void ParseRoots(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "roots", "", true, 1, 4, "1 to 4 roots");
        if (!arr) return;
        std::set<std::string> names;
        // Water and finishing pools count, poison does not.
        int countedPools = 0;
        for (const auto& p : def.pools)
            if (p.kind != LiquidKind::Poison) ++countedPools;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("roots", i);
            RootDefinition root;
            // The default is set before ParseRoot, which overwrites it when the file gives a name.
            // Defaults take part in the uniqueness test: if the first root is named "Root2" and
            // the second has no name, the second is reported.
            root.name = fmt::format("Root{}", i + 1);
            if (!ParseRoot((*arr)[i], path, root, def)) continue;
            if (!names.insert(root.name).second) {
                r_.Add(path + ".name", fmt::format("\"{}\" is used by an earlier root", root.name),
                       "a unique root name");
            }
            // The pot's rise per pool divides by this count; zero or less has no sound meaning.
            const int waterCount = countedPools - root.waterCountThreshold - 1;
            // With no pools at all the "pools" section has its own problem, and a message about
            // the threshold would only repeat it.
            if (!def.pools.empty() && waterCount < 1) {
                r_.Add(path + ".waterCountThreshold",
                       fmt::format("{} with {} water and finishing pools leaves {} pools to count",
                                   root.waterCountThreshold, countedPools, waterCount),
                       countedPools < 2
                           ? std::string("a water pool besides the finishing water, and a threshold of 0")
                           : fmt::format("at most {} (water and finishing pools minus 2)", countedPools - 2));
            }
            def.roots.push_back(std::move(root));
        }
    }

    // Reads one root into root and returns false if any field was refused. It works through all
    // the fields before returning, and the caller then drops the root.
    bool ParseRoot(const json& j, const std::string& path, RootDefinition& root, const LevelDefinition& def) {
        if (!r_.ExpectObject(j, path)) return false;
        r_.KnownKeys(
            j, path,
            {"name", "startPoint", "segmentTemplates", "thickness", "segmentGap", "segmentSpacing",
             "digPointMinDistance", "simplificationDistance", "vibrationSegments", "reachDistance", "waterSpeed",
             "crushStrength", "growStrength", "totalIncreaseRatio", "waterCountThreshold", "highlight"});
        bool ok = true;
        ok &= r_.Identifier(j, "name", path, root.name, false);
        if (const json* sp = r_.Member(j, "startPoint", path, true, "[x, y] or [x, y, z]")) {
            // Two numbers are enough here, while a camera's position in ParseCamera needs all
            // three.
            if (r_.Vec3Value(*sp, path + ".startPoint", root.startPoint, kCoordinate, true)) {
                ok &= CheckStart(path + ".startPoint", root.startPoint, def);
            } else {
                ok = false;
            }
        } else {
            ok = false;
        }
        if (const json* t = r_.Array(j, "segmentTemplates", path, true, 1, 16, "1 to 16 template names")) {
            for (size_t k = 0; k < t->size(); ++k) {
                std::string name;
                const std::string at = LevelReader::Index(path + ".segmentTemplates", k);
                if (!r_.IdentifierValue((*t)[k], at, name)) {
                    ok = false;
                } else if (!IsRootSegmentName(name)) {
                    r_.Add(at, fmt::format("names no segment template (\"{}\")", name),
                           "\"RootSegmentA\", \"RootSegmentB\" or \"RootSegmentC\"");
                    ok = false;
                } else {
                    root.segmentTemplates.push_back(name);
                }
            }
        } else {
            ok = false;
        }
        if (const json* c = r_.Member(j, "thickness", path, true, "a keyed curve {\"keys\": [[time, value], ...]}")) {
            ok &= ParseCurve(*c, path + ".thickness", root.thickness);
        } else {
            ok = false;
        }
        ok &= r_.Float(j, "segmentSpacing", path, root.segmentSpacing, false, Range{0.02, 1.0, false, false});
        ok &= r_.Float(j, "segmentGap", path, root.segmentGap, false, Range{0.0, 2.0, false, false});
        // Has to be read before simplificationDistance, which is compared with it just below.
        ok &= r_.Float(j, "digPointMinDistance", path, root.digPointMinDistance, false, Range{0.0, 2.0, true, false});
        if (r_.Float(j, "simplificationDistance", path, root.simplificationDistance, false,
                     Range{0.0, 2.0, false, false})) {
            // Kept dig points are already digPointMinDistance apart: a spacing up to that thins
            // nothing, and the root would grow exactly as without it.
            if (j.contains("simplificationDistance") && root.simplificationDistance <= root.digPointMinDistance) {
                r_.Add(path + ".simplificationDistance",
                       fmt::format("{} changes nothing: the dig points are already digPointMinDistance ({}) apart",
                                   root.simplificationDistance, root.digPointMinDistance),
                       fmt::format("a spacing above {}, or the field left out", root.digPointMinDistance));
                ok = false;
            }
        } else {
            ok = false;
        }
        ok &= r_.Int(j, "vibrationSegments", path, root.vibrationSegments, false, IntRange{1, 1000});
        // The name is listed among the known keys above so that it gets this explanation instead
        // of being treated as an unknown field.
        if (j.contains("reachDistance")) {
            // Segments do note when they leave the tip's reach, but nothing in the game acts on it.
            r_.Add(path + ".reachDistance", "has no effect: nothing in the game depends on a segment's reach",
                   "the field left out");
            ok = false;
        }
        ok &= r_.Float(j, "waterSpeed", path, root.waterSpeed, false, Range{0.0, 100.0, true, false});
        ok &= r_.Float(j, "crushStrength", path, root.crushStrength, false, Range{0.0, 10.0, false, false});
        ok &= r_.Float(j, "growStrength", path, root.growStrength, false, Range{0.0, 10.0, false, false});
        ok &= r_.Float(j, "totalIncreaseRatio", path, root.totalIncreaseRatio, false, Range{0.0, 10.0, false, false});
        ok &= r_.Int(j, "waterCountThreshold", path, root.waterCountThreshold, false, IntRange{0, 100});
        ok &= r_.Bool(j, "highlight", path, root.highlight, false);
        return ok;
    }

    // The root grows from under the pot, in the top rows of the soil.
    bool CheckStart(const std::string& path, glm::vec3 start, const LevelDefinition& def) {
        const glm::vec2 p{start.x, start.y};
        // Also guarantees that the start is not above the top, so the difference computed below is
        // never negative.
        if (!CheckInSoil(path, p, def.soil)) return false;
        if (!soilOk_) return true;
        constexpr float kMaxBelowTop = 2.0f;
        constexpr float kMaxBesidePot = 2.5f;
        // With the soil's top at 10, a start at y = 8.5 is 1.5 below and passes; one at y = 7.5 is
        // 2.5 below and is refused.
        if (def.soil.Top() - p.y > kMaxBelowTop) {
            r_.Add(path, fmt::format("lies {} below the soil's top", def.soil.Top() - p.y),
                   fmt::format("a start at most {} below the top, under the pot", kMaxBelowTop));
            return false;
        }
        // Skipped when the pot's position was not read, as there is nothing to measure from. With
        // the pot at x = 3, starts from 0.5 to 5.5 are accepted.
        if (potOk_ && std::abs(p.x - def.pot.position.x) > kMaxBesidePot) {
            r_.Add(path, fmt::format("lies {} beside the pot", std::abs(p.x - def.pot.position.x)),
                   fmt::format("a start at most {} left or right of the pot", kMaxBesidePot));
            return false;
        }
        return true;
    }

    // Collects the keys in file order and demands rising times, so the curve needs no sorting
    // afterwards. A refused key is left out and the rest are still read, but the result is then
    // false.
    bool ParseCurve(const json& j, const std::string& path, KeyedCurve& curve) {
        if (!r_.ExpectObject(j, path)) return false;
        r_.KnownKeys(j, path, {"keys", "wrap"});
        bool ok = r_.Enum(j, "wrap", path, kWrapNames, curve.wrap, false);
        const json* keys = r_.Array(j, "keys", path, true, 1, 32, "1 to 32 keys [time, value]");
        if (!keys) return false;
        for (size_t k = 0; k < keys->size(); ++k) {
            const std::string kp = LevelReader::Index(path + ".keys", k);
            glm::vec2 key{};
            // One range serves both time and value, so it has to allow negative numbers. The
            // thickness is narrowed to 0 or more in the next step.
            if (!r_.Vec2Value((*keys)[k], kp, key, Range{-10.0, 10.0, false, false})) {
                ok = false;
                continue;
            }
            if (key.y < 0.0f) {
                r_.Add(kp, fmt::format("has the thickness {}", key.y), "a value of 0 or more");
                ok = false;
                continue;
            }
            // Compares with the last accepted key, not the last one in the file. Equal times are
            // refused, so neighbouring keys have a time span above zero between them: after 0 and
            // 0.5, another 0.5 is an error.
            if (!curve.keys.empty() && key.x <= curve.keys.back().time) {
                r_.Add(kp, fmt::format("time {} does not follow {}", key.x, curve.keys.back().time),
                       "strictly increasing key times");
                ok = false;
                continue;
            }
            curve.keys.push_back({key.x, key.y});
        }
        return ok;
    }

    // --- obstacles and collectables ---------------------------------------------------------

    void ParseRocks(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "rocks", "", false, 0, 64, "up to 64 rocks");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("rocks", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"ellipse", "outline"});
            RockDefinition rock;
            // The && order matters: the bounds are computed only from a shape that ParseShape has
            // accepted.
            if (ParseShape(j, path, rock.shape, 32) && CheckShapeInSoil(path, rock.shape, def.soil))
                def.rocks.push_back(rock);
        }
    }

    void ParseWorms(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "worms", "", false, 0, 64, "up to 64 worms");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("worms", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"position", "rotation", "length"});
            WormDefinition w;
            // Only the position is tested against the soil. Length and rotation are not taken into
            // account, so the worm's body may reach past the border.
            bool ok = ReadPlacedPoint(j, path, w.position, def.soil);
            ok &= r_.Float(j, "rotation", path, w.rotationDegrees, false, kAngle);
            ok &= r_.Float(j, "length", path, w.length, false, Range{0.1, 3.0, false, false});
            if (ok) def.worms.push_back(w);
        }
    }

    void ParseCoins(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "coins", "", false, 0, 256, "up to 256 coins");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("coins", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"position"});
            CoinDefinition c;
            if (ReadPlacedPoint(j, path, c.position, def.soil)) def.coins.push_back(c);
        }
        // A coin is collected through the bonus-coin manager, which only bonus levels hold;
        // elsewhere touching one would turn the level into a bonus level halfway through.
        if (!arr->empty() && !def.flags.bonusLevel) {
            r_.Add("coins", fmt::format("holds {} coins in a level that is not a bonus level", arr->size()),
                   "coins only with \"flags\": {\"bonusLevel\": true}");
        }
    }

    void ParseTraps(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "plantTraps", "", false, 0, 16, "up to 16 plant traps");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("plantTraps", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"position", "radius", "rotation"});
            PlantTrapDefinition t;
            // As with worms, the position alone must lie in the soil; the radius plays no part in
            // that test.
            bool ok = ReadPlacedPoint(j, path, t.position, def.soil);
            ok &= r_.Float(j, "radius", path, t.radius, false, Range{0.1, 3.0, false, false});
            ok &= r_.Float(j, "rotation", path, t.rotationDegrees, false, kAngle);
            if (ok) def.plantTraps.push_back(t);
        }
    }

    // Reads hanging decorations, each with an optional impactReceiver object. A fault inside that
    // object refuses the whole decoration, so none is kept with its receiver missing.
    void ParseDecorations(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "decorations", "", false, 0, 16, "up to 16 decorations");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("decorations", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"kind", "position", "length", "impactReceiver"});
            DecorationDefinition d;
            bool ok = r_.Enum(j, "kind", path, kDecorationNames, d.kind, true);
            ok &= ReadPlacedPoint(j, path, d.position, def.soil);
            ok &= r_.Float(j, "length", path, d.length, false, Range{0.2, 4.0, false, false});
            if (const json* ir = r_.Member(j, "impactReceiver", path, false, "")) {
                const std::string irPath = path + ".impactReceiver";
                ImpactReceiverDefinition receiver;
                if (r_.ExpectObject(*ir, irPath)) {
                    r_.KnownKeys(*ir, irPath, {"effector", "sensitivity", "lerpDegree"});
                    // effector and sensitivity are required as soon as the receiver is present;
                    // lerpDegree may be left out and keeps its default.
                    ok &= r_.Enum(*ir, "effector", irPath, kEffectorNames, receiver.effector, true);
                    ok &=
                        r_.Float(*ir, "sensitivity", irPath, receiver.sensitivity, true, Range{0.0, 1.0, false, false});
                    ok &= r_.Float(*ir, "lerpDegree", irPath, receiver.lerpDegree, false, Range{0.0, 1.0, true, false});
                    // Attached even if one of its fields was refused. That does no harm, because
                    // ok is false by then and d is not added.
                    d.impactReceiver = receiver;
                } else {
                    ok = false;
                }
            }
            if (ok) def.decorations.push_back(d);
        }
    }

    // Reads decorative strands as point lists. Each strand needs a valid root index, points inside
    // the soil that are not too close together, and a limited total length.
    void ParseFakeRoots(const json& doc, LevelDefinition& def) {
        const json* arr = r_.Array(doc, "fakeRoots", "", false, 0, 8, "up to 8 decorative roots");
        if (!arr) return;
        constexpr float kMaxLength = 12.0f;
        constexpr float kMinStep = 0.05f;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("fakeRoots", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"points", "root", "thickness"});
            FakeRootDefinition f;
            bool ok = r_.Float(j, "thickness", path, f.thickness, false, Range{0.2, 2.0, false, false});
            // The range 0 to 3 follows from the limit of 4 roots in ParseRoots. The test below
            // narrows it to the roots of this level: with two roots, an index of 2 is refused.
            if (r_.Int(j, "root", path, f.root, false, IntRange{0, 3})) {
                // Only a root the file holds has waves to join.
                if (!def.roots.empty() && f.root >= static_cast<int>(def.roots.size())) {
                    r_.Add(path + ".root", fmt::format("{} names no root of this level", f.root),
                           fmt::format("a root index from 0 to {}", def.roots.size() - 1));
                    ok = false;
                }
            } else {
                ok = false;
            }
            const std::string pointsPath = path + ".points";
            const json* pts = r_.Array(j, "points", path, true, 2, 32, "2 to 32 [x, y] points");
            if (!pts) continue;
            float length = 0;
            for (size_t k = 0; k < pts->size(); ++k) {
                const std::string at = LevelReader::Index(pointsPath, k);
                glm::vec2 p{};
                // The soil test runs only for a point that was read. A refused point is left out,
                // so the next step is measured from the last accepted one.
                if (!r_.Vec2Value((*pts)[k], at, p, kCoordinate) || !CheckInSoil(at, p, def.soil)) {
                    ok = false;
                    continue;
                }
                if (!f.points.empty()) {
                    const float step = glm::distance(p, f.points.back());
                    if (step < kMinStep) {
                        r_.Add(at, fmt::format("lies {} from the point before", step),
                               fmt::format("points at least {} apart", kMinStep));
                        ok = false;
                    }
                    // Adds up the straight pieces between points. The points (0, 0), (3, 4) and
                    // (3, 12) make 5 + 8 = 13 units, which is over the limit of 12.
                    length += step;
                }
                f.points.push_back(p);
            }
            // Tested only when everything before was fine, since with a point missing the sum
            // would describe another strand.
            if (ok && length > kMaxLength) {
                r_.Add(pointsPath, fmt::format("runs {} units", length),
                       fmt::format("a strand at most {} units long", kMaxLength));
                ok = false;
            }
            if (ok) def.fakeRoots.push_back(std::move(f));
        }
    }

    // --- tree, pot, camera, flags, images ---------------------------------------------------

    void ParseTree(const json& j, const std::string& path, TreeDefinition& tree) {
        if (!r_.ExpectObject(j, path)) return;
        r_.KnownKeys(j, path, {"kind", "targetScale", "fruit"});
        if (j.contains("kind")) {
            // Read into a local first, so a refused kind leaves the tree's default untouched.
            TreeKind kind = TreeKind::Apple;
            if (r_.Enum(j, "kind", path, kTreeNames, kind, true)) tree.kind = kind;
        }
        r_.Float(j, "targetScale", path, tree.targetScale, false, Range{0.0, 10.0, true, false});
        // The mini game ends with the last fruit, so a tree without fruit never ends the level.
        const json* arr =
            r_.Array(j, "fruit", path, true, 1, 12, "1 to 12 fruit, since the level ends when the last is tapped");
        if (!arr) return;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string fp = LevelReader::Index(path + ".fruit", i);
            const json& f = (*arr)[i];
            if (!r_.ExpectObject(f, fp)) continue;
            r_.KnownKeys(f, fp, {"offset", "scaleSize"});
            FruitDefinition fruit;
            bool ok = r_.Vec2(f, "offset", fp, fruit.offset, true, Range{-10.0, 10.0, false, false});
            ok &= r_.Float(f, "scaleSize", fp, fruit.scaleSize, false, Range{0.0, 20.0, true, false});
            if (ok) tree.fruit.push_back(fruit);
        }
    }

    // Reads the pot and checks that it stands on the soil. The position is needed later by
    // CheckStart, so this must run before ParseRoots.
    void ParsePot(const json& j, const std::string& path, PotDefinition& pot, const SoilGrid& soil) {
        if (!r_.ExpectObject(j, path)) return;
        r_.KnownKeys(j, path, {"position", "startWaterLevel"});
        r_.Float(j, "startWaterLevel", path, pot.startWaterLevel, false, Range{-10.0, 10.0, false, false});
        if (!r_.Vec2(j, "position", path, pot.position, true, kCoordinate)) return;
        // Set before the surface test on purpose of order: a pot at the wrong height still has an
        // x that the roots' starts can be compared with.
        potOk_ = true;
        if (!soilOk_) return;
        const float eps = 1e-4f;
        // The pot may stand on the surface or up to 5 units above it. With the top at 10, y may
        // run from 10 to 15, and x must stay between the soil's side edges. The tolerance applies
        // to the lower limit of y.
        if (pot.position.y < soil.Top() - eps || pot.position.y > soil.Top() + 5.0f || pot.position.x < soil.origin.x ||
            pot.position.x > soil.Right()) {
            r_.Add(path + ".position",
                   fmt::format("({}, {}) is not on the soil's surface", pot.position.x, pot.position.y),
                   fmt::format("x {}..{} and y from the soil's top {} up to {}", soil.origin.x, soil.Right(),
                               soil.Top(), soil.Top() + 5.0f));
        }
    }

    // Reads the timing values, then the list of virtual cameras, then the optional follower. A
    // fault in one part does not keep the others from being checked.
    void ParseCamera(const json& j, const std::string& path, CameraSettings& cam) {
        if (!r_.ExpectObject(j, path)) return;
        r_.KnownKeys(j, path, {"cameras", "defaultBlendTime", "blendDelayTime", "shakeRestGain", "follower"});
        r_.Float(j, "defaultBlendTime", path, cam.defaultBlendTime, false, Range{0.0, 10.0, false, false});
        r_.Float(j, "blendDelayTime", path, cam.blendDelayTime, false, Range{0.0, 10.0, false, false});
        r_.Float(j, "shakeRestGain", path, cam.shakeRestGain, false, Range{0.0, 10.0, false, false});
        if (const json* arr = r_.Array(j, "cameras", path, true, 1, 9, "1 to 9 virtual cameras")) {
            // Holds the codes of accepted cameras; it serves both the duplicate test and the
            // search for the required ones.
            std::set<CameraCode> codes;
            bool ok = true;
            for (size_t i = 0; i < arr->size(); ++i) {
                const std::string cp = LevelReader::Index(path + ".cameras", i);
                const json& c = (*arr)[i];
                if (!r_.ExpectObject(c, cp)) {
                    ok = false;
                    continue;
                }
                r_.KnownKeys(c, cp, {"code", "priority", "position", "viewHeight", "followsRoot"});
                VirtualCameraDefinition v;
                bool cok = r_.Enum(c, "code", cp, kCameraNames, v.code, true);
                cok &= r_.Int(c, "priority", cp, v.priority, false, IntRange{-1000, 1000});
                if (const json* pos = r_.Member(c, "position", cp, true, "[x, y, z]")) {
                    cok &= r_.Vec3Value(*pos, cp + ".position", v.position, kCoordinate, false);
                } else {
                    cok = false;
                }
                cok &= r_.Float(c, "viewHeight", cp, v.viewHeight, false, Range{1.0, 100.0, false, false});
                cok &= r_.Bool(c, "followsRoot", cp, v.followsRoot, false);
                // The insert happens only for an entry that is valid so far, so a broken camera
                // does not claim its code and cause a false duplicate later.
                if (cok && !codes.insert(v.code).second) {
                    // The camera manager keys its cameras by code; a second one is a duplicate key.
                    r_.Add(cp + ".code",
                           fmt::format("\"{}\" is used by an earlier camera", kCameraNames[static_cast<int>(v.code)]),
                           "one camera per code");
                    cok = false;
                }
                ok &= cok;
                if (cok) cam.cameras.push_back(v);
            }
            // As with the finishing pool, a missing camera is reported only when every entry was
            // readable, because a refused entry may have been the one that is needed.
            if (ok) {
                for (CameraCode needed : {CameraCode::Main, CameraCode::Gameplay, CameraCode::Minigame}) {
                    if (!codes.count(needed)) {
                        r_.Add(path + ".cameras",
                               fmt::format("has no \"{}\" camera", kCameraNames[static_cast<int>(needed)]),
                               "cameras for \"Main\", \"Gameplay\" and \"Minigame\"");
                    }
                }
            }
        }
        if (const json* f = r_.Member(j, "follower", path, false, "")) {
            const std::string fp = path + ".follower";
            if (!r_.ExpectObject(*f, fp)) return;
            auto& fol = cam.follower;
            r_.KnownKeys(*f, fp, {"smoothSpeed", "maxHeight", "minMarkerY", "minOffset"});
            bool ok = r_.Float(*f, "smoothSpeed", fp, fol.smoothSpeed, false, Range{0.0, 100.0, true, false});
            ok &= r_.Float(*f, "maxHeight", fp, fol.maxHeight, false, kCoordinate);
            ok &= r_.Float(*f, "minMarkerY", fp, fol.minMarkerY, false, kCoordinate);
            ok &= r_.Float(*f, "minOffset", fp, fol.minOffset, false, Range{-1000.0, 1000.0, false, false});
            // Tested after all four fields, and with defaults for those the file leaves out. A
            // minMarkerY of -3 and a minOffset of 5 put the floor at 2, so a maxHeight of 1 is
            // refused: no height would satisfy both limits.
            if (ok && fol.MinimumHeight() > fol.maxHeight) {
                r_.Add(fp, fmt::format("the floor {} lies above the ceiling {}", fol.MinimumHeight(), fol.maxHeight),
                       "minMarkerY + minOffset at most maxHeight");
            }
        }
    }

    // The section is optional, and flags left out keep their defaults. Parse calls this early
    // because ParseCoins relies on bonusLevel.
    void ParseFlags(const json& doc, LevelDefinition& def) {
        const json* f = r_.Member(doc, "flags", "", false, "");
        if (!f) return;
        if (!r_.ExpectObject(*f, "flags")) return;
        r_.KnownKeys(*f, "flags", {"tutorial", "bonusLevel", "blinkRootChoice"});
        r_.Bool(*f, "tutorial", "flags", def.flags.tutorial, false);
        r_.Bool(*f, "bonusLevel", "flags", def.flags.bonusLevel, false);
        r_.Bool(*f, "blinkRootChoice", "flags", def.flags.blinkRootChoice, false);
    }

    void ParseIntroImages(const json& doc, LevelDefinition& def) {
        // Seven is the number of kinds, and each may appear once, so a longer list could not be
        // valid.
        const json* arr = r_.Array(doc, "introImages", "", false, 0, 7, "up to 7 introduction images");
        if (!arr) return;
        std::set<IntroImageKind> kinds;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("introImages", i);
            const json& j = (*arr)[i];
            if (!r_.ExpectObject(j, path)) continue;
            r_.KnownKeys(j, path, {"kind", "image"});
            IntroImageDefinition img;
            bool ok = r_.Enum(j, "kind", path, kIntroNames, img.kind, true);
            // An empty or absent image skips both path tests and is accepted. The general path
            // rules come first, so "resources/../x.svg" is refused here and never reaches the
            // prefix test.
            if (r_.String(j, "image", path, img.image, false, 200) && !img.image.empty() &&
                !LevelLoader::IsContentRelativePath(img.image)) {
                r_.Add(path + ".image",
                       fmt::format("\"{}\" leaves the content folder", LevelReader::Printable(img.image)),
                       "a relative path below content/ with forward slashes and no \"..\"");
                ok = false;
            } else if (!img.image.empty() && img.image.rfind("resources/", 0) != 0) {
                // The game draws pictures from its resources folder only.
                r_.Add(path + ".image",
                       fmt::format("\"{}\" is not below resources/", LevelReader::Printable(img.image)),
                       "a picture below content/resources/, e.g. \"resources/Art/Intro/Seed.svg\"");
                ok = false;
            }
            // Only entries without a fault register their kind, so a broken entry does not block a
            // correct one that follows.
            if (ok && !kinds.insert(img.kind).second) {
                r_.Add(path + ".kind",
                       fmt::format("\"{}\" is shown by an earlier entry", kIntroNames[static_cast<int>(img.kind)]),
                       "each introduction image once");
                ok = false;
            }
            if (ok) def.introImages.push_back(img);
        }
    }
};

}  // namespace

// Judges the text alone and does not touch the disk, so a path that passes may still name no file.
// It accepts printable ASCII with forward slashes, up to 200 characters.
bool LevelLoader::IsContentRelativePath(std::string_view path) {
    if (path.empty() || path.size() > 200) return false;
    if (path.front() == '/') return false;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        // Besides control and non-ASCII characters this refuses backslashes, which Windows takes
        // as separators, and colons, which mark a drive there.
        if (u < 0x20 || u > 0x7e || c == '\\' || c == ':') return false;
    }
    size_t start = 0;
    // The <= is needed for a trailing slash: after "a/" start equals the size, the last part comes
    // out empty and the path is refused. An empty part also catches a double slash. For "a/b"
    // start ends at 4, past the size of 3, and the loop stops.
    while (start <= path.size()) {
        // find gives npos when no slash is left, and min turns that into the end of the path.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// On failure returns nothing and sets error to a phrase without a subject, such as "cannot be
// opened", which callers complete with what they expected.
std::optional<std::string> LevelLoader::ReadFileText(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "is not a readable file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot be read: " + ec.message();
        return std::nullopt;
    }
    // The size is compared with the limit before the buffer is allocated, so a huge file costs no
    // memory.
    if (size > MaxFileBytes) {
        error = fmt::format("is {} bytes long", size);
        return std::nullopt;
    }
    // Binary mode keeps line endings as they are; with translation the number of characters read
    // could differ from the file size tested below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Catches a read error and a file that became shorter after its size was taken.
    if (static_cast<size_t>(in.gcount()) != size) {
        error = "could not be read to the end";
        return std::nullopt;
    }
    return text;
}

// The checks run from cheap to costly: length, nesting, syntax, duplicate keys. The first one that
// fails ends the load with a single problem, since the fields cannot be judged before the document
// is sound.
LevelLoadResult LevelLoader::FromText(std::string_view text, const std::string& file) {
    LevelLoadResult result;
    // Adds one problem about the whole document and returns a copy of result, which has no level
    // at that point.
    auto fail = [&](std::string what, std::string expected) {
        result.problems.push_back({file, "(document)", fmt::format("{} (expected {})", what, expected)});
        return result;
    };
    if (text.size() > MaxFileBytes)
        return fail(fmt::format("is {} bytes long", text.size()), fmt::format("at most {} bytes", MaxFileBytes));
    if (Engine::JsonNesting::Depth(text) > MaxNesting)
        return fail("nests arrays and objects too deeply", fmt::format("at most {} levels of nesting", MaxNesting));
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        return fail(fmt::format("is not valid JSON near byte {}", e.byte), "a JSON object");
    } catch (const std::exception&) {
        return fail("is not valid JSON", "a JSON object");
    }
    // The parser keeps the last of two equal keys; the file's author meant one of them.
    if (auto dup = Engine::JsonDuplicateKey::Find(text)) {
        result.problems.push_back({file, *dup, "duplicate key (expected each field once)"});
        return result;
    }
    return FromJson(doc, file);
}

// Takes a document that is already parsed. The limits on size and nesting and the search for
// duplicate keys belong to FromText and are not repeated here.
LevelLoadResult LevelLoader::FromJson(const json& document, const std::string& file) {
    LevelLoadResult result;
    LevelDefinition def;
    try {
        // The parser appends to result.problems directly, so problems found before an exception
        // are kept and the one from the handler is added after them.
        LevelParser parser(file, result.problems);
        parser.Parse(document, def);
    } catch (const std::exception& e) {
        // The reader checks every type before it converts, so this is a fault of ours; keep it a
        // problem rather than letting a level file take the game down.
        result.problems.push_back(
            {file, "(document)", fmt::format("could not be read: {} (expected a valid level)", e.what())});
    }
    // def may be partly filled when something was refused. It is handed over only without
    // problems, so a caller never receives half a level.
    if (result.problems.empty()) result.level = std::move(def);
    return result;
}

// Opens path, but uses file as the name in the messages. A read failure becomes a single problem
// about the whole document.
LevelLoadResult LevelLoader::FromFile(const std::filesystem::path& path, const std::string& file) {
    std::string error;
    const auto text = ReadFileText(path, error);
    if (!text) {
        LevelLoadResult result;
        result.problems.push_back(
            {file, "(document)", fmt::format("{} (expected a level file of at most {} bytes)", error, MaxFileBytes)});
        return result;
    }
    return FromText(*text, file);
}

}  // namespace Orvane::Maplewick::Levels
