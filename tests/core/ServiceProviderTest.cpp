/*
 * Checks how ServiceProvider finds Service components by name. Tests put services on objects, call
 * Initialize to register what the scene holds, then look them up by class with GetService.
 * Services added later are found after a new Initialize, and an entry whose object is gone counts
 * as missing.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "core/ServiceProvider.h"

using namespace Engine;
using CoreFramework::Service;
using CoreFramework::ServiceProvider;

namespace {
struct AudioService : Service {};
struct LoudAudioService : AudioService {};
struct Other : Service {};

struct AsksForMissing : Component {
    int reached = 0;
    void Update() override {
        // The lookup throws, so reached stays 0 as long as the exception ends Update here.
        ServiceProvider::GetService<Other>();
        ++reached;
    }
};
struct Counter : Component {
    int n = 0;
    void Update() override { ++n; }
};

class ServiceProviderTest : public Testing::EngineTest {};
}  // namespace

TEST_F(ServiceProviderTest, ServicesAreFoundByTheirExactClass) {
    auto* loud = Runtime::CreateObject("a")->AddComponent<LoudAudioService>();
    ServiceProvider::Initialize();
    EXPECT_EQ(&ServiceProvider::GetService<LoudAudioService>(), loud);
    EXPECT_EQ(loud->GetServiceName(), "LoudAudioService");
    // LoudAudioService derives from AudioService but is registered under its own class name, so
    // asking for the base finds nothing.
    EXPECT_THROW(ServiceProvider::GetService<AudioService>(), KeyNotFoundError);
}

TEST_F(ServiceProviderTest, AnObjectOfAnotherClassUnderTheNameIsAnInvalidCast) {
    struct Impostor : Service {
        // Takes the name of Other, so the lookup finds an entry, but the object behind it fails
        // the cast.
        std::string GetServiceName() const override { return "Other"; }
    };
    Runtime::CreateObject("a")->AddComponent<Impostor>();
    ServiceProvider::Initialize();
    EXPECT_THROW(ServiceProvider::GetService<Other>(), InvalidCastError);
}

TEST_F(ServiceProviderTest, TwoServicesOfOneClassAreADuplicateKey) {
    Runtime::CreateObject("a")->AddComponent<Other>();
    Runtime::CreateObject("b")->AddComponent<Other>();
    // The clash shows up here, not when the second component is added.
    EXPECT_THROW(ServiceProvider::Initialize(), DuplicateKeyError);
}

TEST_F(ServiceProviderTest, InitializeRebuildsFromTheSceneAndStaleEntriesAreMissing) {
    GameObject* o = Runtime::CreateObject("a");
    o->AddComponent<Other>();
    ServiceProvider::Initialize();
    Runtime::Destroy(o);
    Step();
    EXPECT_THROW(ServiceProvider::GetService<Other>(), KeyNotFoundError);  // stale entry, object gone
    auto* fresh = Runtime::CreateObject("b")->AddComponent<Other>();
    ServiceProvider::Initialize();
    EXPECT_EQ(&ServiceProvider::GetService<Other>(), fresh);
}

TEST_F(ServiceProviderTest, AMissingServiceEndsOnlyThatCallback) {
    auto* asker = Runtime::CreateObject("a")->AddComponent<AsksForMissing>();
    auto* counter = Runtime::CreateObject("b")->AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(asker->reached, 0);
    EXPECT_EQ(counter->n, 2);
    // Initialize is not called in this test, and the asker asks once a frame, so two frames log
    // two errors.
    EXPECT_EQ(log.Count("Other is not registered", LogLevel::Error), 2);
}
