#pragma once

#include "app/CommandLine.h"
#include "app/NoticeBanner.h"
#include "platform/FolderLock.h"

#include <memory>
#include <optional>

#include "replay/ReplayFile.h"

namespace Maplewick::App {

/// The executable's game loop: opens the window (or runs headless), sets up preferences, the
/// log and the random seed, loads the first scene and drives the engine frame by frame.
class App {
public:
    explicit App(Options options) : options_(std::move(options)) {}

    /// Runs until the player quits or the headless run is over; returns the process exit code.
    int Run();
    /// What the banner over the game says (save trouble, an unreadable level list).
    const std::vector<std::string>& Notices() const { return notices_->Notices(); }

private:
    /// 0 when the game can start, else the process exit code.
    int SetUp();
    // --share: the level a link carries, judged; played when accepted, else the game starts as ever.
    void OpenSharedLevel();
    /// The exit code of a run ended by a signal, after saying so.
    int StoppedBySignal(int signal) const;
    int RunWindowed();
    int RunHeadless();

    Options options_;
    Engine::FolderLock lock_;
    // Shared with the window's frame loop, which in a browser outlives this call.
    std::shared_ptr<NoticeBanner> notices_ = std::make_shared<NoticeBanner>();
    bool levelListBroken_ = false;
    std::string dataDir_;                                          // where saved replays go
    std::optional<Orvane::Maplewick::Replay::ReplayFile> replay_;  // --replay: the file to play
};

}  // namespace Maplewick::App
