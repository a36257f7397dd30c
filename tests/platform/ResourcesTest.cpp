/*
 * Checks how resource paths are resolved, loaded and refused, using a small throwaway folder tree.
 * The fixture writes the files and points the global content root at them, and its teardown clears
 * the root so that no later test reads from this tree. The last test works without the fixture: it
 * clears the root itself and looks for a noise profile there.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "resources" / "Dir");
        std::ofstream(root / "resources" / "Dir" / "Thing.json") << R"({"a": 1})";
        std::ofstream(root / "resources" / "Broken.json") << "{not json";
        // Lies beside the resources folder, so "../outside" names a file that exists and a refusal
        // can only come from the path.
        std::ofstream(root / "outside.json") << R"({"secret": true})";
        Resources::SetContentRoot(root);
    }
    void TearDown() override { Resources::SetContentRoot({}); }
    Testing::ScratchDir scratch{"maplewick_res"};
    // Bound from scratch, so scratch has to stay declared above it.
    const fs::path& root = scratch.Path();
};
}  // namespace

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadJson("Dir/Thing")["a"], 1);
    EXPECT_EQ(Resources::LoadJson("Dir/Thing.json")["a"], 1);
    EXPECT_EQ(Resources::Resolve("Dir/Thing"), root / "resources" / "Dir" / "Thing.json");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    // The third path goes down one folder and up two; the last one ends at the resources folder
    // itself.
    const char* bad[] = {"../outside", "../outside.json", "Dir/../../outside", "/etc/passwd", "", "Dir/.."};
    for (const char* p : bad) {
        EXPECT_THROW(Resources::Resolve(p), ResourcePathError) << p;
        EXPECT_FALSE(Resources::Exists(p)) << p;
    }
}

TEST_F(ResourcesTest, MissingAndUnparsableFilesAreErrors) {
    EXPECT_THROW(Resources::LoadJson("Dir/Nothing"), FileNotFoundError);
    EXPECT_THROW(Resources::LoadJson("NoDir/Thing"), FileNotFoundError);
    // A file that exists but does not parse throws the same type as a missing one.
    EXPECT_THROW(Resources::LoadJson("Broken"), FileNotFoundError);
    EXPECT_FALSE(Resources::Exists("Dir"));  // a folder is not a resource
}

TEST(ResourcesBuiltIn, ShippedNoiseProfileIsFound) {
    Resources::SetContentRoot({});
    EXPECT_TRUE(Resources::Exists("CameraSystem/6DNoise"));
}
