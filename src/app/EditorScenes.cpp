/*
 * Connects the level editor to the program: it lists the levels saved in a folder, registers the
 * editor's scene and sets what that scene opens. OpenInEditor stores its request in the shared
 * EditorScene::Next(), and the registered builder reads it when the scene is built, so a request
 * has to be set before the scene loads. UserLevelFolder gives the folder that OpenInEditor passes
 * on for the player's own levels.
 */
#include "app/EditorScenes.h"

#include "editor/EditorScene.h"
#include "levels/LevelLoader.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <algorithm>

namespace Maplewick::App {

namespace Editor = Orvane::Maplewick::Editor;

// An empty dataDir stands for the current directory, which gives "./levels".
std::filesystem::path UserLevelFolder(const std::filesystem::path& dataDir) {
    return (dataDir.empty() ? std::filesystem::path(".") : dataDir) / "levels";
}

namespace {
constexpr size_t kNameBytes = 40;
}  // namespace

std::vector<OwnLevelFile> OwnLevels(const std::filesystem::path& folder) {
    std::vector<std::pair<std::filesystem::file_time_type, OwnLevelFile>> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(ec)) continue;
        // The file name stands until a readable document with a non-empty string "name" replaces
        // it, so a damaged file is still listed.
        OwnLevelFile level{it->path().stem().string(), it->path()};
        std::string error;
        if (const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(it->path(), error)) {
            const auto opened = Editor::EditorDocument::FromText(*text);
            if (opened.document) {
                const auto& json = opened.document->Level();
                if (json.contains("name") && json["name"].is_string() && !json["name"].get<std::string>().empty())
                    level.name = json["name"].get<std::string>();
            }
        }
        // A long name is cut for its button, never inside a letter of several bytes.
        if (level.name.size() > kNameBytes) {
            // Bytes of the form 10xxxxxx continue a letter, so the cut moves back to the byte that
            // starts it. With a three-byte letter at bytes 39 to 41, byte 40 is a continuation and
            // the cut becomes 39, which drops the whole letter.
            size_t cut = kNameBytes;
            while (cut > 0 && (static_cast<unsigned char>(level.name[cut]) & 0xC0) == 0x80) --cut;
            level.name = level.name.substr(0, cut) + "...";
        }
        found.emplace_back(it->last_write_time(ec), std::move(level));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<OwnLevelFile> levels;
    for (auto& [time, level] : found) levels.push_back(std::move(level));
    return levels;
}

void RegisterEditorScene() {
    Engine::Runtime::RegisterScene(Editor::EditorScene::kSceneName, [](Engine::Scene& scene) {
        Editor::EditorScene::Build(scene, Editor::EditorScene::Next());
    });
}

bool OpenInEditor(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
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
    // Reached only when nothing failed, so a refused file leaves the earlier request in place.
    Editor::EditorScene::Next() = std::move(opening);
    return true;
}

}  // namespace Maplewick::App
