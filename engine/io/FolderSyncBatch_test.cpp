#include "engine/io/FolderSyncBatch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include "engine/io/FileSystem.h"
#include "engine/io/SyncRecorder.h"
#include "engine/io/TemporaryFolder.h"

namespace Engine {

namespace {
// "F <file name>" or "D <folder name>" per sync, in order.
std::string Listing(const SyncRecorder& syncs) {
    std::string listing;
    for (const auto& entry : syncs.Entries())
        listing += (entry.kind == SyncKind::File ? "F " : "D ") + entry.path.filename().string().substr(0, 3) + " ";
    return listing;
}
}  // namespace

class FolderSyncBatchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FileSystem::CreateDirectory(folder_ / "b")); }
    TemporaryFolder folder_{"batch"};
};

// Each write syncs its file at once; each folder is synced once, when the batch closes, and only
// then. Writes after the close, or on another thread, sync their folder themselves.
TEST_F(FolderSyncBatchTest, EachFolderIsSyncedOnceWhenTheBatchCloses) {
    SyncRecorder syncs;
    FolderSyncBatch batch;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "one", "1"));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "b" / "two", "2"));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "one", "3"));
    std::thread([this] { ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "b" / "own", "4")); }).join();
    EXPECT_EQ(Listing(syncs), "F .on F .tw F .on F .ow D b ");
    EXPECT_EQ(FileSystem::ReadAllText(folder_ / "one").Value(), "3");  // in place before the close

    syncs.Clear();
    ASSERT_TRUE(batch.Close());
    const std::string folderName = folder_.Path().filename().string().substr(0, 3);
    EXPECT_EQ(Listing(syncs), "D " + folderName + " D b ");

    syncs.Clear();
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "one", "5"));
    EXPECT_EQ(Listing(syncs), "F .on D " + folderName + " ");
}

// A folder that cannot be synced fails the close by name; the other folders are still synced. An
// inner batch syncs its own folders at its close, the outer one keeps collecting.
TEST_F(FolderSyncBatchTest, AFailedFolderSyncFailsTheCloseAndBatchesNest) {
    SyncRecorder syncs;
    syncs.Fail(SyncKind::Folder, folder_ / "b", EIO);
    FolderSyncBatch outer;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "one", "1"));
    {
        FolderSyncBatch inner;
        ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "b" / "two", "2"));
        syncs.Clear();
        const IoStatus closed = inner.Close();
        ASSERT_FALSE(closed);
        EXPECT_NE(closed.Error().find("Cannot sync the folder '" + (folder_ / "b").string() + "'"), std::string::npos)
            << closed.Error();
        EXPECT_NE(closed.Error().find("Input/output error"), std::string::npos) << closed.Error();
        EXPECT_EQ(Listing(syncs), "D b ");
    }
    EXPECT_EQ(FileSystem::ReadAllText(folder_ / "b" / "two").Value(), "2");
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "b" / "three", "3"));
    syncs.Clear();
    EXPECT_FALSE(outer.Close());
    EXPECT_EQ(syncs.Count(SyncKind::Folder), 2u) << Listing(syncs);
}

}  // namespace Engine
