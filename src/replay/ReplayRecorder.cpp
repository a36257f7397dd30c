/*
 * Builds up one level's record while it is played and hands it over when the level is left or the
 * run ends. The scene-load hook opens the record through BeginLevel; then Pump appends the step
 * the game is about to play, and LateUpdate hashes the state that step led to. _framesDone counts
 * the steps that went through both, and Finished cuts its copy of the record to that length.
 */
#include "replay/ReplayRecorder.h"

#include <fstream>
#include <iterator>

#include "core/LevelManager.h"
#include "game/LevelReport.h"
#include "platform/InputState.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "replay/StateHash.h"

namespace Orvane::Maplewick::Replay {

std::shared_ptr<ReplayRecorder> ReplayRecorder::Install(Settings settings) {
    auto recorder = std::make_shared<ReplayRecorder>(std::move(settings));
    Engine::Runtime::SetInputSource(recorder);
    Engine::Runtime::AddSystem(recorder);
    return recorder;
}

ReplayRecorder::ReplayRecorder(Settings settings) : _settings(std::move(settings)) {
    // Load hooks stay for the process; the one hook serves whichever recorder is active.
    static const bool hooked = (Engine::Runtime::AddSceneLoadHook(&ReplayRecorder::OnSceneLoad), true);
    (void)hooked;
    _active = this;
}

ReplayRecorder::~ReplayRecorder() {
    if (_active == this) _active = nullptr;
}

// The arithmetic wraps modulo 2^64. The constant added at the end of the first line keeps the pair
// 0, 0 from starting at 0, which the later steps would leave at 0.
std::uint64_t ReplayRecorder::LevelSeed(std::uint64_t runSeed, std::uint64_t loadIndex) {
    // splitmix64 of the pair: neighbouring seeds and loads give unrelated streams.
    std::uint64_t z = runSeed * 0x9E3779B97F4A7C15ull + loadIndex + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void ReplayRecorder::OnSceneLoad() {
    if (_active) _active->BeginLevel(Engine::Runtime::SceneBeingLoaded());
}

void ReplayRecorder::BeginLevel(const std::string& sceneName) {
    // Recording stays off until the level file has been opened, so a scene that is no level, or
    // one whose file cannot be read, leaves no record.
    _recording = false;
    const std::filesystem::path path = _settings.levelFileOf ? _settings.levelFileOf(sceneName) : "";
    if (path.empty()) return;
    // Only scenes with a level file count as loads, so other scenes visited in between do not
    // shift the seeds of later levels.
    const std::uint64_t seed = LevelSeed(_settings.runSeed, _loads++);
    Engine::Random::Seed(seed);
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // the scene says why it cannot be played
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    _file = ReplayFile{};
    _file.gameVersion = _settings.gameVersion;
    _file.sceneName = sceneName;
    _file.levelFile = path.filename().string();
    _file.levelHash = ReplayFile::LevelHashOf(bytes);
    _file.seed = seed;
    _file.clock = Engine::Runtime::GetClock();
    _file.screenWidth = _screenWidth = Engine::Screen::Width();
    _file.screenHeight = _screenHeight = Engine::Screen::Height();
    for (const auto& [key, value] : Engine::PreferenceStore::Values()) _file.preferences.emplace_back(key, value);
    _framesDone = 0;
    _lastHash = 0;
    _lastCoins = 0;
    _lastSeconds = 0;
    _outcome = ReplayOutcome::Unfinished;
    // The scene is still being loaded here, so LateUpdate reads the level number from it after the
    // first frame.
    _levelKnown = false;
    _commands.clear();
    LevelReport::ForgetLastLine();
    _recording = true;
}

void ReplayRecorder::Note(ReplayCommand command) {
    if (_recording && _commands.size() < ReplayFile::kMaxCommands) _commands.push_back(command);
}

void ReplayRecorder::NoteScreen(int width, int height) {
    _noteWidth = width;
    _noteHeight = height;
}

void ReplayRecorder::Pump(double gameTime) {
    if (_settings.input) _settings.input->Pump(gameTime);
    // What the game reads lies on the grid a recording keeps, recorded or not, so that a run
    // plays the same with and without --record.
    Engine::InputState::RoundPositions();
    if (!_recording) {
        _commands.clear();
        return;
    }
    ReplayStep step;
    step.input = Engine::InputState::Sample();
    step.commands = std::move(_commands);
    _commands.clear();
    const int width = _noteWidth > 0 ? _noteWidth : Engine::Screen::Width();
    const int height = _noteHeight > 0 ? _noteHeight : Engine::Screen::Height();
    // A change in either dimension stores both: 540x960 becoming 600x960 gives one step with 600
    // and 960, and the steps after it keep 0 and 0.
    if (width != _screenWidth || height != _screenHeight) {
        step.screenWidth = _screenWidth = width;
        step.screenHeight = _screenHeight = height;
    }
    // Past the limit no step is added; LateUpdate then finds nothing new and stops hashing, so the
    // record ends at the limit with the hash that belongs there.
    if (_file.steps.size() < ReplayFile::kMaxSteps) _file.steps.push_back(std::move(step));
}

void ReplayRecorder::LateUpdate(float) {
    if (!_recording || _file.steps.size() <= _framesDone) return;
    if (!_levelKnown) {
        if (auto* levels = Engine::Runtime::FindObjectOfType<LevelManager>(true)) {
            _file.levelNumber = levels->CurrentLevel();
            _file.mapReplay = levels->IsReplaying();
            _file.allPlayed = levels->AllPlayed();
        }
        _levelKnown = true;
    }
    _framesDone = _file.steps.size();
    _lastHash = StateHash::OfActiveLevel();
    _lastCoins = StateHash::CoinsNow();
    _lastSeconds = StateHash::SecondsNow();
    // A win or loss is kept when the state moves on to something else; a later win or loss
    // replaces it.
    if (const ReplayOutcome now = StateHash::OutcomeNow(); now != ReplayOutcome::Unfinished) _outcome = now;
    // The checkpoint holds a 0-based index: after 60 frames it is step 59.
    if (_framesDone % ReplayFile::kStepsPerSecond == 0)
        _file.checkpoints.push_back({static_cast<std::uint32_t>(_framesDone - 1), _lastHash});
}

ReplayFile ReplayRecorder::Finished() const {
    ReplayFile f = _file;
    // A step already pumped but not yet hashed has no state to compare. With 121 steps and 120
    // hashed, the last one is dropped.
    f.steps.resize(_framesDone);
    while (!f.checkpoints.empty() && f.checkpoints.back().step >= _framesDone) f.checkpoints.pop_back();
    f.outcome = _outcome;
    f.coins = _lastCoins;
    f.seconds = _lastSeconds;
    f.resultLine = LevelReport::LastLine();
    f.finalHash = _lastHash;
    return f;
}

std::optional<ReplayFile> ReplayRecorder::Current() const {
    if (!_recording || _framesDone == 0) return std::nullopt;
    return Finished();
}

void ReplayRecorder::EndLevel() {
    if (!_recording) return;
    // Cleared before the callback, so a Finish after the unload does not hand the same level over
    // twice.
    _recording = false;
    if (_framesDone == 0) return;  // left before its first frame: nothing was played
    const ReplayFile f = Finished();
    if (onLevelRecorded) onLevelRecorded(f);
}

void ReplayRecorder::SceneUnloading(Engine::Scene& scene) {
    if (_recording && &scene != &Engine::Runtime::PersistentScene() && scene.Name() == _file.sceneName) EndLevel();
}

void ReplayRecorder::Finish() {
    EndLevel();
}

}  // namespace Orvane::Maplewick::Replay
