/*
 * Exercises the file helpers on real files, each test in the temporary folder of its fixture.
 * Where exact bytes matter they are read back through a plain stream, so that a fault in the
 * reader cannot hide one in the writer. What the finished file cannot show, such as the order of
 * syncs or the moment before the rename, is reached through DiskSync: SyncRecorder lists syncs or
 * makes them fail, and an observer runs code in the middle of a write.
 */
#include "engine/io/FileSystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/io/DiskSync.h"
#include "engine/io/SyncRecorder.h"
#include "engine/io/TemporaryFolder.h"

namespace Engine {

namespace {
std::string RawBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

class FileSystemTest : public ::testing::Test {
protected:
    TemporaryFolder folder_{"fs"};
};

TEST_F(FileSystemTest, TextIsWrittenWithoutAMarkAndReadWithoutOne) {
    const auto file = folder_ / "save.json";
    ASSERT_TRUE(FileSystem::WriteAllText(file, "{\"name\":\"Zo\xC3\xAB\"}"));
    EXPECT_EQ(RawBytes(file), "{\"name\":\"Zo\xC3\xAB\"}");
    // The earlier content was 15 bytes long, so a size of 8 (3 for the mark, 5 for the text) shows
    // that no old tail is left.
    ASSERT_TRUE(FileSystem::WriteAllText(file, "\xEF\xBB\xBFshort"));  // replaces, truncating
    EXPECT_EQ(FileSystem::ReadAllText(file).Value(), "short");
    EXPECT_EQ(FileSystem::ReadAllBytes(file).Value().size(), 8u);  // bytes keep the mark
    EXPECT_EQ(FileSystem::FileSize(file).Value(), 8u);
}

TEST_F(FileSystemTest, AppendWritesTheMarkOnlyIntoAnEmptyFile) {
    const auto file = folder_ / "events_1.dat";
    // The first call finds no file and writes the mark; the second finds 7 bytes and must not put
    // a mark in the middle.
    ASSERT_TRUE(FileSystem::AppendText(file, "one\n"));
    ASSERT_TRUE(FileSystem::AppendText(file, "two\n"));
    EXPECT_EQ(RawBytes(file), "\xEF\xBB\xBFone\ntwo\n");
    EXPECT_EQ(FileSystem::ReadAllText(file).Value(), "one\ntwo\n");

    const auto empty = folder_ / "empty.dat";
    // An existing file of zero bytes gets the mark too: its size at open decides, not whether the
    // call created it.
    ASSERT_TRUE(FileSystem::WriteAllText(empty, ""));
    ASSERT_TRUE(FileSystem::AppendText(empty, "x"));
    EXPECT_EQ(RawBytes(empty), "\xEF\xBB\xBFx");
}

TEST_F(FileSystemTest, FailuresComeBackWithTheReasonAndNeverThrow) {
    const auto missing = folder_ / "nope" / "file.txt";
    const IoResult<std::string> read = FileSystem::ReadAllText(missing);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("nope/file.txt"), std::string::npos) << read.Error();
    EXPECT_THROW(read.Value(), std::logic_error);
    EXPECT_FALSE(FileSystem::WriteAllText(missing, "x"));
    EXPECT_FALSE(FileSystem::AppendText(missing, "x"));
    EXPECT_FALSE(FileSystem::WriteAtomic(missing, "x"));
    EXPECT_FALSE(FileSystem::FileSize(missing));
    EXPECT_FALSE(FileSystem::ReadAllText(folder_.Path()));  // a folder is not a file
    EXPECT_FALSE(FileSystem::ListFilesByCreationTime(folder_ / "nope"));
    EXPECT_TRUE(FileSystem::DeleteFile(missing));  // nothing to delete is fine

    ASSERT_TRUE(FileSystem::WriteAllText(folder_ / "plain", "x"));
    EXPECT_FALSE(FileSystem::CreateDirectory(folder_ / "plain"));
    EXPECT_FALSE(FileSystem::CreateDirectory(folder_ / "plain" / "sub"));
    EXPECT_TRUE(FileSystem::CreateDirectory(folder_ / "a" / "b"));
    EXPECT_TRUE(FileSystem::CreateDirectory(folder_ / "a" / "b"));
    EXPECT_TRUE(FileSystem::DirectoryExists(folder_ / "a" / "b"));
}

TEST_F(FileSystemTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    const auto file = folder_ / "Preferences.json";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "old"));
    // The rename puts the new file in place of the old one, so the access asked for here applies
    // although the file already existed with default access.
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "new content", FileAccess::OwnerOnly));
    EXPECT_EQ(RawBytes(file), "new content");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(FileSystem::ListFilesByCreationTime(folder_.Path()).Value().size(), 1u);

    // Renaming onto a folder fails: the temporary file is removed and nothing else changes.
    ASSERT_TRUE(FileSystem::CreateDirectory(folder_ / "dir"));
    EXPECT_FALSE(FileSystem::WriteAtomic(folder_ / "dir", "x"));
    EXPECT_EQ(FileSystem::ListFilesByCreationTime(folder_.Path()).Value().size(), 1u);
}

TEST_F(FileSystemTest, AKilledWriterLeavesTheOldOrTheNewContentNeverAMix) {
    const auto file = folder_ / "state.json";
    // Each content is one repeated letter, so a mixed or cut file equals neither. The size gives
    // the kill a better chance to land inside a write.
    const std::string a(256 * 1024, 'a');
    const std::string b(256 * 1024, 'b');
    ASSERT_TRUE(FileSystem::WriteAtomic(file, a));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not leave this loop: it would go on running the tests as a copy of
            // the parent. Each round starts with b.
            for (int i = 0;; ++i)
                (void)FileSystem::WriteAtomic(file, i % 2 == 0 ? b : a);  // killed at any point
        }
        // Waits from 3 ms in round 0 to 25 ms in round 11, so that the kills fall at different
        // points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        ::kill(child, SIGKILL);
        // The child has to be gone before the file is read, or it could replace it again
        // meanwhile.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string content = RawBytes(file);
        ASSERT_TRUE(content == a || content == b) << "round " << round << ": " << content.size() << " bytes";
    }
}

TEST_F(FileSystemTest, ListsRegularFilesOldestFirst) {
    // Written in an order that differs from the order by name, so sorting by name alone would
    // fail. The pause keeps the times apart, because equal times are ordered by name.
    for (const char* name : {"events_3.dat", "events_1.dat", "events_2.dat"}) {
        ASSERT_TRUE(FileSystem::WriteAllText(folder_ / name, name));
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    ASSERT_TRUE(FileSystem::CreateDirectory(folder_ / "sub"));
    const IoResult<std::vector<FileEntry>> listed = FileSystem::ListFilesByCreationTime(folder_.Path());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed.Value().size(), 3u);
    EXPECT_EQ(listed.Value()[0].name, "events_3.dat");
    EXPECT_EQ(listed.Value()[1].name, "events_1.dat");
    EXPECT_EQ(listed.Value()[2].name, "events_2.dat");
    // Each file holds its own name, and events_3.dat is 12 characters long.
    EXPECT_EQ(listed.Value()[0].size, 12u);
    // Rewriting a file does not move it when the birth time is known.
    if (listed.Value()[0].isBirthTime) {
        // Writing in place keeps the same file; by modification time it would now be the last.
        ASSERT_TRUE(FileSystem::WriteAllText(folder_ / "events_3.dat", "rewritten"));
        EXPECT_EQ(FileSystem::ListFilesByCreationTime(folder_.Path()).Value()[0].name, "events_3.dat");
    }
}

TEST_F(FileSystemTest, AnAtomicWriteSyncsTheFileThenItsFolder) {
    const auto file = folder_ / "Preferences.json";
    SyncRecorder syncs;
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "new"));
    const auto entries = syncs.Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The content must be on disk before the rename makes it visible, and the rename itself is
    // durable only once the folder is synced.
    EXPECT_EQ(entries[0].kind, SyncKind::File);
    // The synced file has a temporary name, so just its folder is compared; it has to be the
    // target's, since a rename works only within one file system.
    EXPECT_EQ(entries[0].path.parent_path(), folder_.Path());
    EXPECT_EQ(entries[1].kind, SyncKind::Folder);
    EXPECT_EQ(entries[1].path, folder_.Path());
}

// A failed sync is reported: before the rename the old content stays, after it the new content is in
// place but the write is not durable. No temporary file is left either way.
TEST_F(FileSystemTest, AFailedSyncFailsTheAtomicWrite) {
    const auto file = folder_ / "Preferences.json";
    struct Case {
        SyncKind failing;
        int error;
        std::string contentAfter;
        std::string errorText;
    };
    // An empty errorText means the write has to succeed: EINVAL from a folder sync is tolerated,
    // while EIO is reported.
    const Case cases[] = {{SyncKind::File, EIO, "old", "Cannot sync"},
                          {SyncKind::Folder, EIO, "new", "Cannot sync the folder of"},
                          {SyncKind::Folder, EINVAL, "new", ""}};  // a file system without folder syncs
    for (const Case& c : cases) {
        ASSERT_TRUE(FileSystem::WriteAtomic(file, "old"));
        SyncRecorder syncs;
        syncs.Fail(c.failing, folder_.Path(), c.error);
        const IoStatus written = FileSystem::WriteAtomic(file, "new");
        EXPECT_EQ(written.IsOk(), c.errorText.empty());
        if (!c.errorText.empty()) {
            EXPECT_NE(written.Error().find(c.errorText), std::string::npos) << written.Error();
            EXPECT_NE(written.Error().find("Input/output error"), std::string::npos) << written.Error();
        }
        EXPECT_EQ(RawBytes(file), c.contentAfter);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
    }
}

// Observes the write between its sync and its rename, where a cut-off write leaves its temporary file.
class CleanupDuringWrite final : public DiskSync::Observer {
public:
    explicit CleanupDuringWrite(std::filesystem::path file) : file_(std::move(file)) {
        DiskSync::SetObserver(this);
    }
    ~CleanupDuringWrite() override { DiskSync::SetObserver(nullptr); }
    int BeforeSync(SyncKind kind, const std::filesystem::path&) override {
        // The temporary file exists at this point, so the cleanup has to recognise it as in use.
        // 99 stands for a failed cleanup and cannot pass for the expected 0.
        if (kind == SyncKind::File) removed = FileSystem::RemoveStaleTemporaries(file_).ValueOr(99);
        return 0;
    }
    size_t removed = 0;

private:
    std::filesystem::path file_;
};

TEST_F(FileSystemTest, StaleTemporariesAreRemovedButNeverOneBeingWritten) {
    const auto file = folder_ / "Activated.json";
    const std::string pid = std::to_string(::getpid());
    // A killed run of this process's pid (pids are reused) and of another one.
    for (const std::string& name :
         {".Activated.json.tmp-" + pid + "-0", std::string(".Activated.json.tmp-1-5")})
        ASSERT_TRUE(FileSystem::WriteAllText(folder_ / name, "{\"cut"));
    // Near misses that must stay: the target itself, names with no number, with one number or with
    // a letter for the second, another file's temporary and one without the leading dot.
    const std::vector<std::string> others = {"Activated.json",        ".Activated.json.tmp-",
                                             ".Activated.json.tmp-1", ".Activated.json.tmp-1-x",
                                             ".Other.json.tmp-1-5",   "Activated.json.tmp-1-5"};
    for (const std::string& name : others) ASSERT_TRUE(FileSystem::WriteAllText(folder_ / name, "keep"));
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(file).ValueOr(0), 2u);
    for (const std::string& name : others) EXPECT_TRUE(FileSystem::FileExists(folder_ / name)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}),
              static_cast<std::ptrdiff_t>(others.size()));

    CleanupDuringWrite cleanup(file);
    // Had the cleanup deleted the temporary file, the rename would find nothing and the write
    // would fail.
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "written"));
    EXPECT_EQ(cleanup.removed, 0u);
    EXPECT_EQ(RawBytes(file), "written");
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(folder_ / "missing" / "x.json").ValueOr(99), 0u);
}

}  // namespace Engine
