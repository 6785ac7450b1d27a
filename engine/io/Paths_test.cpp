/*
 * Checks the order in which the two roots are chosen: a path set by hand, then the default.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {

TEST(PathsTest, AssetsRootComesFromTheEnvironmentUnlessSet) {
    const char* previous = std::getenv("GAME_ASSETS_DIR");
    // A copy, because the pointer from getenv may no longer be valid once the variable is changed.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;

    ::setenv("GAME_ASSETS_DIR", "/somewhere/assets", 1);
    Paths::SetAssetsPath({});
    EXPECT_EQ(Paths::AssetsPath(), "/somewhere/assets");
    Paths::SetAssetsPath("/other");
    EXPECT_EQ(Paths::AssetsPath(), "/other");

    ::unsetenv("GAME_ASSETS_DIR");
    Paths::SetAssetsPath({});
    // This test runs from a build folder inside the repository: its assets folder is found.
    EXPECT_EQ(Paths::AssetsPath().filename(), "assets");
    EXPECT_TRUE(std::filesystem::is_directory(Paths::AssetsPath()));

    // The variable goes back first; clearing the path then makes later tests look it up anew
    // instead of keeping this test's root.
    if (saved) ::setenv("GAME_ASSETS_DIR", saved->c_str(), 1);
    Paths::SetAssetsPath({});
}

TEST(PathsTest, PersistentDataPathIsSettableAndDefaultsBesideTheExecutable) {
    Paths::SetPersistentDataPath("/tmp/some-data");
    EXPECT_EQ(Paths::PersistentDataPath(), "/tmp/some-data");
    Paths::SetPersistentDataPath({});
    EXPECT_EQ(Paths::PersistentDataPath(), Paths::ExecutableDirectory() / "data");
}

}  // namespace Engine
