#include "app/LevelCheckCommand.h"

#include "levels/LevelChecker.h"

namespace Maplewick::App {

int RunLevelCheck(const std::string& dir, std::ostream& out) {
    namespace Levels = Orvane::Maplewick::Levels;
    const auto lines = Levels::LevelChecker::CheckLines(dir.empty() ? Levels::LevelChecker::DefaultLevelDir()
                                                                    : std::filesystem::path(dir));
    for (const auto& line : lines) {
        out << line << '\n';
    }
    if (lines.empty()) {
        out << "All level files are fine.\n";
    }
    return lines.empty() ? 0 : 1;
}

}  // namespace Maplewick::App
