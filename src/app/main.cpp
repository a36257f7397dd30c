#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/LevelCheckCommand.h"
#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = Maplewick::App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "maplewick: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(Maplewick::App::HelpText("maplewick").c_str(), stdout);
        return 0;
    }
    if (parsed.options->checkLevels) {
        return Maplewick::App::RunLevelCheck(parsed.options->checkLevelsDir, std::cout, parsed.options->stats);
    }
    return Maplewick::App::App(std::move(*parsed.options)).Run();
}
