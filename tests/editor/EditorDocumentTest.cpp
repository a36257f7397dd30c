/*
 * Exercises the document behind the level editor, which holds a level as JSON and changes it by
 * element, with undo and redo. Most tests start from a minimal level, address an element by its
 * kind and index, apply an edit and compare the JSON, either at one pointer or as a whole so that
 * side effects show too. A table with a row for each kind drives the full round of add, edit,
 * undo, redo and delete. The remaining tests cover refusals, opening and saving text, the grid,
 * grouped edits, edits that must carry other elements along, and the way from a field path back to
 * its element.
 */
#include "editor/EditorDocument.h"

#include "levels/LevelLoader.h"

#include "../levels/LevelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Orvane::Maplewick::Editor;
using Json = EditorDocument::Json;

namespace {

// Going through text gives the level the document's own Json type, whatever type the fixture
// returns.
EditorDocument Minimal() {
    return EditorDocument(Json::parse(LevelFixtures::MinimalLevel().dump()));
}

// Counts what Elements() lists, so it works alike for kinds kept in arrays and kinds a level holds
// once, and checks that listing along the way.
int CountOf(const EditorDocument& doc, ElementKind kind) {
    const auto all = doc.Elements();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const ElementRef& e) { return e.kind == kind; }));
}

// One row of the round trip: the element is added at `at`, then `edit` receives the reference that
// the add returned. The pointers are written against the minimal level, which already has one
// root, one fruit and three pools, so new ones land at /roots/1, /tree/fruit/1 and /pools/3.
struct KindCase {
    ElementKind kind;
    const char* variant;
    glm::vec2 at;
    const char* addedPointer;  // a value the add writes
    Json addedValue;
    std::function<bool(EditorDocument&, ElementRef)> edit;
    const char* editedPointer;  // a value the edit writes
    Json editedValue;
};

// The expected numbers follow from the add position and the edit. In the last row the old root
// starts at (-0.4, -0.7) and its next point (-1.1, -1.1) lies (-0.7, -0.4) away; a turn by 90
// degrees makes that (0.4, -0.7), so the point ends at (0, -1.4).
std::vector<KindCase> Cases() {
    return {
        {ElementKind::Soil,
         "",
         {0, 0},
         "/soil/columns",
         18,
         [](EditorDocument& d, ElementRef e) {
             // Halving the width about the centre moves the left edge from -4.5 to -2.25. Doubling
             // the depth below a top fixed at 0 moves the bottom from -11 to -22.
             return d.Resize(e, {0.5f, 2.0f});
         },
         "/soil/origin",
         Json{-2.25, -22}},
        {ElementKind::Pot,
         "",
         {0, 0},
         "/pot/position",
         Json{0, 0},
         [](EditorDocument& d, ElementRef e) {
             return d.Move(e, {1, 0});
         },
         "/pot/position",
         Json{1, 0}},
        {ElementKind::Tree,
         "",
         {0, 0},
         "/tree/fruit/0/offset",
         Json{0, 2.4},
         [](EditorDocument& d, ElementRef e) {
             // A tree without a stored scale counts as 1, so a factor of 2 writes 2. Adding the
             // tree also gave it a first fruit, which is what the added value checks.
             return d.Resize(e, {2, 2});
         },
         "/tree/targetScale",
         2},
        {ElementKind::Fruit,
         "",
         {1, 3},
         "/tree/fruit/1/offset",
         Json{1, 3},
         [](EditorDocument& d, ElementRef e) {
             return d.Move(e, {0.5f, 0});
         },
         "/tree/fruit/1/offset",
         Json{1.5, 3}},
        {ElementKind::Root,
         "",
         {1, -1},
         "/roots/1/startPoint",
         Json{1, -1},
         [](EditorDocument& d, ElementRef e) { return d.SetField(e, "waterCountThreshold", 0); },
         "/roots/1/waterCountThreshold",
         0},
        {ElementKind::Pool,
         "Poison",
         {2, -6},
         "/pools/3/kind",
         "Poison",
         [](EditorDocument& d, ElementRef e) { return d.Rotate(e, 30); },
         "/pools/3/ellipse/rotation",
         30},
        {ElementKind::Rock,
         "",
         {-2, -5},
         "/rocks/0/ellipse/center",
         Json{-2, -5},
         [](EditorDocument& d, ElementRef e) {
             // The factors apply per axis: a new rock's radii of 0.8 and 0.5 become 1.6 and 0.5.
             return d.Resize(e, {2, 1});
         },
         "/rocks/0/ellipse/radii",
         Json{1.6, 0.5}},
        {ElementKind::Worm,
         "",
         {1, -2},
         "/worms/0/position",
         Json{1, -2},
         [](EditorDocument& d, ElementRef e) { return d.Rotate(e, 45); },
         "/worms/0/rotation",
         45},
        {ElementKind::Coin,
         "",
         {2, -3},
         "/coins/0/position",
         Json{2, -3},
         [](EditorDocument& d, ElementRef e) {
             return d.Move(e, {0, -1});
         },
         "/coins/0/position",
         Json{2, -4}},
        {ElementKind::Seed,
         "",
         {3, -2.5f},
         "/seed/position",
         Json{3, -2.5},
         [](EditorDocument& d, ElementRef e) {
             return d.Move(e, {-1, 0});
         },
         "/seed/position",
         Json{2, -2.5}},
        {ElementKind::PlantTrap,
         "",
         {2.5f, -8},
         "/plantTraps/0/radius",
         0.5,
         [](EditorDocument& d, ElementRef e) {
             // The trap is round and has one radius, so the even factor takes 0.5 to 1.
             return d.Resize(e, {2, 2});
         },
         "/plantTraps/0/radius",
         1},
        {ElementKind::CameraFloor,
         "",
         {0, -3},
         "/camera/follower/minMarkerY",
         -3,
         [](EditorDocument& d, ElementRef e) {
             // The floor is only a height: the add stored the y of its position, -3, and moving it
             // down by 2 gives -5.
             return d.Move(e, {0, -2});
         },
         "/camera/follower/minMarkerY",
         -5},
        {ElementKind::CameraCeiling,
         "",
         {0, -3},
         "/camera/follower/maxHeight",
         -3,
         [](EditorDocument& d, ElementRef e) {
             // The ceiling works like the floor but has its own field: -3 + 1 = -2.
             return d.Move(e, {0, 1});
         },
         "/camera/follower/maxHeight",
         -2},
        {ElementKind::IntroCard,
         "Poison",
         {0, 0},
         "/introImages/0/kind",
         "Poison",
         [](EditorDocument& d, ElementRef e) { return d.SetField(e, "image", "resources/Art/Intro/Poison.svg"); },
         "/introImages/0/image",
         "resources/Art/Intro/Poison.svg"},
        {ElementKind::Flags,
         "",
         {0, 0},
         "/flags",
         Json::object(),
         [](EditorDocument& d, ElementRef e) { return d.SetField(e, "tutorial", true); },
         "/flags/tutorial",
         true},
        {ElementKind::Decoration,
         "",
         {-3.7f, -0.1f},
         "/decorations/0/kind",
         "HangingRoot",
         [](EditorDocument& d, ElementRef e) {
             // Here the factor goes to the length, so a new hanging root of 1.2 becomes 2.4.
             return d.Resize(e, {2, 2});
         },
         "/decorations/0/length",
         2.4},
        {ElementKind::FakeRoot,
         "",
         {-0.4f, -0.7f},
         "/fakeRoots/0/points/1",
         Json{-1.1, -1.1},
         [](EditorDocument& d, ElementRef e) { return d.Rotate(e, 90); },
         "/fakeRoots/0/points/1",
         Json{0, -1.4}},
    };
}

TEST(EditorDocument, EveryKindIsAddedEditedUndoneRedoneAndRemoved) {
    const auto cases = Cases();
    // Every kind the editor offers has a row.
    ASSERT_EQ(cases.size(), AllElementKinds().size());
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(ElementKindName(c.kind)));
        // Each row gets a new document, so the fixed indexes in the pointers hold whatever the
        // other rows did.
        EditorDocument doc = Minimal();
        // The kinds a level holds once are taken out first, so that adding one is possible.
        if (!IsListed(c.kind) && doc.Has({c.kind, 0})) {
            ASSERT_TRUE(doc.Delete({c.kind, 0}));
        }
        // Taken after the kind's own element may have been removed, because that removal is an
        // undo step as well and the undos at the end stop short of it.
        const Json start = doc.Level();
        const int before = CountOf(doc, c.kind);

        const auto added = doc.Add(c.kind, c.at, c.variant);
        ASSERT_TRUE(added.has_value());
        EXPECT_TRUE(doc.Has(*added));
        EXPECT_EQ(CountOf(doc, c.kind), before + 1);
        EXPECT_EQ(doc.Level().at(Json::json_pointer(c.addedPointer)), c.addedValue);
        const Json afterAdd = doc.Level();

        // Later lines count on exactly one undo step from this edit, so a refused edit ends the
        // test here.
        ASSERT_TRUE(c.edit(doc, *added));
        EXPECT_EQ(doc.Level().at(Json::json_pointer(c.editedPointer)), c.editedValue) << doc.Level().dump();
        const Json afterEdit = doc.Level();

        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.Level(), afterAdd);
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.Level(), afterEdit);

        // Undoing the removal must give back the edited element at its old index with all its
        // fields, which the comparison of the whole level checks.
        ASSERT_TRUE(doc.Delete(*added));
        EXPECT_EQ(CountOf(doc, c.kind), before);
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.Level(), afterEdit);
        // Back through the edit and the add to where the row started.
        ASSERT_TRUE(doc.Undo());
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.Level(), start);
    }
}

TEST(EditorDocument, ASecondOfAKindHeldOnceAndUnknownVariantsAreRefused) {
    EditorDocument doc = Minimal();
    ASSERT_TRUE(doc.Add(ElementKind::Seed, {1, -2}).has_value());
    // Read after the one add that succeeds, so any later change to it would come from a refused
    // add.
    const int revision = doc.Revision();
    EXPECT_FALSE(doc.Add(ElementKind::Seed, {2, -2}).has_value());
    EXPECT_FALSE(doc.Add(ElementKind::Soil, {0, 0}).has_value());
    EXPECT_FALSE(doc.Add(ElementKind::Pool, {0, -3}, "Lava").has_value());
    EXPECT_FALSE(doc.Add(ElementKind::IntroCard, {0, 0}, "../../etc").has_value());
    // Nothing refused becomes an undo step.
    EXPECT_EQ(doc.Revision(), revision);
    // A single undo takes back the first seed and leaves nothing to undo, so the four refused adds
    // left no step behind.
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.CanUndo());
}

TEST(EditorDocument, SavedTextKeepsFieldsAndOrderItDoesNotEdit) {
    // The text mixes what the editor changes with what it must only carry along: a note at the top
    // level, a note inside a pool, a third coordinate on the root's start point and a curve with a
    // wrap mode.
    const char* text = R"({
  "version": 1,
  "name": "Kept",
  "designerNote": {"by": "someone", "todo": [1, 2]},
  "soil": { "origin": [-4.5, -11], "blockSize": 0.5, "columns": 18, "rows": 22, "simplifyEpsilonPercent": 2 },
  "pot": { "position": [0, 0] },
  "tree": { "fruit": [{ "offset": [0, 2.4] }] },
  "roots": [{ "startPoint": [0, -0.5, 0.25], "segmentTemplates": ["RootSegmentB"],
              "thickness": { "keys": [[0, 0.3], [2, 1.2]], "wrap": "PingPong" } }],
  "pools": [
    { "kind": "Water", "note": "keep me", "ellipse": { "center": [0, -4], "radii": [1, 0.5], "rotation": 10 } },
    { "kind": "FinishWater", "outline": [[-1, -9], [1, -9], [1, -8], [-1, -8]] }
  ],
  "camera": { "cameras": [{ "code": "Main", "position": [0, -3, -10] }], "shakeRestGain": 0.25 }
})";
    auto opened = EditorDocument::FromText(text);
    ASSERT_TRUE(opened.document) << opened.error;
    EditorDocument& doc = *opened.document;
    // This pool is given by an outline and has no centre, so the move has to shift all four
    // corners: (-1, -9) becomes (-0.5, -9.5).
    ASSERT_TRUE(doc.Move({ElementKind::Pool, 1}, {0.5f, -0.5f}));
    ASSERT_TRUE(doc.Move({ElementKind::Root, 0}, {0.25f, 0}));
    // The saved text is parsed again before it is compared, so spacing and line breaks may differ
    // from the original.
    const Json saved = Json::parse(doc.ToText());

    Json expected = Json::parse(text);
    // The expected level is the original text with just the two moved values replaced, so any
    // other difference fails.
    expected["pools"][1]["outline"] = Json::parse("[[-0.5, -9.5], [1.5, -9.5], [1.5, -8.5], [-0.5, -8.5]]");
    expected["roots"][0]["startPoint"] = Json::parse("[0.25, -0.5, 0.25]");  // the drawing plane stays
    EXPECT_EQ(saved, expected);
    // The file's order, not the alphabet's.
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // Sorted keys would put camera first; in the file it comes last.
    EXPECT_EQ(keys[2], "designerNote");
    EXPECT_EQ(keys.back(), "camera");
}

TEST(EditorDocument, OpeningRefusesWhatIsNotALevelObject) {
    // Forty arrays inside one another, closed properly, so that the depth is the only thing wrong
    // with the text.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Each text must fail for its own reason, told by a piece of the message. The last one is a
    // single byte over the size limit and consists of spaces, which is not valid JSON either, so
    // the message shows that the length is checked before the parsing.
    const struct {
        std::string text;
        const char* fragment;
    } cases[] = {
        {"{ \"version\": 1, ", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"pot": {"position": [0, 0]}, "pot": {"position": [1, 0]}})", "duplicate key"},
        {"{\"a\": " + deep + "}", "too deeply"},
        {std::string(Orvane::Maplewick::Levels::LevelLoader::MaxFileBytes + 1, ' '), "bytes long"},
    };
    for (const auto& c : cases) {
        const auto opened = EditorDocument::FromText(c.text);
        EXPECT_FALSE(opened.document);
        EXPECT_NE(opened.error.find(c.fragment), std::string::npos) << opened.error;
    }
}

TEST(EditorDocument, GridSnapsAddedAndMovedPositions) {
    EditorDocument doc = Minimal();
    doc.SetGrid(0.5f);
    // Both coordinates go to the nearest multiple of 0.5: 0.26 is just past the middle and becomes
    // 0.5, and -3.9 becomes -4.
    const auto worm = doc.Add(ElementKind::Worm, {0.26f, -3.9f});
    ASSERT_TRUE(worm);
    EXPECT_EQ(doc.Level()["worms"][0]["position"], Json::parse("[0.5, -4]"));
    // A small nudge stays on the grid point; a larger one lands on the next.
    EXPECT_FALSE(doc.Move(*worm, {0.1f, 0.0f}));
    // The sum is snapped, not the step: 0.5 + 0.4 = 0.9 goes to 1 and -4 - 0.3 = -4.3 goes to
    // -4.5. The nudge before it gave 0.6, which snaps back to 0.5, and a move that changes nothing
    // returns false.
    ASSERT_TRUE(doc.Move(*worm, {0.4f, -0.3f}));
    EXPECT_EQ(doc.Level()["worms"][0]["position"], Json::parse("[1, -4.5]"));
    // A pool off the grid moves its centre onto it, the outline with it.
    doc.SetGrid(0.0f);
    // A grid of 0 turns snapping off, which is how the pool gets to 0.13.
    ASSERT_TRUE(doc.Move({ElementKind::Pool, 0}, {0.13f, 0.0f}));
    EXPECT_EQ(doc.Level()["pools"][0]["ellipse"]["center"], Json::parse("[0.13, -4]"));
    doc.SetGrid(0.25f);
    // Even a move by nothing snaps: 0.13 goes to 0.25, which is a change, so the move returns
    // true.
    ASSERT_TRUE(doc.Move({ElementKind::Pool, 0}, {0.0f, 0.0f}));
    EXPECT_EQ(doc.Level()["pools"][0]["ellipse"]["center"], Json::parse("[0.25, -4]"));
}

TEST(EditorDocument, ADragIsOneUndoStep) {
    EditorDocument doc = Minimal();
    const Json start = doc.Level();
    // Edits between BeginGroup() and EndGroup() are undone together, as the many small moves of
    // one drag should be.
    doc.BeginGroup();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(doc.Move({ElementKind::Pool, 1}, {0.1f, -0.1f}));
    doc.EndGroup();
    // Ten steps of (0.1, -0.1) add up to (1, -1). The comparison is exact, so it leaves no room
    // for rounding drift from adding 0.1 ten times.
    EXPECT_EQ(doc.Level()["pools"][1]["ellipse"]["center"], Json::parse("[3, -7]"));
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Level(), start);
    EXPECT_FALSE(doc.CanUndo());
    // A new edit after an undo drops what could have been redone.
    ASSERT_TRUE(doc.Redo());
    // The redo followed by another undo leaves the drag waiting to be redone, which the rotation
    // then has to discard.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Rotate({ElementKind::Pool, 0}, 15));
    EXPECT_FALSE(doc.CanRedo());
}

TEST(EditorDocument, SoilResizeKeepsItsTopAndAFloorAtItsBottom) {
    EditorDocument doc = Minimal();
    // Placed exactly on the bottom edge of the soil, at -11; that is what ties the floor to the
    // resize below.
    ASSERT_TRUE(doc.Add(ElementKind::CameraFloor, {0, -11}));
    ASSERT_TRUE(doc.Resize({ElementKind::Soil, 0}, {1.0f, 2.0f}));
    const Json& soil = doc.Level()["soil"];
    EXPECT_EQ(soil["rows"], 44);
    // The rows double from 22 to 44 at the same block size, and with the top kept at 0 all of the
    // growth goes downwards, from -11 to -22.
    EXPECT_EQ(soil["origin"], Json::parse("[-4.5, -22]"));
    EXPECT_EQ(doc.Level()["camera"]["follower"]["minMarkerY"], -22);
}

TEST(EditorDocument, DeletingARootKeepsOldRootsOnTheirOwnRoot) {
    EditorDocument doc = Minimal();
    ASSERT_TRUE(doc.Add(ElementKind::Root, {1, -1}));
    const auto fake = doc.Add(ElementKind::FakeRoot, {1, -1});
    ASSERT_TRUE(fake);
    // The old root is tied to the added root by its index in the list, 1.
    ASSERT_TRUE(doc.SetField(*fake, "root", 1));
    // Removing root 0 moves the added root from index 1 to 0, so the stored index must drop with
    // it or it would name a root that is no longer there.
    ASSERT_TRUE(doc.Delete({ElementKind::Root, 0}));
    EXPECT_EQ(doc.Level()["fakeRoots"][0]["root"], 0);
    // Confirms that the root now at index 0 is the added one, so the old root still belongs to the
    // same root as before.
    EXPECT_EQ(doc.Level()["roots"][0]["startPoint"], Json::parse("[1, -1]"));
}

TEST(ElementRef, FieldPathsNameTheirElement) {
    // A path into a list needs a whole index: "pools" and "pools[x]" name no element, and
    // "poolsExtra" must not match on its first letters. A fruit's index gives the fruit, while
    // "tree.fruit" without one falls back to the tree.
    const struct {
        const char* path;
        std::optional<ElementRef> element;
    } cases[] = {
        {"pools[2].ellipse.radii[0]", ElementRef{ElementKind::Pool, 2}},
        {"roots[0].waterCountThreshold", ElementRef{ElementKind::Root, 0}},
        {"tree.fruit[1].offset", ElementRef{ElementKind::Fruit, 1}},
        {"tree.kind", ElementRef{ElementKind::Tree, 0}},
        {"tree.fruit", ElementRef{ElementKind::Tree, 0}},
        {"camera.follower.minOffset", ElementRef{ElementKind::CameraFloor, 0}},
        {"camera.follower.maxHeight", ElementRef{ElementKind::CameraCeiling, 0}},
        {"seed.position", ElementRef{ElementKind::Seed, 0}},
        {"soil", ElementRef{ElementKind::Soil, 0}},
        {"plantTraps[12]", ElementRef{ElementKind::PlantTrap, 12}},
        {"pools", std::nullopt},
        {"poolsExtra", std::nullopt},
        {"pools[x]", std::nullopt},
        {"(document)", std::nullopt},
        {"camera.cameras[1].position", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementRef::ForPath(c.path), c.element) << c.path;
        // Only a path that names a whole element can come back unchanged from Path(), which here
        // means "soil" and "plantTraps[12]". A path with a dot goes on to a field inside the
        // element, and that part is lost in the reference.
        if (c.element && c.element->kind != ElementKind::Tree && std::string(c.path).find('.') == std::string::npos) {
            EXPECT_EQ(c.element->Path(), c.path);
        }
    }
}

}  // namespace
