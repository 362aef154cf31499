/*
 * Checks that resources are found by a path without its ending, shared while in use, and refused
 * outside the resource folder.
 */
#include "tests/engine/assets/AssetsFixture.h"

using namespace engine;
using velmora_test::AssetsTest;

namespace {

using ResourcesTest = AssetsTest;

TEST_F(ResourcesTest, LoadsByPathCachesAndUnloads) {
    Write("Json/Settings.json", "{}");
    Write("Json/Settings.txt", "not this one");
    auto a = Resources::Load<TextAsset>("Json/Settings");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "{}") << "endings are tried in the type's order";
    // The second load returns the same object, not an equal one.
    EXPECT_EQ(Resources::Load<TextAsset>("Json/Settings"), a);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u) << "still held";
    // Only the cache holds the asset after this, so it may be unloaded.
    a.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
}

TEST_F(ResourcesTest, MissingAndEscapingPathsAnswerNull) {
    EXPECT_EQ(Resources::Load<TextAsset>("Json/Nope"), nullptr);
    // The repeated load is deliberate: it must not add a second error.
    EXPECT_EQ(Resources::Load<TextAsset>("Json/Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing resource is reported once";
    EXPECT_TRUE(log.Contains("Resource not found: Json/Nope"));
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
    EXPECT_TRUE(log.Contains("Resource path refused: '../secret'"));
}

}  // namespace
