#include "app/App.h"
#include "core/LevelContext.h"
#include "core/GameNames.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/EditorScenes.h"
#include "app/GameScenes.h"
#include "app/PageStatus.h"
#include "audio/SoundBank.h"
#include "core/LevelManager.h"
#include "core/SceneFader.h"
#include "core/Texts.h"
#include "core/UIManager.h"
#include "core/util/FPSDisplay.h"
#include "editor/EditorPlaytest.h"
#include "editor/EditorScene.h"
#include "editor/EditorView.h"
#include "editor/ShareCode.h"
#include "editor/SharedLevel.h"
#include "game/AnalyticsLineWriter.h"
#include "game/GameManager.h"
#include "levels/AutoPlayer.h"
#include "levels/EndlessGarden.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/PauseScreen.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FontFinder.h"
#include "platform/QuitSignal.h"
#include "platform/Resources.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "platform/ScriptedInput.h"
#include "platform/SdlRuntime.h"
#include "platform/WebPlatform.h"
#include "platform/Window.h"
#include "platform/WindowInput.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace Maplewick::App {

namespace {

using Clock = std::chrono::steady_clock;
// Set while the program's statics are made, before main: the start the first frame is timed from.
const Clock::time_point kProcessStart = Clock::now();
using Orvane::Maplewick::Replay::ReplayCommand;
using Orvane::Maplewick::Replay::ReplayFile;
using Orvane::Maplewick::Replay::ReplayPlayer;
using Orvane::Maplewick::Replay::ReplayRecorder;

constexpr const char* kFirstScene = "Boot";
// The game steps in frames of this length everywhere (headless, in a window and in a browser),
// so that a recorded run plays back frame for frame.
constexpr float kFrameStep = 1.0f / static_cast<float>(ReplayFile::kStepsPerSecond);
constexpr float kHeadlessDt = kFrameStep;
constexpr int kMaxStepsPerFrame = 6;          // a long stall is not caught up with
constexpr double kReplayStartSeconds = 10.0;  // the boot and the fade before a replayed level
constexpr double kHeadlessSeconds = 10.0;     // a headless run without autoplay
// An autoplay that wins nothing for this long is stuck (a level it loses every time, a drag it
// cannot make): far more than any level takes, retries included.
constexpr double kAutoplayStallSeconds = 180.0;
constexpr double kScreenshotEverySeconds = 2.0;
constexpr double kResultSettleSeconds = 1.5;  // the win screen opens 1 s after the win
constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;
// The size the player last gave the window (read back through Window's checks).
constexpr const char* kWindowWidthKey = "WindowWidth";
constexpr const char* kWindowHeightKey = "WindowHeight";

void LoadFirstScene(const char* name = kFirstScene) {
    if (!Engine::Runtime::LoadSceneNow(name)) {
        Engine::Log::Warning(fmt::format("No scene named \"{}\" is registered; the screen stays empty", name));
    }
    // Every later scene change fades out and in.
    Orvane::Maplewick::SceneFader::Instance();
}

void RestartScene() {
    // A level restarts the way its restart button does; other scenes are simply rebuilt.
    if (auto* levels = Engine::Runtime::FindObjectOfType<Orvane::Maplewick::LevelManager>()) {
        levels->RestartLevel();
        return;
    }
    const std::string name = Engine::Runtime::ActiveScene().Name();
    if (!Orvane::Maplewick::SceneFader::LoadScene(name)) {
        Engine::Log::Warning(fmt::format("Scene \"{}\" cannot be restarted", name));
    }
}

/// A key recorded in a replay, played back before its frame.
void ApplyCommand(ReplayCommand command) {
    switch (command) {
        case ReplayCommand::OpenPause:
            Orvane::Maplewick::Levels::PauseScreen::Open();
            break;
        case ReplayCommand::TogglePause:
            Orvane::Maplewick::Levels::PauseScreen::Toggle();
            break;
        case ReplayCommand::Restart:
            RestartScene();
            break;
    }
}

/// --record PATH: a folder (existing, or named with a trailing slash) gets one file per level,
/// anything else is the one file that keeps the last level played.
std::function<void(const ReplayFile&)> ReplayWriter(const std::string& target) {
    if (target.empty()) return nullptr;
    std::error_code ec;
    const bool folder = target.back() == '/' || std::filesystem::is_directory(target, ec);
    return [target, folder](const ReplayFile& replay) {
        const std::filesystem::path path =
            folder ? std::filesystem::path(target) / fmt::format("level-{}.replay", replay.levelNumber)
                   : std::filesystem::path(target);
        std::error_code dirError;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), dirError);
        std::string error;
        if (replay.Save(path.string(), error))
            Engine::Log::Info(fmt::format("Replay of level {} written to {}", replay.levelNumber, path.string()));
        else
            Engine::Log::Warning("The replay was not written: " + error);
    };
}

/// The recording or the playback of a run (never both): the one input source the engine samples.
struct ReplaySession {
    std::shared_ptr<ReplayRecorder> recorder;
    std::shared_ptr<ReplayPlayer> player;

    /// Plays `replay` when given, else records what `input` does.
    ReplaySession(const Options& options, const std::optional<ReplayFile>& replay,
                  std::shared_ptr<Engine::InputSource> input) {
        if (replay) {
            player = std::make_shared<ReplayPlayer>(*replay, options.replay);
            player->applyCommand = ApplyCommand;
            Engine::Runtime::SetInputSource(player);
            Engine::Runtime::AddSystem(player);
            player->Prepare();
            return;
        }
        recorder = ReplayRecorder::Install({std::move(input), options.seed, MAPLEWICK_VERSION,
                                            [](const std::string& scene) { return LevelFileFor(scene); }});
        recorder->onLevelRecorded = ReplayWriter(options.record);
    }
    /// The replayed level is loaded the way a level is: through the fader.
    void LoadReplayedLevel() const {
        if (player && !Orvane::Maplewick::SceneFader::LoadScene(player->File().sceneName))
            Engine::Log::Error(fmt::format("The scene \"{}\" cannot be loaded", player->File().sceneName));
    }
    void BeforeStep(glm::vec2 screen) const {
        if (player) player->BeforeStep();
        if (recorder) recorder->NoteScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    void Note(ReplayCommand command) const {
        if (recorder) recorder->Note(command);
    }
    /// The level in play is recorded as it stands when the run ends.
    void Finish() const {
        if (recorder) recorder->Finish();
    }
};

/// How a playback ended, with its speed: the level's seconds over the wall clock's.
std::string ReplayVerdict(const ReplayPlayer& player, double wallSeconds) {
    const double played = static_cast<double>(player.FramesPlayed()) / ReplayFile::kStepsPerSecond;
    return fmt::format("{} ({:.1f} s of play in {:.2f} s, {:.0f}x real time)", player.Summary(), played, wallSeconds,
                       wallSeconds > 0 ? played / wallSeconds : 0.0);
}

/// --fps: the frame-time readout, kept across scene loads.
void AddFpsDisplay() {
    Engine::GameObject* obj = Engine::Runtime::CreateObject("FPSDisplay");
    obj->AddComponent<CoreFramework::FPSDisplay>();
    Engine::Runtime::DontDestroyOnLoad(obj);
}

/// Screenshots for --screenshot-dir: one whenever the game state or the screen shown changes,
/// one every few seconds between, and one of the final frame.
class ScreenshotTaker {
public:
    explicit ScreenshotTaker(std::string dir) : dir_(std::move(dir)) {}

    bool Enabled() const { return !dir_.empty(); }
    /// Whether the frame just drawn should be kept; call once per drawn frame. `activity` is
    /// what the autoplay is doing on screen besides the game's own screens (a shop visit's step).
    bool Due(int activity = 0) {
        if (!Enabled()) {
            return false;
        }
        // A scene change is photographed once its cover has lifted, not as a dark screen.
        if (auto* fader = Orvane::Maplewick::SceneFader::Current(); fader && fader->Busy()) {
            keptLast_ = false;
            return false;
        }
        const void* state = Orvane::Maplewick::GameManagement::GameManager::CurrentState();
        int screen = -1;
        if (auto* ui = Engine::Runtime::FindObjectOfType<Orvane::Maplewick::UIManager>()) {
            screen = static_cast<int>(ui->CurrentScreen());
        }
        const bool changed = state != lastState_ || screen != lastScreen_ || activity != lastActivity_;
        lastState_ = state;
        lastScreen_ = screen;
        lastActivity_ = activity;
        keptLast_ = false;
        return changed || Engine::GameTime::UnscaledTime() >= next_;
    }
    void Save(Engine::Renderer2D& renderer) {
        const auto path = std::filesystem::path(dir_) / fmt::format("shot_{:04}.png", ++count_);
        if (renderer.SavePng(path.string())) {
            Engine::Log::Info(fmt::format("Screenshot {}", path.string()));
        }
        next_ = Engine::GameTime::UnscaledTime() + kScreenshotEverySeconds;
        keptLast_ = true;
    }
    /// The final frame was not photographed yet.
    bool FinalMissing() const { return Enabled() && !keptLast_; }

private:
    std::string dir_;
    int count_ = 0;
    double next_ = 0.0;
    const void* lastState_ = nullptr;
    int lastScreen_ = -1;
    int lastActivity_ = 0;
    bool keptLast_ = false;
};

/// The window's sound: the device is opened and the game's sounds made while it lives.
class SoundSession {
public:
    explicit SoundSession(const std::string& tracePath) {
        Engine::Audio::Open();
        // Made on a worker: the first frame does not wait for the synthesis.
        Orvane::Maplewick::Audio::SoundBank::LoadInBackground(tracePath);
    }
    ~SoundSession() {
        Orvane::Maplewick::Audio::SoundBank::Unload();
        Engine::Audio::Close();
    }
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;
};

std::shared_ptr<Orvane::Maplewick::Levels::AutoPlayer> MakeAutoPlayer(const Options& options) {
    using Orvane::Maplewick::Levels::AutoPlayer;
    AutoPlayer::Settings settings;
    settings.visitShop = options.visitShop;
    settings.takeHints = options.autoplayHints;
    // A player who gets stuck: two losses, and the fail card offers the way.
    const int losses = options.autoplayHints ? 2 : 0;
    if (!options.levelFile.empty())
        return std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFile(options.levelFile), settings);
    // Listed levels are planned from their files; generated ones (the endless garden, the daily
    // level) have no file: from the level the scene was built from.
    auto files = AutoPlayer::FromLevelFolder(Engine::Resources::ContentRoot() / "levels", losses);
    return std::make_shared<AutoPlayer>(
        [files](const std::string& scene, int attempt) {
            using Orvane::Maplewick::Levels::EndlessGarden;
            const bool generated = EndlessGarden::IndexOfScene(scene) > 0 || scene == EndlessGarden::DailyScene;
            if (const auto* level = generated ? LevelDefinitionFor(scene) : nullptr)
                return Orvane::Maplewick::Levels::RoutePlanner::PlanBest(*level);
            return files(scene, attempt);
        },
        settings);
}

/// A result line: on standard output beside the level results, and in the log file.
void Result(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    Engine::Log::Record(line);  // for the log file; the terminal has it already
}

/// Why an autoplay stopped short of its levels, or "" while it may go on.
std::string StallReason(const Orvane::Maplewick::Levels::AutoPlayer& player) {
    if (player.SecondsWithoutWin() < kAutoplayStallSeconds) return {};
    return fmt::format("no level won in {:.0f} s ({})", kAutoplayStallSeconds, player.Whereabouts());
}

/// The autoplay's closing line, saying why it ended; false when that is a failure.
bool ReportAutoplay(const Orvane::Maplewick::Levels::AutoPlayer& player, int levels) {
    std::string line =
        fmt::format("Autoplay: {} of {} levels won, {} lost", player.LevelsWon(), levels, player.LevelsLost());
    if (player.LevelsWon() >= levels) {
        Result(line);
        return true;
    }
    if (player.OutOfLevels()) {
        // The end of the list is where the run ends, not a failure of the player.
        Result(line + (player.LevelsWon() == 0 ? "; every listed level was already won, none is left to play"
                                               : "; every listed level is won now, none is left to play"));
        return true;
    }
    std::string why = StallReason(player);
    if (why.empty()) why = player.Problem();
    Result(why.empty() ? line : line + "; stopped: " + why);
    if (!why.empty()) Engine::Log::Error(fmt::format("Autoplay stopped: {}", why));
    return false;
}

std::string NoFontMessage() {
    return fmt::format(
        "No font to draw the game's text with: the system offers no usable font for \"{}\" or any other. "
        "Install one (on Debian: apt-get install fonts-dejavu-core) and start the game again.",
        Engine::FontFinder::kFamily);
}

bool FontsUsable(Engine::Renderer2D& renderer) {
    if (renderer.HasFont()) {
        Engine::Log::Info(fmt::format("Text fonts: {}", fmt::join(renderer.Fonts(), ", ")));
        return true;
    }
    // Playing on without words would leave blank buttons and cards: stop and say why.
    Engine::Log::Error(NoFontMessage());
    return false;
}

}  // namespace

void App::OpenSharedLevel() {
    const auto verdict =
        Orvane::Maplewick::Editor::SharedLevel::Judge(options_.share, Engine::Resources::ContentRoot());
    if (verdict.Accepted()) {
        // It plays as a level file does, from a file of its own named after its code's checksum
        // (so two games opening the same link write the same bytes).
        std::error_code ec;
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path(ec) /
            fmt::format("maplewick-shared-{:08x}", Orvane::Maplewick::Editor::ShareCode::Checksum(verdict.text));
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = folder / "Shared.json";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << verdict.text;
        out.close();
        if (!ec && out) {
            Result(verdict.Summary());
            options_.levelFile = file.string();
            return;
        }
        Engine::Log::Error(fmt::format("The shared level cannot be kept in {} to be played", file.string()));
    }
    // A link that does not open still starts the game, saying why on the title and in the log.
    for (const std::string& problem : verdict.problems) Engine::Log::Error(problem);
    Result(verdict.Summary());
    notices_->Add(verdict.Summary());
}

int App::SetUp() {
    std::string dir = options_.dataDir;
    if (dir.empty()) {
        dir = Engine::SdlRuntime::UserDataDir("Orvane", "Maplewick");
    }
    dataDir_ = dir;
    // The store keeps each stored key within its range from the moment it loads.
    Orvane::Maplewick::GameNames::TellEngine();
    if (!options_.share.empty()) OpenSharedLevel();
    if (!options_.replay.empty()) {
        // A replay starts from the progress it recorded and must not touch the player's own.
        auto read = ReplayFile::Load(options_.replay);
        if (!read.replay) {
            Engine::Log::Error(read.error);
            return 1;
        }
        replay_ = std::move(read.replay);
        Engine::PreferenceStore::OpenInMemory();
    } else if (!options_.levelFile.empty()) {
        // Trying out one level file must not move the player's own progress.
        Engine::PreferenceStore::OpenInMemory();
    } else if (dir.empty()) {
        Engine::Log::Warning("No folder for saved data; progress lasts until the game closes");
        Engine::PreferenceStore::OpenInMemory();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // One game per data folder: two would write over each other's progress.
        std::string error;
        switch (lock_.Acquire(dir, error)) {
            case Engine::FolderLock::Result::Locked:
                break;
            case Engine::FolderLock::Result::HeldElsewhere:
                Engine::Log::Error(fmt::format("Maplewick is already running with the data folder {}", dir));
                return 2;
            case Engine::FolderLock::Result::Unavailable:
                if (ec) error = fmt::format("cannot create the data folder {} ({})", dir, ec.message());
                if (!options_.noLock) {
                    // Unguarded, a second game could run on this folder and undo this one's saves.
                    const std::string line = fmt::format(
                        "The data folder cannot be locked against a second game: {}. Fix that, or start with "
                        "--no-lock to play without the guard",
                        error);
                    Engine::Log::Error(line);
                    if (!options_.headless) Engine::Window::ShowStartError("Maplewick cannot start", line);
                    return 2;
                }
                Engine::Log::Warning(fmt::format("Playing without the data folder's lock (--no-lock): {}", error));
                break;
        }
#ifndef __EMSCRIPTEN__
        // In a browser the console is the log; a file there would only fill the page's storage.
        Engine::Log::SetFile((std::filesystem::path(dir) / "maplewick.log").string());
#endif
        Engine::PreferenceStore::Open(dir);
        if (lock_.Held()) Engine::PreferenceStore::RemoveLeftoverTemps();  // from killed runs
    }
    if (options_.resetProgress) {
        Engine::PreferenceStore::DeleteAll();
        Engine::Log::Info("Progress reset");
    }
    CoreFramework::Texts::UseStoredOrSystemLanguage();
    Engine::Random::Seed(options_.seed);
    Engine::Log::Info(fmt::format("Content from {}", Engine::Resources::ContentRoot().string()));
    if (!options_.levelFile.empty()) {
        // One level file tried out by its author; its pictures still come from the content folder.
        if (!RegisterLevelFile(Engine::Resources::ContentRoot(), options_.levelFile)) return 1;
    } else {
        std::vector<std::string> listProblems;
        if (!RegisterGameScenes(Engine::Resources::ContentRoot(), &listProblems)) {
            // Without a level list the title card would wait for ever: say why, and how out.
            levelListBroken_ = true;
            for (const std::string& p : listProblems) notices_->Add(p);
            notices_->Add("The levels cannot be started. Fix the file and start the game again (Esc quits).");
        }
    }
    if (options_.edit) {
        std::string error;
        if (!OpenInEditor(Engine::Resources::ContentRoot(), dataDir_, options_.editFile, error)) {
            Engine::Log::Error(error);
            return 1;
        }
        RegisterEditorScene();
    } else if (options_.levelFile.empty() && !replay_) {
        // The map's "My levels" page opens the player's own levels in the editor, and its Back
        // returns to the game (whose scenes a try of a level from the editor has stood in for).
        RegisterEditorScene();
        const std::filesystem::path content = Engine::Resources::ContentRoot();
        const std::filesystem::path data = dataDir_;
        Orvane::Maplewick::Levels::LevelMapScreen::ownLevels = [data] {
            std::vector<Orvane::Maplewick::Levels::LevelMapScreen::OwnLevel> own;
            for (const auto& level : OwnLevels(UserLevelFolder(data))) own.push_back({level.name, level.path.string()});
            return own;
        };
        Orvane::Maplewick::Levels::LevelMapScreen::editLevel = [content, data](const std::string& path) {
            std::string error;
            if (!OpenInEditor(content, data, path, error)) {
                Engine::Log::Error(error);
                return;
            }
            Orvane::Maplewick::SceneFader::LoadScene(Orvane::Maplewick::Editor::EditorScene::kSceneName);
        };
        Orvane::Maplewick::Editor::EditorView::backAction = [content] {
            RegisterGameScenes(content);
            Orvane::Maplewick::SceneFader::LoadScene(kFirstScene);
        };
    }
    if (replay_) {
        const std::string refusal =
            ReplayPlayer::Refusal(*replay_, options_.replay, MAPLEWICK_VERSION, LevelFileFor(replay_->sceneName));
        if (!refusal.empty()) {
            Engine::Log::Error(refusal);
            return 1;
        }
    }
    if (!options_.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshotDir, ec);
        if (ec)
            Engine::Log::Warning(fmt::format("Cannot create the screenshot folder {} ({}); no screenshots are kept",
                                             options_.screenshotDir, ec.message()));
    }
    notices_->Refresh();
    return 0;
}

int App::StoppedBySignal(int signal) const {
    Result(fmt::format("Stopped by {}; progress is saved", Engine::QuitSignal::Name(signal)));
    return 128 + signal;
}

int App::Run() {
    if (const int code = SetUp()) {
        Engine::Runtime::Reset();
        return code;
    }
    const int code = options_.headless ? RunHeadless() : RunWindowed();
    // Analytics lines are written on a worker: none may be lost when the game quits.
    Orvane::Maplewick::GameManagement::AnalyticsLineWriter::Flush();
    Engine::Runtime::Reset();
    Engine::Log::ReportRepeats();  // each warning was said once; how often it came, at the end
    return code;
}

namespace {

/// One window session: the window, its sound and input and everything the frame loop keeps
/// between frames. It lives on the heap because in a browser the frames run after RunWindowed
/// has returned.
struct WindowedLoop {
    WindowedLoop(const Options& options, std::shared_ptr<NoticeBanner> notices, const std::optional<ReplayFile>& replay,
                 std::string dataDir)
        : options(options),
          notices(std::move(notices)),
          replay(replay),
          dataDir(std::move(dataDir)),
          shots(options.screenshotDir) {}

    /// Sets up sound, input and the first scene; false when the window cannot be opened.
    bool Open();
    /// One frame; false once the loop should end.
    bool Frame();
    /// After the last frame: the final picture and the autoplay's closing line.
    void Finish();
    /// The editor's "Play" and "Watch": the saved level as the game plays it, then back.
    void PlayFromEditor(const std::filesystem::path& file, bool watch);
    bool playingFromEditor = false;  // the preferences are in memory since the first try
    /// The pause menu's "Save a replay of this level": the level so far, into the data folder
    /// (in a browser, offered as a download). The text key of what the button then says.
    std::string SaveReplay();

    Options options;
    std::shared_ptr<NoticeBanner> notices;
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<SoundSession> sound;
    std::shared_ptr<Engine::WindowInput> input;
    std::shared_ptr<Orvane::Maplewick::Levels::AutoPlayer> player;
    std::optional<ReplayFile> replay;
    std::string dataDir;
    std::unique_ptr<ReplaySession> session;
    Clock::time_point replayStarted;
    bool running = true;
    bool focused = true;
    // An autoplay quits once its levels are won and the last result has been on screen a moment.
    double quitAt = -1.0;
    Engine::SceneDrawCollector collector;
    Engine::DrawList list;
    ScreenshotTaker shots;
    Clock::time_point last;
    bool firstFrameShown = false;
    double owed = 0;      // real seconds not yet stepped
    bool failed = false;  // the autoplay stopped without progress
    // The window size the player chose, stored once it has held still for a moment.
    glm::ivec2 savedSize{0, 0};
    glm::ivec2 seenSize{0, 0};
    Clock::time_point seenSince;
    void RememberWindowSize(Clock::time_point now);
};

void WindowedLoop::RememberWindowSize(Clock::time_point now) {
    if (window->IsFullscreen()) return;
    const glm::ivec2 size = window->Size();
    if (size != seenSize) {
        seenSize = size;
        seenSince = now;
        return;
    }
    if (size == savedSize || now - seenSince < std::chrono::milliseconds(500)) return;
    Engine::PreferenceStore::SetInt(kWindowWidthKey, size.x);
    Engine::PreferenceStore::SetInt(kWindowHeightKey, size.y);
    savedSize = size;
}

bool WindowedLoop::Open() {
    try {
        Engine::WindowSettings settings;
#ifndef __EMSCRIPTEN__
        settings.remembered = {Engine::PreferenceStore::GetInt(kWindowWidthKey, 0),
                               Engine::PreferenceStore::GetInt(kWindowHeightKey, 0)};
#endif
        window = std::make_unique<Engine::Window>(settings);
        savedSize = window->Size();
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("The game window could not be opened: {}", e.what()));
        return false;
    }
    if (!FontsUsable(window->Renderer())) {
        window->ShowError("Maplewick", NoFontMessage());
        return false;
    }
    sound = std::make_unique<SoundSession>(options.soundTrace);
    input = std::make_shared<Engine::WindowInput>();
    input->onQuit = [this] { running = false; };
    // Keys and focus that change play go into the recording; a replay plays its own and takes
    // none from the keyboard but quitting.
    input->onFocus = [this](bool gained) {
        focused = gained;
        Engine::Audio::SetPaused(!gained);
        // Back from the background the player finds the pause menu, not a game already running.
        if (!gained && !replay) {
            if (Orvane::Maplewick::Levels::PauseScreen::Open()) session->Note(ReplayCommand::OpenPause);
        }
    };
    Orvane::Maplewick::Levels::PauseScreen::quitAction = [this] { running = false; };
    if (!replay) Orvane::Maplewick::Levels::PauseScreen::saveReplayAction = [this] { return SaveReplay(); };
    input->onKey = [this](Engine::Key key) {
        if (replay && key != Engine::Key::Escape && key != Engine::Key::Fullscreen) return;
        switch (key) {
            case Engine::Key::Escape:
                if (replay || !Orvane::Maplewick::Levels::PauseScreen::Toggle())
                    running = false;
                else
                    session->Note(ReplayCommand::TogglePause);
                break;
            case Engine::Key::Pause:
                if (Orvane::Maplewick::Levels::PauseScreen::Toggle()) session->Note(ReplayCommand::TogglePause);
                break;
            case Engine::Key::Restart:
                RestartScene();
                session->Note(ReplayCommand::Restart);
                break;
            case Engine::Key::Fullscreen:
                window->ToggleFullscreen();
                break;
        }
    };
    // With autoplay the solver drives the pointer; the window still delivers keys and quitting.
    std::shared_ptr<Engine::InputSource> source = input;
    if (options.autoplay) {
        player = MakeAutoPlayer(options);
        source = player;
    }
    const glm::vec2 initial = window->GameScreenSize();
    input->SetScreenSize(static_cast<int>(initial.x), static_cast<int>(initial.y));
    session = std::make_unique<ReplaySession>(options, replay, source);
    if (Engine::Runtime::CanBeLoaded(Orvane::Maplewick::Editor::EditorScene::kSceneName)) {
        Orvane::Maplewick::Editor::EditorView::playAction = [this](const std::filesystem::path& file, bool watch) {
            PlayFromEditor(file, watch);
        };
    }
    LoadFirstScene(options.edit ? Orvane::Maplewick::Editor::EditorScene::kSceneName : kFirstScene);
    session->LoadReplayedLevel();
    replayStarted = Clock::now();
    if (options.showFps) {
        AddFpsDisplay();
    }
    last = Clock::now();
    return true;
}

bool WindowedLoop::Frame() {
    window->PumpEvents(*input);
    if (Engine::QuitSignal::Requested()) {
        return false;
    }
    const auto now = Clock::now();
    // A long stall (a dragged window, a debugger) must not fast-forward the game.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    if (!running) {
        return false;
    }
    // The editor takes the whole window (its panel stands beside the level on a wide one); play
    // keeps the game's portrait shape.
    const bool editing = Engine::Runtime::ActiveScene().Name() == Orvane::Maplewick::Editor::EditorScene::kSceneName;
    window->Renderer().SetLetterbox(editing ? Engine::Letterbox(0.0f) : Engine::Letterbox());
    // A replay keeps the screen it was recorded on, drawn scaled into the window's.
    const glm::vec2 screen =
        replay ? glm::vec2(Engine::Screen::Width(), Engine::Screen::Height()) : window->GameScreenSize();
    window->Renderer().SetLogicalSize(replay ? glm::ivec2(screen) : glm::ivec2(0));
    if (!focused) {
        // Paused while the window is in the background: no game time passes, but the
        // window is still redrawn now and then in case it was uncovered or resized.
        window->Renderer().Draw(list, collector.Collect(list, screen));
        window->Renderer().Present();
#ifndef __EMSCRIPTEN__
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
#endif
        return true;
    }
    if (!replay) input->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Orvane::Maplewick::Audio::SoundBank::Poll();
    // Fixed frames, as many as the clock owes: a frame time within a moment of one frame is
    // taken as one, so that a display at the frame rate steps once per refresh without judder.
    owed += std::abs(dt - kFrameStep) < 0.002f ? kFrameStep : dt;
    int steps = 0;
    while (owed + 1e-6 >= kFrameStep && steps < kMaxStepsPerFrame) {
        session->BeforeStep({Engine::Screen::Width(), Engine::Screen::Height()});
        Engine::Runtime::Step(kFrameStep);
        owed -= kFrameStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) owed = 0;
    const glm::mat4 camera = collector.Collect(list, screen);
    notices->Refresh();
    notices->Draw(list, screen.x, screen.y);
    window->Renderer().Draw(list, camera);
    if (player && quitAt < 0.0 &&
        (player->LevelsWon() >= options.levels || player->OutOfLevels() || !StallReason(*player).empty())) {
        quitAt = Engine::GameTime::UnscaledTime() + kResultSettleSeconds;
    }
    if (session->player && quitAt < 0.0 && session->player->Done()) {
        quitAt = Engine::GameTime::UnscaledTime() + kResultSettleSeconds;
    }
    const bool finalFrame = quitAt >= 0.0 && Engine::GameTime::UnscaledTime() >= quitAt;
    // Read back before Present: afterwards the window's buffer holds nothing certain.
    if (shots.Due(player ? player->ShopStep() : 0) || (finalFrame && shots.FinalMissing())) {
        shots.Save(window->Renderer());
    }
    window->Renderer().Present();
    if (!firstFrameShown) {
        firstFrameShown = true;
        Engine::Log::Info(fmt::format("First frame shown {:.0f} ms after start",
                                      std::chrono::duration<double, std::milli>(Clock::now() - kProcessStart).count()));
    }
    if (finalFrame) {
        return false;
    }
#ifndef __EMSCRIPTEN__
    RememberWindowSize(now);
    // Without vsync, keep to the target frame rate instead of spinning. (A browser calls each
    // frame at its own display rate.)
    const int target = Engine::GameTime::TargetFrameRate();
    if (target > 0) {
        const auto frameEnd =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
        std::this_thread::sleep_until(frameEnd);
    }
#endif
    return true;
}

void WindowedLoop::PlayFromEditor(const std::filesystem::path& file, bool watch) {
    using Orvane::Maplewick::Levels::AutoPlayer;
    // The editor offers to play only what the checker accepts; a file changed behind its back
    // since is refused here with the same lines.
    if (!RegisterLevelFile(Engine::Resources::ContentRoot(), file)) return;
    // A level tried from the editor keeps its progress in memory, as --level does, so that the
    // player's own save is left alone; the player's switches and language come along.
    if (!playingFromEditor) {
        playingFromEditor = true;
        std::vector<std::pair<const char*, int>> kept;
        for (const char* key : {"SoundOpen", "MusicOpen", "HapticOpen", "Language"})
            if (Engine::PreferenceStore::HasKey(key)) kept.emplace_back(key, Engine::PreferenceStore::GetInt(key, 0));
        Engine::PreferenceStore::OpenInMemory();
        for (const auto& [key, value] : kept) Engine::PreferenceStore::SetInt(key, value);
        Engine::Log::Info("Levels played from the editor keep their progress in memory until the game closes");
    }
    const std::string scene = LevelFileSceneName(file);
    if (watch) Engine::Runtime::SetInputSource(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFile(file)));
    auto back = [this, watch] {
        if (watch) {
            std::shared_ptr<Engine::InputSource> own = input;
            if (session->recorder) own = session->recorder;
            Engine::Runtime::SetInputSource(own);
        }
        // The player's own save again, as it was before the try.
        if (playingFromEditor && !dataDir.empty()) {
            Engine::PreferenceStore::Open(dataDir);
            playingFromEditor = false;
        }
    };
    Orvane::Maplewick::Editor::EditorPlaytest::Begin(scene, watch, std::move(back));
    if (!Orvane::Maplewick::SceneFader::LoadScene(scene))
        Engine::Log::Error(fmt::format("The scene \"{}\" cannot be loaded", scene));
}

std::string WindowedLoop::SaveReplay() {
    const std::optional<ReplayFile> replay = session->recorder ? session->recorder->Current() : std::nullopt;
    if (!replay) return "menu.replayNothing";
    std::string error;
#ifdef __EMSCRIPTEN__
    const std::string name = fmt::format("maplewick-level-{}.replay", replay->levelNumber);
    const std::string path = "/tmp/" + name;
    if (!replay->Save(path, error)) {
        Engine::Log::Warning("The replay was not saved: " + error);
        return "menu.replayNotSaved";
    }
    Engine::WebPlatform::OfferDownload(path, name);
    return "menu.replayDownloaded";
#else
    const std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::filesystem::path folder = std::filesystem::path(dataDir.empty() ? "." : dataDir) / "replays";
    const std::filesystem::path path = folder / fmt::format("level-{}-{}.replay", replay->levelNumber, stamp);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!replay->Save(path.string(), error)) {
        Engine::Log::Warning("The replay was not saved: " + error);
        return "menu.replayNotSaved";
    }
    Result(fmt::format("Replay of level {} saved to {}", replay->levelNumber, path.string()));
    return "menu.replaySaved";
#endif
}

void WindowedLoop::Finish() {
    if (shots.FinalMissing()) {
        // Quit from the keyboard or the window: draw the last state once more for its picture.
        window->Renderer().Draw(list, collector.Collect(list, window->GameScreenSize()));
        shots.Save(window->Renderer());
    }
    // Quitting early is the player's choice, not a failure; an autoplay that got stuck is one.
    if (player && !ReportAutoplay(*player, options.levels) && !StallReason(*player).empty()) failed = true;
    session->Finish();
    if (const auto& replayer = session->player) {
        const double wall = std::chrono::duration<double>(Clock::now() - replayStarted).count();
        if (replayer->Done() && !replayer->Matched())
            Engine::Log::Error(replayer->Summary());
        else
            Result(ReplayVerdict(*replayer, wall));
        if (!replayer->Matched()) failed = true;
    }
}

#ifdef __EMSCRIPTEN__
// The running game, for the page's calls between frames.
WindowedLoop* pageLoop = nullptr;
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
/// The page's view of the game (PageStatus), in CSS pixels; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* maplewick_status() {
    static std::string text;
    text = PageStatus::Text(
        [](glm::vec2 game) { return pageLoop && pageLoop->window ? pageLoop->window->GameToWindow(game) : game; });
    return text.c_str();
}

/// The page holds the game (a phone turned sideways) or lets it go on, as the window's focus does.
extern "C" EMSCRIPTEN_KEEPALIVE void maplewick_hold(int hold) {
    if (pageLoop && pageLoop->input && pageLoop->input->onFocus) pageLoop->input->onFocus(hold == 0);
}
#endif

int App::RunWindowed() {
    auto loop = std::make_shared<WindowedLoop>(options_, notices_, replay_, dataDir_);
    if (!loop->Open()) {
        return 1;
    }
#ifdef __EMSCRIPTEN__
    pageLoop = loop.get();
    PageStatus::CountSceneLoads();
    // The page keeps showing the last frame after an autoplay ends; the game stays loaded.
    Engine::WebPlatform::RunFrameLoop([loop] { return loop->Frame(); }, [loop] { loop->Finish(); });
#else
    while (loop->Frame()) {
    }
    loop->Finish();
    if (const int signal = Engine::QuitSignal::Requested()) {
        return StoppedBySignal(signal);
    }
    return loop->failed ? 1 : 0;
#endif
}

int App::RunHeadless() {
    // Headless time runs faster than the clock, so sound would not line up with the play.
    Engine::Log::Info("Headless run: no sound");
    // Autoplay drives the pointer itself; otherwise nothing touches the screen.
    std::shared_ptr<Orvane::Maplewick::Levels::AutoPlayer> player;
    std::shared_ptr<Engine::InputSource> input = std::make_shared<Engine::ScriptedInput>();
    if (options_.autoplay) {
        player = MakeAutoPlayer(options_);
        input = player;
    }
    Engine::Screen::SetSize(kHeadlessWidth, kHeadlessHeight);
    const ReplaySession session(options_, replay_, input);
    LoadFirstScene(options_.edit ? Orvane::Maplewick::Editor::EditorScene::kSceneName : kFirstScene);
    session.LoadReplayedLevel();
    if (options_.showFps) {
        AddFpsDisplay();
    }

    // Drawing costs time, so a headless run draws only the frames it photographs.
    std::unique_ptr<Engine::Renderer2D> renderer;
    if (!options_.screenshotDir.empty()) {
        try {
            renderer = Engine::Renderer2D::CreateOffscreen(kHeadlessWidth, kHeadlessHeight);
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Offscreen drawing is not available: {}", e.what()));
            return 1;
        }
        if (!FontsUsable(*renderer)) return 1;
    }
    Engine::SceneDrawCollector collector;
    Engine::DrawList list;
    ScreenshotTaker shots(options_.screenshotDir);
    auto photograph = [&] {
        const glm::mat4 camera = collector.Collect(list, {kHeadlessWidth, kHeadlessHeight});
        notices_->Refresh();
        notices_->Draw(list, kHeadlessWidth, kHeadlessHeight);
        renderer->Draw(list, camera);
        shots.Save(*renderer);
    };
    // Autoplay ends when enough levels are won, when the list runs out, or when no level was
    // won for far longer than a player would need; without autoplay after a few seconds a level.
    const double duration = options_.autoplay ? std::numeric_limits<double>::infinity()
                                              : kHeadlessSeconds * static_cast<double>(options_.levels);
    auto done = [&] { return player && (player->LevelsWon() >= options_.levels || player->OutOfLevels()); };
    auto stalled = [&] { return player && !StallReason(*player).empty(); };
    auto stopped = [] { return Engine::QuitSignal::Requested() != 0; };
    // A level the autoplay cannot play (a refused file) shows its card for good: photograph
    // it once, a moment after it appears, instead of every few seconds until the time is up.
    double stuckSince = -1.0;
    auto stuck = [&] {
        if (!player || player->Problem().empty()) {
            stuckSince = -1.0;
            return false;
        }
        if (stuckSince < 0.0) stuckSince = Engine::GameTime::UnscaledTime();
        return Engine::GameTime::UnscaledTime() - stuckSince >= kResultSettleSeconds;
    };
    auto step = [&] {
        session.BeforeStep({Engine::Screen::Width(), Engine::Screen::Height()});
        Engine::Runtime::Step(kHeadlessDt);
        if (renderer && shots.Due(player ? player->ShopStep() : 0)) {
            photograph();
        }
    };
    if (levelListBroken_) {
        // Nothing can start: the title card and the notice, once, and a failure.
        for (int i = 0; i < 3; ++i) Engine::Runtime::Step(kHeadlessDt);
        if (renderer) photograph();
        Engine::Log::Error("No level can be started: the level list cannot be read");
        return 1;
    }
    if (session.player) {
        // The replayed level's frames, after the boot and the fade that lead to it.
        const ReplayPlayer& replayer = *session.player;
        const auto started = Clock::now();
        const double frames =
            (kReplayStartSeconds + static_cast<double>(replayer.File().steps.size()) / ReplayFile::kStepsPerSecond) /
            kHeadlessDt;
        for (double n = 0; n < frames && !replayer.Done() && !stopped(); ++n) step();
        const double wall = std::chrono::duration<double>(Clock::now() - started).count();
        if (renderer && shots.FinalMissing()) photograph();
        if (const int signal = Engine::QuitSignal::Requested()) return StoppedBySignal(signal);
        if (!replayer.Matched()) {
            Engine::Log::Error(replayer.Summary());
            return 1;
        }
        Result(ReplayVerdict(replayer, wall));
        return 0;
    }
    while (Engine::GameTime::UnscaledTime() < duration && !done() && !stopped() && !stuck() && !stalled()) step();
    // Let the last result settle: the win screen opens a moment after the win.
    for (double end = Engine::GameTime::UnscaledTime() + kResultSettleSeconds;
         done() && !stopped() && Engine::GameTime::UnscaledTime() < end;)
        step();
    session.Finish();
    if (renderer && shots.FinalMissing()) {
        photograph();  // the final state
    }
    if (const int signal = Engine::QuitSignal::Requested()) {
        if (player) ReportAutoplay(*player, options_.levels);
        return StoppedBySignal(signal);
    }
    if (player && !ReportAutoplay(*player, options_.levels)) {
        return 1;
    }
    return 0;
}

}  // namespace Maplewick::App
