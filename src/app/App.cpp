#include "app/App.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "app/GameScenes.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "game/GameManager.h"
#include "levels/AutoPlayer.h"
#include "platform/Engine.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "platform/ScriptedInput.h"
#include "platform/SdlRuntime.h"
#include "platform/Window.h"
#include "platform/WindowInput.h"

namespace Maplewick::App {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstScene = "Boot";
constexpr float kHeadlessDt = 1.0f / 60.0f;
constexpr double kHeadlessSeconds = 10.0;          // a headless run without autoplay
constexpr double kAutoplaySecondsPerLevel = 180.0;  // far more than a level takes
constexpr double kScreenshotEverySeconds = 2.0;
constexpr double kResultSettleSeconds = 1.5;  // the win screen opens 1 s after the win
constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;

void LoadFirstScene()
{
    if (!Engine::Runtime::LoadSceneNow(kFirstScene)) {
        Engine::Log::Warning(fmt::format("No scene named \"{}\" is registered; the screen stays empty", kFirstScene));
    }
}

void RestartScene()
{
    // A level restarts the way its restart button does; other scenes are simply rebuilt.
    if (auto* levels = Engine::Runtime::FindObjectOfType<Orvane::Maplewick::LevelManager>()) {
        levels->RestartLevel();
        return;
    }
    const std::string name = Engine::Runtime::ActiveScene().Name();
    if (!Engine::Runtime::LoadScene(name)) {
        Engine::Log::Warning(fmt::format("Scene \"{}\" cannot be restarted", name));
    }
}

/// Smoothed frames per second for the --fps overlay.
class FpsMeter {
public:
    void Frame(float dt)
    {
        if (dt > 0.0f) {
            fps_ = fps_ <= 0.0f ? 1.0f / dt : fps_ * 0.95f + (1.0f / dt) * 0.05f;
        }
    }
    void Draw(Engine::DrawList& list) const
    {
        Engine::UiTextItem text;
        text.text = fmt::format("{:.0f} fps", fps_);
        text.pixelSize = 16.0f;
        text.color = Engine::ColorFromHex(0x2D3436);
        text.rect = {8.0f, 8.0f, 120.0f, 20.0f};
        text.hAlign = Engine::HAlign::Left;
        list.ui.emplace_back(std::move(text));
    }

private:
    float fps_ = 0.0f;
};

}  // namespace

void App::SetUp()
{
    std::string dir = options_.dataDir;
    if (dir.empty()) {
        dir = Engine::SdlRuntime::UserDataDir("Orvane", "Maplewick");
    }
    if (dir.empty()) {
        Engine::Log::Warning("No folder for saved data; progress lasts until the game closes");
        Engine::PreferenceStore::OpenInMemory();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        Engine::Log::SetFile((std::filesystem::path(dir) / "maplewick.log").string());
        Engine::PreferenceStore::Open(dir);
    }
    if (options_.resetProgress) {
        Engine::PreferenceStore::DeleteAll();
        Engine::Log::Info("Progress reset");
    }
    Engine::Random::Seed(options_.seed);
    RegisterGameScenes(MAPLEWICK_CONTENT_DIR);
    if (!options_.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshotDir, ec);
    }
}

int App::Run()
{
    SetUp();
    const int code = options_.headless ? RunHeadless() : RunWindowed();
    Engine::Runtime::Reset();
    return code;
}

int App::RunWindowed()
{
    std::unique_ptr<Engine::Window> window;
    try {
        window = std::make_unique<Engine::Window>();
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("The game window could not be opened: {}", e.what()));
        return 1;
    }
    auto input = std::make_shared<Engine::WindowInput>();
    bool running = true;
    bool focused = true;
    input->onQuit = [&] { running = false; };
    input->onFocus = [&](bool gained) { focused = gained; };
    input->onKey = [&](Engine::Key key) {
        switch (key) {
        case Engine::Key::Escape:
            running = false;
            break;
        case Engine::Key::Restart:
            RestartScene();
            break;
        case Engine::Key::Fullscreen:
            window->ToggleFullscreen();
            break;
        }
    };
    Engine::Runtime::SetInputSource(input);
    const glm::vec2 initial = window->GameScreenSize();
    input->SetScreenSize(static_cast<int>(initial.x), static_cast<int>(initial.y));
    LoadFirstScene();

    Engine::SceneDrawCollector collector;
    Engine::DrawList list;
    FpsMeter fps;
    int shot = 0;
    double nextShot = 0.0;
    auto last = Clock::now();
    while (running) {
        window->PumpEvents(*input);
        const auto now = Clock::now();
        // A long stall (a dragged window, a debugger) must not fast-forward the game.
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        if (!running) {
            break;
        }
        const glm::vec2 screen = window->GameScreenSize();
        if (!focused) {
            // Paused while the window is in the background: no game time passes, but the
            // window is still redrawn now and then in case it was uncovered or resized.
            window->Renderer().Draw(list, collector.Collect(list, screen));
            window->Renderer().Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        input->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Engine::Runtime::Step(dt);
        const glm::mat4 camera = collector.Collect(list, screen);
        fps.Frame(dt);
        if (options_.showFps) {
            fps.Draw(list);
        }
        window->Renderer().Draw(list, camera);
        if (!options_.screenshotDir.empty() && Engine::GameTime::Time() >= nextShot) {
            window->Renderer().SavePng(
                (std::filesystem::path(options_.screenshotDir) / fmt::format("shot_{:04}.png", ++shot)).string());
            nextShot = Engine::GameTime::Time() + kScreenshotEverySeconds;
        }
        window->Renderer().Present();
        // Without vsync, keep to the target frame rate instead of spinning.
        const int target = Engine::GameTime::TargetFrameRate();
        if (target > 0) {
            const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return 0;
}

int App::RunHeadless()
{
    // Autoplay drives the pointer itself; otherwise nothing touches the screen.
    std::shared_ptr<Orvane::Maplewick::Levels::AutoPlayer> player;
    if (options_.autoplay) {
        player = std::make_shared<Orvane::Maplewick::Levels::AutoPlayer>(
            Orvane::Maplewick::Levels::AutoPlayer::FromLevelFolder(std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "levels"));
        Engine::Runtime::SetInputSource(player);
    } else {
        Engine::Runtime::SetInputSource(std::make_shared<Engine::ScriptedInput>());
    }
    Engine::Screen::SetSize(kHeadlessWidth, kHeadlessHeight);
    LoadFirstScene();

    // Drawing costs time, so a headless run draws only the frames it photographs.
    std::unique_ptr<Engine::Renderer2D> renderer;
    if (!options_.screenshotDir.empty()) {
        try {
            renderer = Engine::Renderer2D::CreateOffscreen(kHeadlessWidth, kHeadlessHeight);
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Offscreen drawing is not available: {}", e.what()));
            return 1;
        }
    }
    Engine::SceneDrawCollector collector;
    Engine::DrawList list;
    int shot = 0;
    double nextShot = 0.0;
    auto photograph = [&] {
        const glm::mat4 camera = collector.Collect(list, {kHeadlessWidth, kHeadlessHeight});
        renderer->Draw(list, camera);
        const auto path = std::filesystem::path(options_.screenshotDir) / fmt::format("shot_{:04}.png", ++shot);
        if (renderer->SavePng(path.string())) {
            Engine::Log::Info(fmt::format("Screenshot {}", path.string()));
        }
    };
    // Autoplay ends when enough levels are won, or when they took far longer than a player
    // would need.
    const double duration = (options_.autoplay ? kAutoplaySecondsPerLevel : kHeadlessSeconds) *
                            static_cast<double>(options_.levels);
    auto done = [&] { return player && player->LevelsWon() >= options_.levels; };
    bool lastFramePhotographed = false;
    // A picture at every change of game state and of the screen shown, and every few seconds.
    const void* lastState = nullptr;
    int lastScreen = -1;
    auto changed = [&] {
        const void* state = Orvane::Maplewick::GameManagement::GameManager::CurrentState();
        int screen = -1;
        if (auto* ui = Engine::Runtime::FindObjectOfType<Orvane::Maplewick::UIManager>())
            screen = static_cast<int>(ui->CurrentScreen());
        const bool any = state != lastState || screen != lastScreen;
        lastState = state;
        lastScreen = screen;
        return any;
    };
    auto step = [&] {
        Engine::Runtime::Step(kHeadlessDt);
        lastFramePhotographed = false;
        if (renderer && (changed() || Engine::GameTime::UnscaledTime() >= nextShot)) {
            photograph();
            lastFramePhotographed = true;
            nextShot = Engine::GameTime::UnscaledTime() + kScreenshotEverySeconds;
        }
    };
    while (Engine::GameTime::UnscaledTime() < duration && !done()) step();
    // Let the last result settle: the win screen opens a moment after the win.
    for (double end = Engine::GameTime::UnscaledTime() + kResultSettleSeconds;
         done() && Engine::GameTime::UnscaledTime() < end;)
        step();
    if (renderer && !lastFramePhotographed) {
        photograph();  // the final state
    }
    if (player) {
        Engine::Log::Info(fmt::format("Autoplay: {} of {} levels won, {} lost", player->LevelsWon(), options_.levels,
                                      player->LevelsLost()));
        if (!done()) {
            if (!player->Problem().empty()) {
                Engine::Log::Error(fmt::format("Autoplay stopped: {}", player->Problem()));
            }
            return 1;
        }
    }
    return 0;
}

}  // namespace Maplewick::App
