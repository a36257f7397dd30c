#include "app/EditorScenes.h"

#include "editor/EditorScene.h"
#include "levels/LevelLoader.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Maplewick::App {

namespace Editor = Orvane::Maplewick::Editor;

std::filesystem::path UserLevelFolder(const std::filesystem::path& dataDir) {
    return (dataDir.empty() ? std::filesystem::path(".") : dataDir) / "levels";
}

bool RegisterEditorScene(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                         const std::string& file, std::string& error) {
    Editor::EditorScene::Opening opening;
    opening.contentDir = contentDir;
    opening.userLevels = UserLevelFolder(dataDir);
    std::error_code ec;
    if (!file.empty() && !std::filesystem::exists(file, ec)) {
        // A new level under the name it was asked for.
        opening.savePath = file;
        opening.label = file;
    } else if (!file.empty()) {
        std::string readError;
        const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(file, readError);
        if (!text) {
            error = file + ": (document): " + readError;
            return false;
        }
        auto opened = Editor::EditorDocument::FromText(*text);
        if (!opened.document) {
            error = file + ": " + opened.error;
            return false;
        }
        opening.document = std::move(*opened.document);
        opening.savePath = file;
        opening.label = file;
    }
    Editor::EditorScene::Next() = std::move(opening);
    Engine::Runtime::RegisterScene(Editor::EditorScene::kSceneName, [](Engine::Scene& scene) {
        Editor::EditorScene::Build(scene, Editor::EditorScene::Next());
    });
    return true;
}

}  // namespace Maplewick::App
