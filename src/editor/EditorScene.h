#pragma once

// The editor's scene: the camera, the level's drawing, the route line, the canvas with the
// tools, the panel and the message labels, and the EditorView that runs them. Registered as
// "Editor" by the executable (`--edit [FILE]`, or the title's editor button).

#include "editor/EditorDocument.h"

#include <glm/vec3.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class Scene;
}

namespace Orvane::Maplewick::Editor {

class EditorView;

class EditorScene {
public:
    static constexpr const char* kSceneName = "Editor";

    struct Opening {
        EditorDocument document = EditorDocument::Empty();
        std::string label = "MyLevel.json";  // the level's name in messages
        std::filesystem::path savePath;      // empty: a new level, saved into userLevels
        std::filesystem::path userLevels;
        std::filesystem::path contentDir;
        std::string note;               // shown in the status line at the start
        std::optional<glm::vec3> view;  // the camera as it was left (x, y, distance)
    };
    // What the next build of the scene opens; the scene keeps editing it across Play and back.
    static Opening& Next();

    static EditorView* Build(Engine::Scene& scene, Opening opening);
};

}  // namespace Orvane::Maplewick::Editor
