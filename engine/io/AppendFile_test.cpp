/*
 * Checks AppendFile on real files in a temporary folder, both the exact bytes left after two
 * openings and the error when a file cannot be created.
 */
#include "engine/io/AppendFile.h"

#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/TemporaryFolder.h"

namespace Engine {
namespace {

TEST(AppendFileTest, LinesFollowOneByteOrderMarkAndReopeningAppends) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "lines.dat";
    {
        AppendFile file;
        ASSERT_TRUE(file.Open(path).IsOk());
        ASSERT_TRUE(file.Append("a\n").IsOk());
        ASSERT_TRUE(file.Append("b\n").IsOk());
    }
    AppendFile again;
    // The first object closed its file on leaving the scope, so this opening finds existing
    // content.
    ASSERT_TRUE(again.Open(path).IsOk());
    ASSERT_TRUE(again.Append("c\n").IsOk());
    again.Close();
    // The expected literal is split after the mark because the hex escape would otherwise take the
    // letter a as another digit.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FileSystem::ReadAllBytes(path).Value().data()),
                          FileSystem::ReadAllBytes(path).Value().size()),
              "\xEF\xBB\xBF" "a\nb\nc\n");
    EXPECT_FALSE(again.Append("d\n").IsOk());
}

TEST(AppendFileTest, AFolderThatCannotBeWrittenIsAnErrorNamingThePath) {
    TemporaryFolder folder;
    AppendFile file;
    // Opening creates a file but not its parent folder, so this fails.
    const auto status = file.Open(folder.Path() / "missing" / "x.dat");
    EXPECT_FALSE(status.IsOk());
    EXPECT_NE(status.Error().find("x.dat"), std::string::npos);
    EXPECT_FALSE(file.IsOpen());
}

}  // namespace
}  // namespace Engine
