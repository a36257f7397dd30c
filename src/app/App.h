#pragma once

#include "app/CommandLine.h"

namespace Maplewick::App {

/// The executable's game loop: opens the window (or runs headless), sets up preferences, the
/// log and the random seed, loads the first scene and drives the engine frame by frame.
class App {
public:
    explicit App(Options options) : options_(std::move(options)) {}

    /// Runs until the player quits or the headless run is over; returns the process exit code.
    int Run();

private:
    /// False when the level file asked for is refused.
    bool SetUp();
    int RunWindowed();
    int RunHeadless();

    Options options_;
};

}  // namespace Maplewick::App
