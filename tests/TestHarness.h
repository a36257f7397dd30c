#pragma once
// Shared fixture for tests that run the engine: a fresh runtime, every registered static of the
// game put back, in-memory preferences, a scripted pointer, a log capture, and helpers to step
// frames at a fixed dt.
#include <gtest/gtest.h>

#include <memory>

#include "core/LevelContext.h"
#include "game/GameFlow.h"
#include "core/StaticRegistry.h"
#include "platform/Engine.h"
#include "platform/ScriptedInput.h"

namespace Testing {

/// A hand-built scene's context with the game's flow, as a level's game manager gives it.
struct HandBuiltLevel : Engine::Component {
    explicit HandBuiltLevel(CoreFramework::LevelContext& level) : flow(level) {}
    Orvane::Maplewick::GameManagement::GameFlow flow;
};

/// The context of the level scene being played (or being built). A scene a test builds by hand
/// gets one, with the game's flow, on its own object the first time it is asked for.
inline CoreFramework::LevelContext& PlayedLevel() {
    if (auto* level = CoreFramework::LevelContext::Active()) return *level;
    Engine::GameObject* obj = Engine::Runtime::ActiveScene().CreateObject("Level");
    auto* level = obj->AddComponent<CoreFramework::LevelContext>();
    auto* holder = obj->AddComponent<HandBuiltLevel>(*level);
    level->flow = &holder->flow;
    return *level;
}

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Log::SetStderr(false);
        Engine::Runtime::Reset();
        CoreFramework::StaticRegistry::ResetAll();
        Engine::PreferenceStore::OpenInMemory();
        Engine::Screen::SetSize(540, 960);
        input = std::make_shared<Engine::ScriptedInput>();
        Engine::Runtime::SetInputSource(input);
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        CoreFramework::StaticRegistry::ResetAll();
        Engine::Log::SetStderr(true);
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) Engine::Runtime::Step(dt);
    }
    /// Steps frames until `seconds` of game time have passed.
    void StepSeconds(double seconds, float dt = kDt) {
        double end = Engine::GameTime::Time() + seconds;
        while (Engine::GameTime::Time() + 1e-9 < end) Engine::Runtime::Step(dt);
    }
    double Now() const { return Engine::GameTime::Time(); }
    /// Time that runs on while a panel holds the game's clock.
    double RealNow() const { return Engine::GameTime::UnscaledTime(); }
    /// Presses and releases at a screen point in the next frame.
    void TapNow(Engine::Vec2 screen) { input->Tap(Now(), screen); }

    std::shared_ptr<Engine::ScriptedInput> input;
    Engine::LogCapture log;
};

}  // namespace Testing
