/*
 * Checks that the component setups in a table, each with one unusable setting, report exactly that
 * setting, and that a complete setup reports none. Each table row pairs a function that builds the
 * faulty component on a fresh object with the message expected from it. The build type picks the
 * check: release builds count the logged error, debug builds expect the process to die.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestHarness.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootHead.h"
#include "terrain/DestructibleTerrain.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {

// A component built without a setting it cannot work without names what is missing; a debug
// build stops at once, a release build logs it as an error and goes on.
class MissingSettingTest : public Testing::EngineTest {};

struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    const char* message;
};

// To cover another required setting, add a row here; the test loop picks it up unchanged.
const Case kCases[] = {
    {"TerrainWithoutMaterial",
     [](GameObject& o) { o.AddComponent<DestructibleTerrain>(DestructibleTerrain::Settings{}); },
     "DestructibleTerrain needs a material"},
    {"TipWithoutRoot",
     [](GameObject& o) {
         o.AddComponent<Digging::RootHead>(Testing::PlayedLevel())->Configure({nullptr, nullptr});
     },
     "RootHead needs its root"},
    {"WavesWithoutRoot",
     [](GameObject& o) {
         o.AddComponent<RootEffectHandler>(Testing::PlayedLevel())->Configure({nullptr, 1, 0.05f});
     },
     "RootEffectHandler needs its root"},
    {"WavesThatNeverMove",
     [](GameObject& o) {
         // The root is real here, so the speed of 0 is the only fault left to report.
         RootCreator* root = o.AddComponent<RootCreator>(Testing::PlayedLevel());
         o.AddComponent<RootEffectHandler>(Testing::PlayedLevel())->Configure({root, 0, 0.05f});
     },
     "RootEffectHandler needs a water speed above 0"},
};

TEST_F(MissingSettingTest, AMissingSettingIsNamed) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
#ifdef NDEBUG
        // The capture has to exist before the build runs, since the error is logged during it.
        LogCapture log;
        c.build(*Runtime::CreateObject(c.name));
        // Exactly one: silence fails, and so does reporting the same fault twice.
        EXPECT_EQ(log.Count(c.message, LogLevel::Error), 1);
#else
        // The death happens in a child process, so the loop goes on to the next case.
        EXPECT_DEATH(c.build(*Runtime::CreateObject(c.name)), "");
#endif
    }
}

TEST_F(MissingSettingTest, ACompleteSetupSaysNothing) {
    LogCapture log;
    GameObject* o = Runtime::CreateObject("Root");
    RootCreator* root = o->AddComponent<RootCreator>(Testing::PlayedLevel());
    o->AddComponent<RootEffectHandler>(Testing::PlayedLevel())->Configure({root, 8, 0.3f});
    // Only the root is required: the second setting stays null and must not be reported.
    o->AddComponent<Digging::RootHead>(Testing::PlayedLevel())->Configure({root, nullptr});
    DestructibleTerrain::Settings grid;
    grid.material = std::make_shared<Material>("Soil");
    grid.columns = grid.rows = 1;
    Runtime::CreateObject("Terrain")->AddComponent<DestructibleTerrain>(std::move(grid));
    // The word "needs" occurs in each message of kCases, so one count covers them all.
    EXPECT_EQ(log.Count("needs", LogLevel::Error), 0);
}

}  // namespace
