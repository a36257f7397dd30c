/*
 * Prints the share code of one level file. The code alone goes to `out` and failures go to `err`,
 * so the output can be passed on as it is.
 */
#include "app/ShareCommand.h"

#include "editor/SharedLevel.h"
#include "levels/LevelLoader.h"
#include "platform/Resources.h"

namespace Maplewick::App {

int RunShareCode(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(file, error);
    if (!text) {
        err << "maplewick: " << file << ": " << error << "\n";
        return 1;
    }
    const std::string code =
        Orvane::Maplewick::Editor::SharedLevel::CodeFor(*text, Engine::Resources::ContentRoot(), error);
    // An empty code is how CodeFor's failure is recognized; the reason is taken from `error`.
    if (code.empty()) {
        err << "maplewick: " << file << ": " << error << "\n";
        return 1;
    }
    out << code << "\n";
    return 0;
}

}  // namespace Maplewick::App
