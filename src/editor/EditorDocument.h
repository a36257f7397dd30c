#pragma once

// The level being edited, held as the level file's own JSON so that saving keeps every field
// the editor does not touch (and the order they were written in). Every edit is one undo step;
// a drag that moves an element many times a second is grouped into one step.
//
// The document may hold a level the loader refuses (a missing pot, a pool outside the soil):
// judging it is the LevelJudge's part, and the editor shows what is wrong instead of refusing
// to edit.

#include "editor/EditorElement.h"
#include "levels/LevelDefinition.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Editor {

struct DocumentOpenResult;

class EditorDocument {
public:
    using Json = nlohmann::ordered_json;

    // The smallest start: the pot, the tree with one fruit and the cameras, without soil, roots
    // or pools (the checker says what is missing).
    static EditorDocument Empty();

    // A level file's text. Outside input: its size and nesting are bounded before it is
    // parsed, a key written twice is refused (the parser would keep only one of them silently)
    // and it must be a JSON object. Fields the loader refuses are kept for the checker to name.
    static DocumentOpenResult FromText(std::string_view text);

    explicit EditorDocument(Json level);

    const Json& Level() const { return _level; }
    // The level file's text as saved.
    std::string ToText() const;
    // Goes up with every change, undo and redo (a view re-judges when it moves).
    int Revision() const { return _revision; }

    // Positions added and moved are snapped to this grid (0: off).
    void SetGrid(float step) { _grid = step > 0.0f ? step : 0.0f; }
    float Grid() const { return _grid; }
    glm::vec2 Snap(glm::vec2 point) const;

    // Every element the level holds, in the order of AllElementKinds.
    std::vector<ElementRef> Elements() const;
    bool Has(ElementRef element) const;
    // Where the element sits in the world (its centre, start point or height); nothing for
    // elements without a place (flags, intro cards) and for ones the file gives no valid place.
    std::optional<glm::vec2> AnchorOf(ElementRef element) const;
    // The area of a pool or rock as the file describes it, read leniently (a shape the loader
    // would refuse is still drawn and picked); nothing for other kinds or no readable shape.
    std::optional<Levels::Shape> ShapeOf(ElementRef element) const;
    // The topmost element under a world point: shapes by their area, the others within `reach`
    // of their anchor (the soil last, by its rectangle). Nothing over empty ground.
    std::optional<ElementRef> ElementAt(glm::vec2 point, float reach) const;
    // The element's fields as the file holds them (the follower's for the camera's floor and
    // ceiling); null when absent.
    const Json* FieldsOf(ElementRef element) const;

    // Adds an element of `kind` at `at` (snapped). `variant` picks the pool's kind ("Water",
    // "Poison", "FinishWater") and the intro card's ("Seed", ...). Nothing when the level holds
    // the one it may already (a second seed) or the variant is unknown.
    std::optional<ElementRef> Add(ElementKind kind, glm::vec2 at, std::string_view variant = {});
    // Moves by `delta`, snapping the element's anchor to the grid.
    bool Move(ElementRef element, glm::vec2 delta);
    // Scales the element's size about its centre (x and y apart where the shape allows).
    bool Resize(ElementRef element, glm::vec2 factor);
    bool Rotate(ElementRef element, float degrees);
    bool Delete(ElementRef element);
    // Sets one field of the element's object (a null value removes it, leaving the default).
    bool SetField(ElementRef element, std::string_view key, const Json& value);

    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    bool Undo();
    bool Redo();
    // Changes between these two calls are one undo step (a drag).
    void BeginGroup();
    void EndGroup();

    static constexpr std::size_t MaxUndo = 500;

private:
    template <class Edit>
    bool Change(Edit&& edit);
    Json* MutableFields(Json& level, ElementRef element) const;

    Json _level;
    std::vector<Json> _undo;
    std::vector<Json> _redo;
    float _grid = 0.0f;
    int _revision = 0;
    bool _grouping = false;
    bool _groupSaved = false;
};

struct DocumentOpenResult {
    std::optional<EditorDocument> document;
    std::string error;  // "(document): what is wrong (expected ...)" when it cannot be opened
};

}  // namespace Orvane::Maplewick::Editor
