#pragma once

// The editor's screen: the level drawn as the game draws it, the tools along the bottom, the
// panel with the selected element's fields and the verdict, the checker's messages beside the
// elements they name and the solver's route over the level. It re-judges the level after every
// change. Mouse and touch work alike: a press on an element selects and drags it, a press on
// empty ground pans, a long press (or the right button) deletes what it is on.

#include "editor/EditorDocument.h"
#include "core/StaticRegistry.h"
#include "editor/LevelJudge.h"
#include "platform/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Text;
}  // namespace Engine

namespace Orvane::Maplewick::Levels {
class HintLine;
}

namespace Orvane::Maplewick::Editor {

enum class EditorTool { Move, Add, Delete };

class EditorView : public Engine::Component {
public:
    struct Setup {
        std::string label;                 // the level's name in messages
        std::filesystem::path savePath;    // where "Save" writes; empty: no file yet
        std::filesystem::path userLevels;  // the folder a new level is saved into
        std::filesystem::path contentDir;  // pictures the level names
        Engine::Camera* camera = nullptr;
        Engine::GameObject* drawing = nullptr;  // the level's drawn objects live under it
        Engine::GameObject* canvas = nullptr;
        Engine::GameObject* panel = nullptr;  // the side (or top) panel
        Engine::Text* panelText = nullptr;
        Engine::Text* statusText = nullptr;  // one line: what the last action did
        Engine::GameObject* toolbar = nullptr;
        Levels::HintLine* route = nullptr;
        std::vector<Engine::Text*> messageLabels;  // laid beside elements, as many as needed
    };
    void Configure(EditorDocument document, Setup setup);
    // Where the camera looks from, as kept over a visit to the level (x, y, distance).
    void SetView(glm::vec3 view);

    const EditorDocument& Document() const { return _document; }
    const Judgement& Verdict() const { return _verdict; }
    std::optional<ElementRef> Selected() const { return _selected; }
    EditorTool Tool() const { return _tool; }
    const std::filesystem::path& SavePath() const { return _setup.savePath; }

    // What the tool buttons do.
    void ChooseAdd(ElementKind kind, std::string variant = {});
    void ChooseMove();
    void ChooseDelete();
    void Undo();
    void Redo();
    void Zoom(float factor);
    void ResizeSelected(float factor);
    void RotateSelected(float degrees);
    void DeleteSelected();
    void ToggleGrid();
    // Writes the level; true when written. A level the checker refuses is still saved (work is
    // never lost) and the status line says it cannot be played yet.
    bool Save();
    // Where edits not saved yet are kept when the editor closes (quit, Back): beside the level's
    // file, or in the player's levels folder for a new one; never over the level itself.
    std::filesystem::path KeepPath() const;
    // Saves and, when the checker accepts the level, plays it (or lets the autoplay play it).
    void Play(bool watch);

    // Called with the saved file for "Play" and "Watch"; set by whoever runs the level.
    static inline std::function<void(const std::filesystem::path&, bool watch)> playAction;
    // Called by "Back" (back to the game); unset (the editor alone): no Back button.
    static inline std::function<void()> backAction;

    // The world point under a screen point.
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;

    void Start() override;
    void Update() override;
    // Leaving the scene (to play the level) keeps the level, its undo steps and the view for
    // the editor's return.
    void OnDestroy() override;

    static constexpr float kLongPressSeconds = 0.6f;
    static inline const bool _actionsRegistered =
        CoreFramework::StaticRegistry::Register("EditorView actions", CoreFramework::StaticScope::Process, [] {
            playAction = nullptr;
            backAction = nullptr;
        });
    static constexpr float kDragSlopPixels = 12.0f;
    static constexpr double kDragJudgeSeconds = 0.25;

private:
    void Rejudge();
    void Redraw();
    void PlaceMessages();
    void RefreshPanel();
    void Status(const std::string& text);
    bool WriteFile(const std::filesystem::path& path);
    void HandlePointer();
    void Select(std::optional<ElementRef> element);
    float PickReach() const;

    EditorDocument _document = EditorDocument::Empty();
    Setup _setup;
    Judgement _verdict;
    int _judged = -1;
    int _savedRevision = 0;
    int _drawn = -1;  // the revision the drawing shows
    double _judgedAt =
        -1.0;  // unscaled seconds of the last judgement  // the document's revision when it was last saved (or opened)
    std::optional<ElementRef> _selected;
    EditorTool _tool = EditorTool::Move;
    ElementKind _addKind = ElementKind::Pool;
    std::string _addVariant;

    // The gesture under way.
    bool _pressing = false;
    bool _overUi = false;
    bool _moved = false;
    bool _longPressDone = false;
    float _pressSeconds = 0.0f;
    glm::vec2 _pressScreen{0.0f};
    glm::vec2 _lastScreen{0.0f};
    glm::vec2 _pressWorld{0.0f};
    std::optional<glm::vec2> _dragAnchor;  // the dragged element's anchor at the press
    std::optional<ElementRef> _dragged;

    std::optional<glm::vec2> _viewSet;
    float _distance = 17.0f;  // the camera's distance from the level's plane
};

}  // namespace Orvane::Maplewick::Editor
