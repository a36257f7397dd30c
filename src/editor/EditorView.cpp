/*
 * Runs the editor: turns pointer presses and tool buttons into edits of one `EditorDocument`, and
 * keeps the drawing, verdict, panel and labels in step with it. Edits don't refresh everything
 * themselves; `Update` compares the document's revision with the last one judged and drawn, and
 * calls `Rejudge` or `Redraw` when they differ. `Configure` must come first, then optionally
 * `SetView`, then `Start`. On destruction the document and camera go into `EditorScene::Next()`,
 * so the next build can carry on from there.
 */
#include "editor/EditorView.h"

#include "core/Texts.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorScene.h"
#include "input/PrimaryPointer.h"
#include "levels/HintLine.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/InputState.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/UIEventSystem.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Orvane::Maplewick::Editor {

namespace {

using CoreFramework::Texts;

constexpr float kMinDistance = 4.0f;
constexpr float kMaxDistance = 120.0f;
constexpr float kGridStep = 0.25f;
constexpr size_t kPanelFieldChars = 420;
constexpr float kWideCanvas = 900.0f;  // wider canvases put the panel at the side
constexpr float kSidePanelWidth = 420.0f;

// Breaks a line at spaces so that no line is much longer than `width` letters.
std::string Wrap(const std::string& text, size_t width) {
    std::string out;
    size_t lineStart = 0;
    size_t lastSpace = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == ' ') lastSpace = out.size() - 1;
        // For a width of 5, "one two three" passes the limit at "one tw", so the space at 3
        // becomes a break and counting restarts at 4; the result is "one", "two", "three". A word
        // longer than the width stays whole, as there is no space to break at. Lengths are in
        // bytes, so accented text breaks a little early.
        if (out.size() - lineStart > width && lastSpace != std::string::npos && lastSpace > lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

// `most` counts bytes before the dots, so a shortened text can be three bytes longer than it.
std::string Shorten(std::string text, size_t most) {
    if (text.size() <= most) return text;
    text.resize(most);
    // Never cut a letter of several bytes in two.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop above removed the trailing continuation bytes (10xxxxxx); this removes the lead
    // byte they belonged to. A last letter of several bytes is therefore dropped even if it was
    // complete, while plain ASCII stays.
    if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80)) text.pop_back();
    return text + "...";
}

}  // namespace

void EditorView::Configure(EditorDocument document, Setup setup) {
    _document = std::move(document);
    // The document as handed over counts as saved; `OnDestroy` compares against this revision.
    _savedRevision = _document.Revision();
    _setup = std::move(setup);
    _judged = -1;
    _selected.reset();
}

// `view.z` is the distance from the level's plane, not a world z. The position is kept for
// `Start`, which moves the camera.
void EditorView::SetView(glm::vec3 view) {
    _distance = std::clamp(view.z, kMinDistance, kMaxDistance);
    _viewSet = glm::vec2{view.x, view.y};
}

void EditorView::OnDestroy() {
    if (_document.Revision() != _savedRevision) {
        // Closing never loses work: what was not saved is kept beside the level.
        const std::filesystem::path keep = KeepPath();
        std::error_code ec;
        // The error code is ignored here, because a folder that could not be made shows up as a
        // failed write next.
        if (keep.has_parent_path()) std::filesystem::create_directories(keep.parent_path(), ec);
        if (WriteFile(keep))
            Engine::Log::Warning(
                fmt::format("The editor closed with edits not saved; they are kept in {}", keep.string()));
        else
            Engine::Log::Warning(
                fmt::format("The editor closed with edits not saved, and {} cannot be written", keep.string()));
    }
    // Replaces what editing can change. The two folders and the note in the opening are left as
    // they are; the note belongs to whoever opens the editor next.
    auto& next = EditorScene::Next();
    next.document = _document;
    next.savePath = _setup.savePath;
    next.label = _setup.label;
    if (_setup.camera) {
        const Engine::Vec3 p = _setup.camera->GetGameObject().GetTransform().Position();
        next.view = glm::vec3{p.x, p.y, _distance};
    }
}

void EditorView::Play(bool watch) {
    if (!Save()) return;
    // `Save` has just judged the document again, so this verdict is about the very text on disk. A
    // level the checker refuses is still saved, but not started.
    if (!_verdict.Playable()) {
        Status(Texts::Get("editor.status.cannotPlay"));
        return;
    }
    if (playAction) playAction(_setup.savePath, watch);
}

void EditorView::Start() {
    // The first view: the top of the soil, as the level starts.
    if (_setup.camera) {
        // A level without a pot opens around the origin, with the camera at y = -5.5.
        const glm::vec2 pot = _document.AnchorOf({ElementKind::Pot, 0}).value_or(glm::vec2{0.0f, 0.0f});
        // Below the panel on a tall screen, the soil's top a little under it.
        const glm::vec2 at = _viewSet.value_or(glm::vec2{pot.x, pot.y - 5.5f});
        // The camera sits at z = -distance and the level lies at z = 0; the conversions below and
        // `Zoom` count on this.
        _setup.camera->GetGameObject().GetTransform().SetPosition({at.x, at.y, -_distance});
    }
    Rejudge();
}

glm::vec2 EditorView::ScreenToWorld(glm::vec2 screen) const {
    if (!_setup.camera) return screen;
    // The third coordinate is the depth from the camera. Passing the distance puts the point on
    // the level's plane, so it must match the camera's z.
    const Engine::Vec3 p = _setup.camera->ScreenToWorldPoint({screen.x, screen.y, _distance});
    return {p.x, p.y};
}

glm::vec2 EditorView::WorldToScreen(glm::vec2 world) const {
    if (!_setup.camera) return world;
    const Engine::Vec3 p = _setup.camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {p.x, p.y};
}

float EditorView::PickReach() const {
    // About a fingertip on the screen, whatever the zoom.
    return 0.45f * _distance / 14.0f;
}

// Just arms the tool; the element is added by the next press on the level, in `HandlePointer`. The
// tool stays armed, so several can be placed in a row.
void EditorView::ChooseAdd(ElementKind kind, std::string variant) {
    _tool = EditorTool::Add;
    _addKind = kind;
    _addVariant = std::move(variant);
    Status(Texts::Format("editor.status.add", {{"kind", std::string(ElementKindName(kind))}}));
}

void EditorView::ChooseMove() {
    _tool = EditorTool::Move;
    Status(Texts::Get("editor.status.move"));
}

void EditorView::ChooseDelete() {
    _tool = EditorTool::Delete;
    Status(Texts::Get("editor.status.delete"));
}

void EditorView::Undo() {
    // No redraw is needed here: `Update` notices the new revision, and `Rejudge` drops the
    // selection if its element is gone.
    if (!_document.Undo()) Status(Texts::Get("editor.status.nothing"));
}

void EditorView::Redo() {
    if (!_document.Redo()) Status(Texts::Get("editor.status.nothing"));
}

void EditorView::Zoom(float factor) {
    // Written as a negation so that NaN is turned away as well as zero and negative factors.
    if (!(factor > 0.0f)) return;
    // A factor above 1 moves closer: from 14, a factor of 1.25 gives 11.2.
    _distance = std::clamp(_distance / factor, kMinDistance, kMaxDistance);
    if (_setup.camera) {
        auto& t = _setup.camera->GetGameObject().GetTransform();
        const Engine::Vec3 p = t.Position();
        t.SetPosition({p.x, p.y, -_distance});
    }
}

void EditorView::ResizeSelected(float factor) {
    if (!_selected || !_document.Resize(*_selected, {factor, factor})) Status(Texts::Get("editor.status.cannot"));
}

void EditorView::RotateSelected(float degrees) {
    if (!_selected || !_document.Rotate(*_selected, degrees)) Status(Texts::Get("editor.status.cannot"));
}

void EditorView::DeleteSelected() {
    if (!_selected || !_document.Delete(*_selected)) {
        Status(Texts::Get("editor.status.cannot"));
        return;
    }
    // An index may now mean the next element in the list, so the selection is cleared rather than
    // kept.
    Select(std::nullopt);
}

void EditorView::ToggleGrid() {
    _document.SetGrid(_document.Grid() > 0.0f ? 0.0f : kGridStep);
    Status(Texts::Get(_document.Grid() > 0.0f ? "editor.status.gridOn" : "editor.status.gridOff"));
}

bool EditorView::Save() {
    if (_setup.savePath.empty()) {
        // A new level gets the first free name in the player's levels folder.
        std::error_code ec;
        std::filesystem::create_directories(_setup.userLevels, ec);
        // Names are tried from MyLevel1.json upwards, so a gap left by a deleted level is filled
        // first. The path is then remembered, and later saves write to the same file.
        for (int n = 1; n < 10000; ++n) {
            const auto candidate = _setup.userLevels / fmt::format("MyLevel{}.json", n);
            if (!std::filesystem::exists(candidate, ec)) {
                _setup.savePath = candidate;
                break;
            }
        }
    }
    if (!WriteFile(_setup.savePath)) {
        Status(Texts::Format("editor.status.notSaved", {{"path", _setup.savePath.string()}}));
        Engine::Log::Warning(fmt::format("The level was not saved to {}", _setup.savePath.string()));
        return false;
    }
    // Moved on only after a successful write; after a failed one `OnDestroy` still sees unsaved
    // edits and keeps a copy.
    _savedRevision = _document.Revision();
    // Judged before the status is written, since the message and the log depend on the verdict,
    // which may lag behind during a drag.
    Rejudge();
    const std::string key = _verdict.Playable() ? "editor.status.saved" : "editor.status.savedRefused";
    Status(Texts::Format(key, {{"path", _setup.savePath.string()}}));
    Engine::Log::Info(fmt::format("Level saved to {} ({})", _setup.savePath.string(),
                                  _verdict.Playable() ? "playable" : "the checker refuses it"));
    return true;
}

bool EditorView::WriteFile(const std::filesystem::path& path) {
    // Written beside and renamed over, so a failed write never leaves half a level.
    const std::filesystem::path temp = path.string() + ".tmp";
    bool written = false;
    {
        // The inner block closes the stream before the rename; Windows does not rename a file that
        // is still open this way.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << _document.ToText();
        // Flushing first makes a late error, such as a full disk, show in the stream's state.
        written = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, path, ec);
    // A failed write or rename removes the temporary file and leaves the earlier level as it was.
    if (!written || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::filesystem::path EditorView::KeepPath() const {
    // "Cave.json" is kept as "Cave.json.unsaved" beside it, so the saved level itself is not
    // overwritten.
    if (!_setup.savePath.empty()) return _setup.savePath.string() + ".unsaved";
    return _setup.userLevels / "NewLevel.json.unsaved";
}

void EditorView::Status(const std::string& text) {
    if (_setup.statusText) _setup.statusText->SetText(text);
}

void EditorView::Select(std::optional<ElementRef> element) {
    _selected = element;
    RefreshPanel();
    Redraw();
}

// Brings everything that depends on the document up to date in one go: verdict, selection,
// drawing, panel and route. Recording the revision is what stops `Update` from judging again on
// the next frame.
void EditorView::Rejudge() {
    _verdict = LevelJudge::Judge(_document, _setup.label, _setup.contentDir);
    _judged = _document.Revision();
    _judgedAt = Engine::GameTime::UnscaledTime();
    // An undo or a deletion may have removed the selected element. This comes before the redraw
    // and the panel, which both use the selection.
    if (_selected && !_document.Has(*_selected)) _selected.reset();
    std::string paths;
    for (const auto& m : _verdict.messages)
        if (!m.warning) paths += (paths.empty() ? "" : ", ") + m.path;
    Engine::Log::Debug(fmt::format("Editor: revision {} judged in {:.1f} ms: {} problems ({}); {}", _judged,
                                   _verdict.judgeMilliseconds, _verdict.Problems(), paths, _verdict.RouteLine()));
    Redraw();
    RefreshPanel();
    if (_setup.route) {
        if (_verdict.route.found) {
            std::vector<glm::vec2> stops;
            // Both lists are walked to the shorter length. A waypoint with a pool index of 0 or
            // more becomes a stop; negative ones are just points of the line.
            for (size_t i = 0; i < _verdict.route.waypoints.size() && i < _verdict.route.waypointPools.size(); ++i)
                if (_verdict.route.waypointPools[i] >= 0) stops.push_back(_verdict.route.waypoints[i]);
            _setup.route->Show(_verdict.route.waypoints, stops);
        } else {
            // Empty lists clear the line of an earlier verdict, which would otherwise remain on a
            // level that no longer has a route.
            _setup.route->Show({}, {});
        }
    }
}

void EditorView::Redraw() {
    // Noted so that `Update` can redraw during a drag without judging, and skip frames in which
    // nothing changed.
    _drawn = _document.Revision();
    if (_setup.drawing) EditorDrawing::Build(*_setup.drawing, _document, _selected);
}

void EditorView::RefreshPanel() {
    if (!_setup.panelText) return;
    std::string text;
    // A name that is absent or not a string is treated as empty, and the title falls back to the
    // label. Half-edited levels reach this code, so the type is checked before reading.
    const std::string name = _document.Level().contains("name") && _document.Level()["name"].is_string()
                                 ? _document.Level()["name"].get<std::string>()
                                 : std::string();
    text += name.empty() ? _setup.label : name;
    text += "\n";
    if (_selected) {
        text += fmt::format("{} {}\n", ElementKindName(_selected->kind), _selected->Path());
        if (const auto* fields = _document.FieldsOf(*_selected))
            text += Shorten(fields->dump(), kPanelFieldChars) + "\n";
    } else {
        text += Texts::Get("editor.panel.nothingSelected") + "\n";
    }
    text += "\n";
    if (_verdict.Playable())
        text += Texts::Get("editor.panel.playable") + "\n";
    else
        text += Texts::Format("editor.panel.problems", {{"count", std::to_string(_verdict.Problems())}}) + "\n";
    // Messages that name no element on the level are listed here; the others stand beside it.
    int listed = 0;
    for (const auto& m : _verdict.messages) {
        // An element without an anchor has no place on the level, so its messages go into the list
        // too, which ends after four entries.
        if (m.element && _document.AnchorOf(*m.element)) continue;
        if (++listed > 4) break;
        text += Shorten(fmt::format("- {}: {}", m.path, m.text), 200) + "\n";
    }
    text += _verdict.RouteLine() + "\n";
    _setup.panelText->SetText(text);
}

// Runs each frame, because the labels must follow the camera and dragged elements even while the
// verdict stays the same.
void EditorView::PlaceMessages() {
    auto* canvas = _setup.canvas ? _setup.canvas->GetComponent<Engine::Canvas>() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    size_t used = 0;
    // One label per element: its first message (the panel counts them all).
    std::vector<ElementRef> placed;
    for (const auto& m : _verdict.messages) {
        if (used >= _setup.messageLabels.size()) break;
        if (!m.element) continue;
        if (std::find(placed.begin(), placed.end(), *m.element) != placed.end()) continue;
        const auto anchor = _document.AnchorOf(*m.element);
        if (!anchor) continue;
        placed.push_back(*m.element);
        Engine::Text* label = _setup.messageLabels[used++];
        label->GetGameObject().SetActive(true);
        label->SetText(Wrap(Shorten(fmt::format("{}: {}", m.path, m.text), 150), 34));
        label->color = m.warning ? Engine::Color::FromHex(0x8A6100) : Engine::Color::FromHex(0xC0392B);
        // Screen pixels become canvas units: with a scale of 2, pixel 800 is canvas position 400.
        const glm::vec2 at = WorldToScreen(*anchor) / scale;
        if (auto* rect = label->GetGameObject().GetComponent<Engine::RectTransform>()) {
            // Beside the element, on whichever side has room on the screen.
            const float width = rect->sizeDelta.x;
            // The panel takes the right side of a wide screen.
            float canvasWidth = canvas ? canvas->CanvasSize().x : 540.0f;
            // On a canvas 1280 wide, the room ends at 1280 - 440 = 840.
            if (canvasWidth > kWideCanvas) canvasWidth -= kSidePanelWidth + 20.0f;
            // With a label 300 wide on a canvas of 540, an element at x = 250 would need 564, so
            // the label goes to the left with its right edge at 236.
            const bool left = at.x + 14.0f + width > canvasWidth;
            rect->pivot = {left ? 1.0f : 0.0f, 0.5f};
            rect->SetAnchoredPosition({left ? at.x - 14.0f : at.x + 14.0f, at.y});
        }
    }
    // Labels used in an earlier frame but not in this one must be hidden, or old messages would
    // stay on the level.
    for (size_t i = used; i < _setup.messageLabels.size(); ++i)
        _setup.messageLabels[i]->GetGameObject().SetActive(false);
}

// Handles one press from start to end. The start picks the element and the tool's action, later
// frames drag, pan or time a long press, and the release closes the drag's group. `_overUi` blocks
// the rest of a press that began on a button or has already done its work.
void EditorView::HandlePointer() {
    const auto pointer = Input::PrimaryPointer::Current();
    const glm::vec2 screen{pointer.position.x, pointer.position.y};
    // The right button deletes what it is on, as a long press does.
    if (Engine::InputState::GetMouseButtonDown(1) &&
        Engine::UIEventSystem::RaycastAll(Engine::InputState::MousePosition()).empty()) {
        const glm::vec2 at =
            ScreenToWorld({Engine::InputState::MousePosition().x, Engine::InputState::MousePosition().y});
        if (const auto element = _document.ElementAt(at, PickReach()); element && _document.Delete(*element)) {
            Select(std::nullopt);
            Status(Texts::Get("editor.status.deleted"));
        }
    }
    if (pointer.pressed) {
        _pressing = true;
        _overUi = !Engine::UIEventSystem::RaycastAll(pointer.position).empty();
        _moved = false;
        _longPressDone = false;
        _pressSeconds = 0.0f;
        _pressScreen = _lastScreen = screen;
        _pressWorld = ScreenToWorld(screen);
        // Forgets the previous press, so that an old drag can't carry over into this one.
        _dragged.reset();
        _dragAnchor.reset();
        if (_overUi) return;
        const auto element = _document.ElementAt(_pressWorld, PickReach());
        switch (_tool) {
            case EditorTool::Add:
                if (const auto added = _document.Add(_addKind, _pressWorld, _addVariant)) {
                    Select(added);
                    Status(Texts::Format("editor.status.added", {{"kind", std::string(ElementKindName(_addKind))}}));
                } else {
                    Status(Texts::Get("editor.status.cannot"));
                }
                _overUi = true;  // the rest of this press does nothing more
                return;
            case EditorTool::Delete:
                if (element && _document.Delete(*element)) {
                    Select(std::nullopt);
                    Status(Texts::Get("editor.status.deleted"));
                }
                _overUi = true;
                return;
            case EditorTool::Move:
                // The soil is picked to select it, but a drag on it pans: it is where everything lies.
                if (element) Select(element);
                if (element && element->kind != ElementKind::Soil) {
                    _dragged = element;
                    // The anchor at the moment of the press; later frames measure the whole drag
                    // from it.
                    _dragAnchor = _document.AnchorOf(*element);
                    // Opens a group that gathers the many small moves of a drag. Each way out of
                    // the drag, by long press or by release, has to close it.
                    _document.BeginGroup();
                }
                return;
        }
    }
    if (!_pressing) return;
    if (pointer.held && !_overUi) {
        _pressSeconds += Engine::GameTime::UnscaledDeltaTime();
        // Stays set for the rest of the press, so going back to the starting point doesn't turn a
        // drag into a long press.
        if (glm::distance(screen, _pressScreen) > kDragSlopPixels) _moved = true;
        // Needs a dragged element, so holding still on the soil or on empty ground deletes
        // nothing.
        if (!_moved && !_longPressDone && _pressSeconds >= kLongPressSeconds && _dragged) {
            // A long press stands in for the right button.
            _longPressDone = true;
            // Closed before the deletion, which therefore stands outside the drag's group.
            _document.EndGroup();
            if (_document.Delete(*_dragged)) {
                Select(std::nullopt);
                Status(Texts::Get("editor.status.deleted"));
            }
            // Also keeps the release below from closing the group a second time.
            _dragged.reset();
        }
        if (_moved && _dragged && _dragAnchor) {
            // Worked out from the start of the drag, not from the last frame, so rounding doesn't
            // add up. With the anchor at 2.0 and the pointer 0.6 further, the target is 2.6; if
            // the element stands at 2.5 now, `Move` gets 0.1.
            const glm::vec2 target = *_dragAnchor + (ScreenToWorld(screen) - _pressWorld);
            if (const auto now = _document.AnchorOf(*_dragged)) _document.Move(*_dragged, target - *now);
        } else if (_moved && !_dragged && !_longPressDone && _setup.camera) {
            // Both points are converted with the camera where it is now, and the camera then moves
            // the opposite way, so the ground stays under the finger.
            const glm::vec2 delta = ScreenToWorld(screen) - ScreenToWorld(_lastScreen);
            _setup.camera->GetGameObject().GetTransform().Translate({-delta.x, -delta.y, 0.0f});
        }
        _lastScreen = screen;
    }
    // Comes after the drag step. A pointer that is no longer held ends the press too, even if no
    // release was reported, so a group is not left open.
    if (pointer.released || !pointer.held) {
        if (_dragged) _document.EndGroup();
        _pressing = false;
        _dragged.reset();
    }
}

void EditorView::Update() {
    HandlePointer();
    if (_document.Revision() != _judged) {
        // A drag moves the element every frame; the deepest levels take tens of milliseconds to
        // judge, so while the finger moves the verdict follows a few times a second (the
        // drawing every frame), and once more when it lets go.
        const double now = Engine::GameTime::UnscaledTime();
        // Letting go resets `_dragged`, so the next check judges the final position without
        // waiting for the interval.
        if (!_dragged || now - _judgedAt >= kDragJudgeSeconds) {
            Rejudge();
        } else if (_drawn != _document.Revision()) {
            Redraw();
        }
    }
    // After judging, so that the labels show this frame's verdict and positions.
    PlaceMessages();
    // A wide screen keeps the panel at the side; a tall one puts it on top, the tools below.
    if (_setup.panel && _setup.canvas) {
        auto* canvas = _setup.canvas->GetComponent<Engine::Canvas>();
        auto* rect = _setup.panel->GetComponent<Engine::RectTransform>();
        if (canvas && rect) {
            const Engine::Vec2 size = canvas->CanvasSize();
            // Worked out anew each frame, so a resized window is followed. A canvas of 1280 by 720
            // gives a side panel of 420 by 700; one of 540 by 960 gives a top panel of 524 by 190.
            const bool wide = size.x > kWideCanvas;
            const Engine::Vec2 anchor = wide ? Engine::Vec2{1.0f, 1.0f} : Engine::Vec2{0.5f, 1.0f};
            rect->SetAnchors(anchor, anchor);
            // Pivot and anchor are the same point, so the offsets below are plain margins from the
            // screen's edge.
            rect->pivot = anchor;
            rect->sizeDelta =
                wide ? Engine::Vec2{kSidePanelWidth, size.y - 20.0f} : Engine::Vec2{size.x - 16.0f, 190.0f};
            rect->SetAnchoredPosition(wide ? Engine::Vec2{-10.0f, -10.0f} : Engine::Vec2{0.0f, -8.0f});
        }
    }
}

}  // namespace Orvane::Maplewick::Editor
