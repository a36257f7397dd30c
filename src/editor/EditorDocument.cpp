/*
 * Edits a level held as a JSON tree, so fields the editor does not know survive a load and a save.
 * Elements are addressed by kind and place in their list; questions about them, such as AnchorOf
 * and ShapeOf, are answered from the tree at each call, with nothing cached. Add, Move, Resize,
 * Rotate, Delete and SetField run their edit as a lambda inside Change, which takes the undo
 * snapshot and rolls back an edit that fails or alters nothing. A deletion, undo or redo can shift
 * list places, so an ElementRef kept across one may name another element.
 */
#include "editor/EditorDocument.h"

#include "levels/LevelGeometry.h"
#include "levels/LevelLoader.h"
#include "platform/JsonDuplicateKey.h"
#include "platform/JsonNesting.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orvane::Maplewick::Editor {

using Json = EditorDocument::Json;
using Levels::LevelLoader;

namespace {

// Written numbers keep a thousandth of a unit: a dragged pool lands on -2.35, not on
// -2.3499999046325684.
// Whole numbers are written as such ("-9", not "-9.0"), as a person writes them.
Json Tidy(double v) {
    // The rounded double can still be whole: -9.0 is written as the integer -9, and -0.0004
    // becomes 0 rather than -0.0. From a billion up the value stays a double, which keeps the cast
    // well inside int64.
    const double r = std::round(v * 1000.0) / 1000.0;
    if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<std::int64_t>(r);
    return r;
}

std::optional<glm::vec2> ReadPoint(const Json* j) {
    if (!j || !j->is_array() || j->size() < 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) return std::nullopt;
    // Coordinates past the second are ignored. The finite check comes after narrowing to float, so
    // it also covers a number such as 1e300 that fits only a double.
    const glm::vec2 p{(*j)[0].get<double>(), (*j)[1].get<double>()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

// Writes x and y, keeping a third coordinate (a root's drawing plane) where there is one.
void WritePoint(Json& j, glm::vec2 p) {
    // Only something that is not an array of at least two entries is replaced; otherwise the first
    // two are overwritten in place, which is what keeps the rest.
    if (!j.is_array() || j.size() < 2) j = Json::array({0, 0});
    j[0] = Tidy(p.x);
    j[1] = Tidy(p.y);
}

double ReadNumber(const Json& object, const char* key, double fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    return std::isfinite(v) ? v : fallback;
}

// The pointer leads into the tree itself, so it must not be used after its object has gained or
// lost a key.
const Json* Find(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

Json* FindMutable(Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Applies `f` to every point of a point list.
template <class F>
bool ForEachPoint(Json* points, F&& f) {
    // True once at least one entry was a readable point. Unreadable entries stay as they are, so
    // the list keeps its length and order, and a list with no readable point makes the calling
    // edit fail.
    if (!points || !points->is_array()) return false;
    bool any = false;
    for (auto& p : *points) {
        if (const auto v = ReadPoint(&p)) {
            WritePoint(p, f(*v));
            any = true;
        }
    }
    return any;
}

// Takes the middle of the bounding box, not the average: for x values 0, 4, 4, 0 and 4 it gives 2,
// where the mean would be 2.4, so crowded corners do not pull it.
std::optional<glm::vec2> PointsCentre(const Json* points) {
    if (!points || !points->is_array()) return std::nullopt;
    glm::vec2 lo{0.0f}, hi{0.0f};
    bool any = false;
    for (const auto& p : *points) {
        const auto v = ReadPoint(&p);
        if (!v) continue;
        lo = any ? glm::min(lo, *v) : *v;
        hi = any ? glm::max(hi, *v) : *v;
        any = true;
    }
    if (!any) return std::nullopt;
    return (lo + hi) * 0.5f;
}

// The centre of a pool's or rock's shape: the ellipse's, or the middle of the outline's bounds.
std::optional<glm::vec2> ShapeCentre(const Json& element) {
    // An ellipse takes precedence: if it is there but its centre cannot be read, the result is
    // empty and the outline is not tried.
    if (const Json* e = Find(element, "ellipse")) return ReadPoint(Find(*e, "center"));
    return PointsCentre(Find(element, "outline"));
}

glm::vec2 RotateAbout(glm::vec2 p, glm::vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 d = p - centre;
    return centre + glm::vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// Angles stay within the format's -360 to 360.
double WrapDegrees(double degrees) {
    // fmod keeps the sign, so 350 + 20 gives 10, -370 gives -10 and a full turn gives 0.
    return Tidy(std::fmod(degrees, 360.0));
}

Json DefaultRoot(glm::vec2 at) {
    return Json{{"startPoint", {Tidy(at.x), Tidy(at.y)}},
                {"segmentTemplates", {"RootSegmentA", "RootSegmentB", "RootSegmentC"}},
                {"thickness", {{"keys", {{0, 0.35}, {0.5, 0.8}, {1, 1}, {2, 1.3}}}}}};
}

Json Ellipse(glm::vec2 at, glm::vec2 radii) {
    return Json{{"center", {Tidy(at.x), Tidy(at.y)}}, {"radii", {Tidy(radii.x), Tidy(radii.y)}}};
}

Json Position(glm::vec2 at) {
    return Json{{"position", {Tidy(at.x), Tidy(at.y)}}};
}

constexpr std::string_view PoolKinds[] = {"Water", "Poison", "FinishWater"};
constexpr std::string_view IntroKinds[] = {"Seed",  "Poison",    "Worms",      "SecondRoot",
                                           "Rocks", "PlantTrap", "WaterMarker"};

template <size_t N>
bool OneOf(std::string_view value, const std::string_view (&options)[N]) {
    return std::find(std::begin(options), std::end(options), value) != std::end(options);
}

// The array of a listed kind, made when `create` is set.
Json* ListOf(Json& level, ElementKind kind, bool create) {
    const char* key = nullptr;
    Json* owner = &level;
    switch (kind) {
        case ElementKind::Fruit:
            // Fruit sits inside the tree object, so without a tree there is no list, even with
            // `create` set.
            owner = FindMutable(level, "tree");
            if (!owner || !owner->is_object()) return nullptr;
            key = "fruit";
            break;
        case ElementKind::Root:
            key = "roots";
            break;
        case ElementKind::Pool:
            key = "pools";
            break;
        case ElementKind::Rock:
            key = "rocks";
            break;
        case ElementKind::Worm:
            key = "worms";
            break;
        case ElementKind::Coin:
            key = "coins";
            break;
        case ElementKind::PlantTrap:
            key = "plantTraps";
            break;
        case ElementKind::IntroCard:
            key = "introImages";
            break;
        case ElementKind::Decoration:
            key = "decorations";
            break;
        case ElementKind::FakeRoot:
            key = "fakeRoots";
            break;
        default:
            return nullptr;
    }
    Json* list = FindMutable(*owner, key);
    // Only a missing key is filled. One that holds null or another type is left alone and the next
    // line returns null, so an Add does not overwrite existing data.
    if (!list && create) list = &((*owner)[key] = Json::array());
    return list && list->is_array() ? list : nullptr;
}

const Json* ListOf(const Json& level, ElementKind kind) {
    return ListOf(const_cast<Json&>(level), kind, false);
}

// Null for listed kinds and for the camera's floor and ceiling, which are keys of the follower.
// MutableFields and Delete branch off those before they use the result as a key.
const char* OnceKey(ElementKind kind) {
    switch (kind) {
        case ElementKind::Soil:
            return "soil";
        case ElementKind::Pot:
            return "pot";
        case ElementKind::Tree:
            return "tree";
        case ElementKind::Seed:
            return "seed";
        case ElementKind::Flags:
            return "flags";
        default:
            return nullptr;
    }
}

// With `create` set, absent objects are made on the way down, but an existing one of another type
// gives null.
Json* Follower(Json& level, bool create) {
    Json* camera = FindMutable(level, "camera");
    if (!camera && create) camera = &(level["camera"] = Json::object());
    if (!camera || !camera->is_object()) return nullptr;
    Json* follower = FindMutable(*camera, "follower");
    if (!follower && create) follower = &((*camera)["follower"] = Json::object());
    return follower && follower->is_object() ? follower : nullptr;
}

// Fruit offsets, the tree and new soil are all placed from this point; a level without a readable
// pot uses the origin.
glm::vec2 PotPosition(const Json& level) {
    if (const Json* pot = Find(level, "pot"))
        if (const auto p = ReadPoint(Find(*pot, "position"))) return *p;
    return {0.0f, 0.0f};
}

// The origin is the lower left corner and y grows upward: with origin y -11, blocks of 0.5 and 22
// rows, Top is -11 + 11 = 0.
struct SoilBox {
    glm::vec2 origin;
    double block;
    int columns;
    int rows;
    double Bottom() const { return origin.y; }
    double Top() const { return origin.y + block * rows; }
};

std::optional<SoilBox> ReadSoil(const Json& level) {
    const Json* soil = Find(level, "soil");
    if (!soil) return std::nullopt;
    const auto origin = ReadPoint(Find(*soil, "origin"));
    const double block = ReadNumber(*soil, "blockSize", 0.0);
    const double columns = ReadNumber(*soil, "columns", 0.0);
    const double rows = ReadNumber(*soil, "rows", 0.0);
    // The upper limit keeps the casts to int in range. Fractions are cut off, so 18.7 columns
    // count as 18.
    if (!origin || block <= 0.0 || columns < 1.0 || rows < 1.0 || columns > 1e6 || rows > 1e6) return std::nullopt;
    return SoilBox{*origin, block, static_cast<int>(columns), static_cast<int>(rows)};
}

}  // namespace

// The floor's -11 equals the bottom of the soil that Add makes for a pot at the origin, so Move
// and Resize on that soil carry the floor along. With the offset of 8 its anchor lies at -3, the
// same height as the ceiling.
EditorDocument EditorDocument::Empty() {
    Json level = Json::object();
    level["version"] = 1;
    level["name"] = "";
    level["pot"] = Position({0.0f, 0.0f});
    level["tree"] = Json{{"fruit", Json::array({Json{{"offset", {0, 2.4}}}})}};
    // The cameras of the shipped first-chapter levels: the start and digging views a little
    // below the surface, the tree's view above it; the follower's floor keeps the view above the
    // bottom of the standard soil.
    level["camera"] = Json{
        {"cameras",
         Json::array({Json{{"code", "Main"}, {"priority", 11}, {"position", {0, -3, -10}}},
                      Json{{"code", "Gameplay"}, {"priority", 10}, {"position", {0, -3, -10}}, {"followsRoot", true}},
                      Json{{"code", "Minigame"}, {"priority", 10}, {"position", {0, 2.5, -10}}, {"viewHeight", 9}}})},
        {"follower", Json{{"maxHeight", -3}, {"minMarkerY", -11}, {"minOffset", 8}}}};
    return EditorDocument(std::move(level));
}

DocumentOpenResult EditorDocument::FromText(std::string_view text) {
    auto fail = [](std::string what) { return DocumentOpenResult{std::nullopt, "(document): " + what}; };
    // Size and depth are checked on the raw text, before parsing, so an oversized or deeply nested
    // file never reaches the parser.
    if (text.size() > LevelLoader::MaxFileBytes)
        return fail(
            fmt::format("is {} bytes long (expected at most {} bytes)", text.size(), LevelLoader::MaxFileBytes));
    if (Engine::JsonNesting::Depth(text) > LevelLoader::MaxNesting)
        return fail(fmt::format("nests arrays and objects too deeply (expected at most {} levels of nesting)",
                                LevelLoader::MaxNesting));
    Json level;
    try {
        level = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        return fail(fmt::format("is not valid JSON near byte {} (expected a JSON object)", e.byte));
    } catch (const std::exception&) {
        return fail("is not valid JSON (expected a JSON object)");
    }
    // Searched in the text, since a parsed object holds one value per key and no longer shows the
    // repeat.
    if (auto dup = Engine::JsonDuplicateKey::Find(text))
        return DocumentOpenResult{std::nullopt, *dup + ": duplicate key (expected each field once)"};
    if (!level.is_object()) return fail("is not a JSON object (expected a level object)");
    return DocumentOpenResult{EditorDocument(std::move(level)), {}};
}

EditorDocument::EditorDocument(Json level) : _level(std::move(level)) {}

std::string EditorDocument::ToText() const {
    return _level.dump(2) + "\n";
}

glm::vec2 EditorDocument::Snap(glm::vec2 point) const {
    if (_grid <= 0.0f) return point;
    // With a grid of 0.5, 1.3 becomes 2.6 steps, rounds to 3 and lands on 1.5. A grid of zero or
    // less turns snapping off, which also avoids dividing by zero.
    return glm::round(point / _grid) * _grid;
}

// The order, by kind and then by place in the list, matters to ElementAt, where it settles ties
// and overlaps. List entries appear even if their fields are broken.
std::vector<ElementRef> EditorDocument::Elements() const {
    std::vector<ElementRef> all;
    for (ElementKind kind : AllElementKinds()) {
        if (IsListed(kind)) {
            const Json* list = ListOf(_level, kind);
            for (size_t i = 0; list && i < list->size(); ++i) all.push_back({kind, static_cast<int>(i)});
        } else if (Has({kind, 0})) {
            all.push_back({kind, 0});
        }
    }
    return all;
}

bool EditorDocument::Has(ElementRef element) const {
    // A seed set to null counts as absent, which matches Add, where a null slot can be filled.
    if (element.kind == ElementKind::Seed) {
        const Json* seed = Find(_level, "seed");
        return seed && !seed->is_null();
    }
    return FieldsOf(element) != nullptr;
}

const Json* EditorDocument::FieldsOf(ElementRef element) const {
    return MutableFields(const_cast<Json&>(_level), element);
}

Json* EditorDocument::MutableFields(Json& level, ElementRef element) const {
    if (IsListed(element.kind)) {
        Json* list = ListOf(level, element.kind, false);
        if (!list || element.index < 0 || element.index >= static_cast<int>(list->size())) return nullptr;
        return &(*list)[static_cast<size_t>(element.index)];
    }
    if (element.index != 0) return nullptr;
    if (element.kind == ElementKind::CameraFloor || element.kind == ElementKind::CameraCeiling) {
        Json* follower = Follower(level, false);
        const char* key = element.kind == ElementKind::CameraFloor ? "minMarkerY" : "maxHeight";
        // The floor and ceiling share the follower object, so what comes back is the whole
        // follower, and the element exists only while its own key does.
        return follower && Find(*follower, key) ? follower : nullptr;
    }
    return FindMutable(level, OnceKey(element.kind));
}

std::optional<glm::vec2> EditorDocument::AnchorOf(ElementRef element) const {
    const Json* fields = FieldsOf(element);
    if (!fields) return std::nullopt;
    switch (element.kind) {
        case ElementKind::Soil: {
            const auto soil = ReadSoil(_level);
            if (!soil) return std::nullopt;
            return soil->origin + glm::vec2{soil->block * soil->columns, soil->block * soil->rows} * 0.5f;
        }
        case ElementKind::Tree:
            return PotPosition(_level);
        case ElementKind::Fruit:
            if (const auto offset = ReadPoint(Find(*fields, "offset"))) return PotPosition(_level) + *offset;
            return std::nullopt;
        case ElementKind::Root:
            return ReadPoint(Find(*fields, "startPoint"));
        case ElementKind::Pool:
        case ElementKind::Rock:
            return ShapeCentre(*fields);
        case ElementKind::FakeRoot: {
            const Json* points = Find(*fields, "points");
            if (!points || !points->is_array() || points->empty()) return std::nullopt;
            return ReadPoint(&(*points)[0]);
        }
        case ElementKind::CameraFloor: {
            const auto soil = ReadSoil(_level);
            const float x = soil ? static_cast<float>(soil->origin.x + soil->block * soil->columns * 0.5) : 0.0f;
            // The line lies at the sum of both fields, -11 + 8 = -3 in an empty document's camera,
            // and x is halfway across the soil. Add subtracts the same offset to get back.
            return glm::vec2{x, ReadNumber(*fields, "minMarkerY", -1000.0) + ReadNumber(*fields, "minOffset", 0.0)};
        }
        case ElementKind::CameraCeiling: {
            const auto soil = ReadSoil(_level);
            const float x = soil ? static_cast<float>(soil->origin.x + soil->block * soil->columns * 0.5) : 0.0f;
            return glm::vec2{x, ReadNumber(*fields, "maxHeight", 15.0)};
        }
        case ElementKind::IntroCard:
        case ElementKind::Flags:
            return std::nullopt;
        default:
            return ReadPoint(Find(*fields, "position"));
    }
}

// Gives a shape only when it can be hit-tested: positive radii, or 3 to 1024 readable points.
// Unreadable outline points are skipped and do not fail the whole shape.
std::optional<Levels::Shape> EditorDocument::ShapeOf(ElementRef element) const {
    if (element.kind != ElementKind::Pool && element.kind != ElementKind::Rock) return std::nullopt;
    const Json* fields = FieldsOf(element);
    if (!fields) return std::nullopt;
    Levels::Shape shape;
    if (const Json* ellipse = Find(*fields, "ellipse")) {
        const auto centre = ReadPoint(Find(*ellipse, "center"));
        const auto radii = ReadPoint(Find(*ellipse, "radii"));
        if (!centre || !radii || radii->x <= 0.0f || radii->y <= 0.0f) return std::nullopt;
        shape.kind = Levels::Shape::Kind::Ellipse;
        shape.center = *centre;
        // The cap of 100 applies to the returned shape; the level keeps its own radii.
        shape.radii = glm::min(*radii, glm::vec2(100.0f));
        shape.rotationDegrees = static_cast<float>(ReadNumber(*ellipse, "rotation", 0.0));
        return shape;
    }
    const Json* outline = Find(*fields, "outline");
    if (!outline || !outline->is_array()) return std::nullopt;
    shape.kind = Levels::Shape::Kind::Polygon;
    for (const auto& p : *outline)
        if (const auto v = ReadPoint(&p)) shape.points.push_back(*v);
    if (shape.points.size() < 3 || shape.points.size() > 1024) return std::nullopt;
    return shape;
}

std::optional<ElementRef> EditorDocument::ElementAt(glm::vec2 point, float reach) const {
    // Small things first: they sit on top of pools and rocks, which sit on the soil.
    std::optional<ElementRef> best;
    // Starting at `reach` makes it the limit, inclusive. As the test below is <=, the later of two
    // equally near elements wins, which decides between a tree and its pot, since both have the
    // pot's position as anchor.
    float bestDistance = reach;
    for (const ElementRef& e : Elements()) {
        if (e.kind == ElementKind::Soil || e.kind == ElementKind::Pool || e.kind == ElementKind::Rock) continue;
        const auto anchor = AnchorOf(e);
        if (!anchor) continue;
        float d = glm::distance(*anchor, point);
        // The camera's floor and ceiling are lines across the soil.
        if (e.kind == ElementKind::CameraFloor || e.kind == ElementKind::CameraCeiling)
            d = std::abs(anchor->y - point.y);
        if (d <= bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    if (best) return best;
    const auto all = Elements();
    // Walked backwards, so where shapes overlap the one listed last is picked. Other kinds pass
    // through because ShapeOf gives them none.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (const auto shape = ShapeOf(*it); shape && Levels::LevelGeometry::Contains(*shape, point)) return *it;
    }
    // Soil comes last because it would otherwise take clicks meant for a pool or rock inside it;
    // its edges count as inside.
    if (const auto soil = ReadSoil(_level)) {
        const glm::vec2 lo = soil->origin;
        const glm::vec2 hi = lo + glm::vec2(soil->block * soil->columns, soil->block * soil->rows);
        if (point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y)
            return ElementRef{ElementKind::Soil, 0};
    }
    return std::nullopt;
}

template <class Edit>
bool EditorDocument::Change(Edit&& edit) {
    Json before = _level;
    // An edit that fails or leaves the level equal is put back without an undo step, a new
    // revision or the loss of redo. The assignment replaces the tree, so pointers into it from
    // before the call are no longer valid.
    if (!edit(_level) || _level == before) {
        _level = std::move(before);
        return false;
    }
    // Inside a group just the first change stores a snapshot, so a drag of thirty moves is undone
    // in one step. Later changes need none, because the stored one already predates the group's
    // edits.
    if (!_grouping || !_groupSaved) {
        _undo.push_back(std::move(before));
        if (_undo.size() > MaxUndo) _undo.erase(_undo.begin());
        _groupSaved = _grouping;
    }
    _redo.clear();
    ++_revision;
    return true;
}

// Groups do not nest: a second call starts a new undo step, and one EndGroup closes it. Clearing
// _groupSaved lets the next change store its snapshot.
void EditorDocument::BeginGroup() {
    _grouping = true;
    _groupSaved = false;
}

void EditorDocument::EndGroup() {
    _grouping = false;
    _groupSaved = false;
}

bool EditorDocument::Undo() {
    if (_undo.empty()) return false;
    // The current level moves to the redo list before the stored one takes its place. The revision
    // still counts up, so an old number does not come back for different content.
    _redo.push_back(std::move(_level));
    _level = std::move(_undo.back());
    _undo.pop_back();
    ++_revision;
    return true;
}

bool EditorDocument::Redo() {
    if (_redo.empty()) return false;
    // No trimming is needed: a redo state exists only because Undo took one off this list, so the
    // length stays within MaxUndo.
    _undo.push_back(std::move(_level));
    _level = std::move(_redo.back());
    _redo.pop_back();
    ++_revision;
    return true;
}

std::optional<ElementRef> EditorDocument::Add(ElementKind kind, glm::vec2 at, std::string_view variant) {
    at = Snap(at);
    // Set just where the lambda has really added something, so it stays empty when Change rolls
    // back, and Change's result needs no check.
    std::optional<ElementRef> added;
    Change([&](Json& level) {
        auto append = [&](Json element) {
            Json* list = ListOf(level, kind, true);
            if (!list) return false;
            list->push_back(std::move(element));
            added = ElementRef{kind, static_cast<int>(list->size()) - 1};
            return true;
        };
        auto once = [&](const char* key, Json element) {
            Json* existing = FindMutable(level, key);
            // A null value counts as a free slot; anything else, even broken, blocks a second one.
            if (existing && !existing->is_null()) return false;
            level[key] = std::move(element);
            added = ElementRef{kind, 0};
            return true;
        };
        switch (kind) {
            case ElementKind::Soil: {
                // The standard soil of the shipped levels, its top at the pot's foot.
                const glm::vec2 pot = PotPosition(level);
                // For a pot at the origin this gives origin (-4.5, -11); 18 blocks of 0.5 are 9
                // wide, which centres the soil on the pot, and 22 are 11 high.
                return once("soil", Json{{"origin", {Tidy(pot.x - 4.5), Tidy(pot.y - 11.0)}},
                                         {"blockSize", 0.5},
                                         {"columns", 18},
                                         {"rows", 22}});
            }
            case ElementKind::Pot:
                return once("pot", Position(at));
            case ElementKind::Tree:
                return once("tree", Json{{"fruit", Json::array({Json{{"offset", {0, 2.4}}}})}});
            case ElementKind::Fruit: {
                if (!FindMutable(level, "tree")) return false;
                // Offsets are stored from the pot: a point at (2, 3.5) with the pot at (2, 1)
                // stores (0, 2.5). Moving the pot therefore carries the fruit along.
                const glm::vec2 offset = at - PotPosition(level);
                return append(Json{{"offset", {Tidy(offset.x), Tidy(offset.y)}}});
            }
            case ElementKind::Root:
                return append(DefaultRoot(at));
            case ElementKind::Pool: {
                const std::string_view pool = variant.empty() ? std::string_view("Water") : variant;
                if (!OneOf(pool, PoolKinds)) return false;
                const glm::vec2 radii = pool == "FinishWater" ? glm::vec2{1.5f, 0.7f} : glm::vec2{1.0f, 0.6f};
                return append(Json{{"kind", pool}, {"ellipse", Ellipse(at, radii)}});
            }
            case ElementKind::Rock:
                return append(Json{{"ellipse", Ellipse(at, {0.8f, 0.5f})}});
            case ElementKind::Worm:
            case ElementKind::Coin:
                return append(Position(at));
            case ElementKind::Seed:
                return once("seed", Position(at));
            case ElementKind::PlantTrap: {
                Json trap = Position(at);
                trap["radius"] = 0.5;
                return append(std::move(trap));
            }
            case ElementKind::CameraFloor:
            case ElementKind::CameraCeiling: {
                Json* follower = Follower(level, true);
                if (!follower) return false;
                const char* key = kind == ElementKind::CameraFloor ? "minMarkerY" : "maxHeight";
                if (Find(*follower, key)) return false;
                // The reverse of AnchorOf, so the line appears at the given height: at y -3 with
                // an offset of 8, minMarkerY becomes -11.
                const double offset = kind == ElementKind::CameraFloor ? ReadNumber(*follower, "minOffset", 0.0) : 0.0;
                (*follower)[key] = Tidy(at.y - offset);
                added = ElementRef{kind, 0};
                return true;
            }
            case ElementKind::IntroCard: {
                const std::string_view card = variant.empty() ? std::string_view("Seed") : variant;
                if (!OneOf(card, IntroKinds)) return false;
                return append(Json{{"kind", card}});
            }
            case ElementKind::Flags:
                return once("flags", Json::object());
            case ElementKind::Decoration: {
                Json decoration = Position(at);
                decoration["kind"] = "HangingRoot";
                decoration["length"] = 1.2;
                return append(std::move(decoration));
            }
            case ElementKind::FakeRoot:
                return append(Json{{"points",
                                    {{Tidy(at.x), Tidy(at.y)},
                                     {Tidy(at.x - 0.7), Tidy(at.y - 0.4)},
                                     {Tidy(at.x - 1.4), Tidy(at.y - 0.7)}}}});
        }
        return false;
    });
    return added;
}

bool EditorDocument::Move(ElementRef element, glm::vec2 delta) {
    const auto anchor = AnchorOf(element);
    if (!anchor) return false;
    // The anchor's destination is snapped, not the delta: with a 0.5 grid an anchor at 1.2 moved
    // by 0.4 aims for 1.6, lands on 1.5, and the delta becomes 0.3. The rest of a shape shifts by
    // that same delta, so it keeps its form.
    delta = Snap(*anchor + delta) - *anchor;
    return Change([&](Json& level) {
        Json* fields = MutableFields(level, element);
        if (!fields) return false;
        auto shift = [&](glm::vec2 p) { return p + delta; };
        auto movePoint = [&](const char* key) {
            Json* point = FindMutable(*fields, key);
            const auto p = ReadPoint(point);
            if (!p) return false;
            WritePoint(*point, *p + delta);
            return true;
        };
        switch (element.kind) {
            case ElementKind::Soil: {
                // Read before the origin changes, because the floor is compared with the old
                // bottom. Moving the default soil down by 1 takes a floor of -11 to -12.
                const auto before = ReadSoil(level);
                if (!movePoint("origin")) return false;
                // A floor set at the soil's bottom stays there.
                Json* follower = Follower(level, false);
                if (before && follower && ReadNumber(*follower, "minMarkerY", 0.0) == before->Bottom())
                    (*follower)["minMarkerY"] = Tidy(before->Bottom() + delta.y);
                return true;
            }
            case ElementKind::Fruit:
                return movePoint("offset");
            case ElementKind::Root:
                return movePoint("startPoint");
            case ElementKind::Pool:
            case ElementKind::Rock: {
                // A pool's centerPoint moves along if there is one; it is optional, so the result
                // is ignored.
                if (element.kind == ElementKind::Pool) movePoint("centerPoint");
                if (Json* ellipse = FindMutable(*fields, "ellipse")) {
                    Json* centre = FindMutable(*ellipse, "center");
                    const auto c = ReadPoint(centre);
                    if (!c) return false;
                    WritePoint(*centre, *c + delta);
                    return true;
                }
                return ForEachPoint(FindMutable(*fields, "outline"), shift);
            }
            case ElementKind::FakeRoot:
                return ForEachPoint(FindMutable(*fields, "points"), shift);
            // Just minMarkerY moves and minOffset stays, so their sum shifts by delta.y. Sideways
            // movement is ignored.
            case ElementKind::CameraFloor:
                (*fields)["minMarkerY"] = Tidy(ReadNumber(*fields, "minMarkerY", -1000.0) + delta.y);
                return true;
            case ElementKind::CameraCeiling:
                (*fields)["maxHeight"] = Tidy(ReadNumber(*fields, "maxHeight", 15.0) + delta.y);
                return true;
            // The tree has an anchor but no position of its own; it stands at the pot, so moving
            // the pot moves it. The other two have no anchor and already stop at the top.
            case ElementKind::Tree:
            case ElementKind::IntroCard:
            case ElementKind::Flags:
                return false;
            default:
                return movePoint("position");
        }
    });
}

bool EditorDocument::Resize(ElementRef element, glm::vec2 factor) {
    // Written as a negated test so that NaN is refused too; zero or negative factors would
    // collapse or mirror a shape.
    if (!(factor.x > 0.0f) || !(factor.y > 0.0f) || !std::isfinite(factor.x) || !std::isfinite(factor.y)) return false;
    return Change([&](Json& level) {
        Json* fields = MutableFields(level, element);
        if (!fields) return false;
        // Scales by factor.x alone. A missing field starts from the fallback and is then written:
        // a worm without a length, scaled by 1.5, gets 0.8 * 1.5 = 1.2.
        auto scaleNumber = [&](const char* key, double fallback) {
            (*fields)[key] = Tidy(ReadNumber(*fields, key, fallback) * factor.x);
            return true;
        };
        switch (element.kind) {
            case ElementKind::Soil: {
                const auto soil = ReadSoil(level);
                if (!soil) return false;
                // Whole blocks; the top and the middle stay where they are.
                const int columns = std::max(1, static_cast<int>(std::lround(soil->columns * factor.x)));
                const int rows = std::max(1, static_cast<int>(std::lround(soil->rows * factor.y)));
                // `soil` is a copy, so these use the old size. At factors 1.5 and 0.5 the default
                // soil goes to 27 columns and 11 rows: the middle stays 0, the left edge becomes
                // -6.75 and the bottom 0 - 5.5 = -5.5.
                const double middle = soil->origin.x + soil->block * soil->columns * 0.5;
                const double bottom = soil->Top() - soil->block * rows;
                (*fields)["columns"] = columns;
                (*fields)["rows"] = rows;
                WritePoint((*fields)["origin"], {middle - soil->block * columns * 0.5, bottom});
                Json* follower = Follower(level, false);
                if (follower && ReadNumber(*follower, "minMarkerY", 0.0) == soil->Bottom())
                    (*follower)["minMarkerY"] = Tidy(bottom);
                return true;
            }
            case ElementKind::Tree:
                return scaleNumber("targetScale", 1.0);
            case ElementKind::Fruit:
                return scaleNumber("scaleSize", 4.0);
            case ElementKind::Pool:
            case ElementKind::Rock: {
                if (Json* ellipse = FindMutable(*fields, "ellipse")) {
                    Json* radii = FindMutable(*ellipse, "radii");
                    const auto r = ReadPoint(radii);
                    if (!r) return false;
                    WritePoint(*radii, *r * factor);
                    return true;
                }
                Json* outline = FindMutable(*fields, "outline");
                const auto centre = PointsCentre(outline);
                if (!centre) return false;
                // Scaling about the middle keeps it in place: with centre (2, 1) and factor (2,
                // 1), the point (4, 2) goes to (6, 2).
                return ForEachPoint(outline, [&](glm::vec2 p) { return *centre + (p - *centre) * factor; });
            }
            case ElementKind::Worm:
                return scaleNumber("length", 0.8);
            case ElementKind::PlantTrap:
                return scaleNumber("radius", 0.5);
            case ElementKind::Decoration:
                return scaleNumber("length", 1.2);
            case ElementKind::FakeRoot: {
                Json* points = FindMutable(*fields, "points");
                const auto first =
                    points && points->is_array() && !points->empty() ? ReadPoint(&(*points)[0]) : std::nullopt;
                if (!first) return false;
                return ForEachPoint(points, [&](glm::vec2 p) { return *first + (p - *first) * factor; });
            }
            default:
                return false;
        }
    });
}

bool EditorDocument::Rotate(ElementRef element, float degrees) {
    if (!std::isfinite(degrees)) return false;
    return Change([&](Json& level) {
        Json* fields = MutableFields(level, element);
        if (!fields) return false;
        auto turn = [&](Json& object) {
            object["rotation"] = WrapDegrees(ReadNumber(object, "rotation", 0.0) + degrees);
            return true;
        };
        switch (element.kind) {
            case ElementKind::Pool:
            case ElementKind::Rock: {
                if (Json* ellipse = FindMutable(*fields, "ellipse")) return turn(*ellipse);
                Json* outline = FindMutable(*fields, "outline");
                const auto centre = PointsCentre(outline);
                if (!centre) return false;
                // An outline has no angle to store, so its points are turned and each is rounded
                // to a thousandth again.
                return ForEachPoint(outline, [&](glm::vec2 p) { return RotateAbout(p, *centre, degrees); });
            }
            case ElementKind::Worm:
            case ElementKind::PlantTrap:
                return turn(*fields);
            case ElementKind::FakeRoot: {
                Json* points = FindMutable(*fields, "points");
                const auto first =
                    points && points->is_array() && !points->empty() ? ReadPoint(&(*points)[0]) : std::nullopt;
                if (!first) return false;
                return ForEachPoint(points, [&](glm::vec2 p) { return RotateAbout(p, *first, degrees); });
            }
            default:
                return false;
        }
    });
}

bool EditorDocument::Delete(ElementRef element) {
    // This check is what lets the lambda use the list, the index and the follower without testing
    // them.
    if (!Has(element)) return false;
    return Change([&](Json& level) {
        if (IsListed(element.kind)) {
            Json* list = ListOf(level, element.kind, false);
            // Later entries move down one place. Deleting root 1 turns a fake root's 2 into 1 and
            // leaves a 0 alone.
            list->erase(static_cast<size_t>(element.index));
            // Old roots name their root by its place in the list: keep them on the same root.
            if (element.kind == ElementKind::Root)
                if (Json* fakes = ListOf(level, ElementKind::FakeRoot, false))
                    for (auto& fake : *fakes)
                        if (const double r = ReadNumber(fake, "root", 0.0); r > element.index)
                            fake["root"] = static_cast<int>(r) - 1;
            return true;
        }
        if (element.kind == ElementKind::CameraFloor || element.kind == ElementKind::CameraCeiling) {
            Json* follower = Follower(level, false);
            if (element.kind == ElementKind::CameraFloor) {
                // The offset goes with the floor it belongs to, so a floor added later starts from
                // an offset of 0. The follower and a ceiling in it remain.
                follower->erase("minMarkerY");
                follower->erase("minOffset");
            } else {
                follower->erase("maxHeight");
            }
            return true;
        }
        level.erase(OnceKey(element.kind));
        return true;
    });
}

bool EditorDocument::SetField(ElementRef element, std::string_view key, const Json& value) {
    // Null removes the field and another value is stored as given. Keys are those at the element's
    // top level, so an ellipse's rotation is set by passing the whole ellipse. Removing minMarkerY
    // or maxHeight from a camera line removes that line as an element.
    if (key.empty()) return false;
    return Change([&](Json& level) {
        Json* fields = MutableFields(level, element);
        if (!fields || !fields->is_object()) return false;
        const std::string name(key);
        if (value.is_null())
            fields->erase(name);
        else
            (*fields)[name] = value;
        return true;
    });
}

}  // namespace Orvane::Maplewick::Editor
