/*
 * Turns the command line into one run of the program and its exit code. Parsing comes first, then
 * the content folder is found and set as the resource root, and then one mode runs: generating,
 * share code, level check or, failing those, the app itself.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ContentLocator.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "app/GenerateCommand.h"
#include "app/LevelCheckCommand.h"
#include "app/ShareCommand.h"
#include "platform/QuitSignal.h"
#include <iostream>

int main(int argc, char** argv) {
    // First of all: a signal in the first moments must end the run the same way as later ones.
    Engine::QuitSignal::Install();
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = Maplewick::App::ParseCommandLine(args);
    // Bad arguments and missing content both exit with 2, apart from the 1 that RunShareCode
    // returns for an unshareable level.
    if (!parsed.options) {
        std::fprintf(stderr, "maplewick: %s\n", parsed.error.c_str());
        return 2;
    }
    // Answered before the content search, so help works even where no content can be found.
    if (parsed.options->help) {
        std::fputs(Maplewick::App::HelpText("maplewick").c_str(), stdout);
        return 0;
    }
    std::string error;
    const auto content = Maplewick::App::ContentLocator::Find(parsed.options->contentDir,
                                                              Maplewick::App::ContentLocator::ExecutablePath(), error);
    if (!content) {
        std::fprintf(stderr, "maplewick: %s\n", error.c_str());
        return 2;
    }
    Engine::Resources::SetContentRoot(*content);
    // The first mode that matches wins: with both a generate count and a share file given, only
    // generating runs. A count of 0 falls through.
    if (parsed.options->generate > 0) {
        return Maplewick::App::RunGenerate(parsed.options->generate, parsed.options->difficulty, parsed.options->seed,
                                           parsed.options->outDir, std::cout, parsed.options->bonus);
    }
    if (!parsed.options->shareCodeFile.empty()) {
        return Maplewick::App::RunShareCode(parsed.options->shareCodeFile, std::cout, std::cerr);
    }
    if (parsed.options->checkLevels) {
        return Maplewick::App::RunLevelCheck(parsed.options->checkLevelsDir, std::cout, parsed.options->stats);
    }
    // The terminal shows results, warnings and errors; the log file keeps the rest.
    Engine::Log::SetVerbose(parsed.options->verbose);
    // The options are moved from here, so anything read from them must come earlier.
    return Maplewick::App::App(std::move(*parsed.options)).Run();
}
