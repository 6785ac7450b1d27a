/*
 * Tests a keyed, SQLite-backed record store on real files: round trips, the order of queued and
 * immediate writes, tampering, damage, refused folders, sync counts and full disks. The fixture
 * gives each test its own folder, and many tests write in an inner scope so that destroying the
 * database closes it before the file is reopened, inspected or spoiled. What survived is then read
 * through a second ObjectDatabase or a plain SQLite connection. Disk faults come from helpers that
 * act only while they are in scope, so a test can fail a write and then carry on with a working
 * disk.
 */
#include "engine/storage/ObjectDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/io/SyncRecorder.h"
#include "engine/log/Log.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/WriteFailures.h"
#include "engine/testing/DatabaseFolderCapacity.h"
#include "engine/testing/SmallFileSystem.h"

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

// The raw SQL in the tampering test and the DatabasePref_Unreadable count spell these names out,
// so a change here has to be repeated there.
const RecordSchema kSchema{"DatabasePref", "_id", "owner_id", "pref_dictionary"};

// The key depends on the seed alone, so two opens with one seed can read each other's records.
// Seed 1 gives 1, 8, 15 and so on, and a sum above 255 wraps; seeds 1 and 2 differ in every byte.
std::vector<uint8_t> Key(uint8_t seed) {
    std::vector<uint8_t> key(ObjectDatabase::kKeySize);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(seed + i * 7);
    return key;
}

class ObjectDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("objectdb_test_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        // Only dir_ exists at this point. The "nested" folder is missing, so opening the database
        // has to create it.
        path_ = dir_ / "nested" / "default_user";
        // The failure count is shared by the whole process, so it is cleared before each test; the
        // full-disk test expects an exact total.
        WriteFailures::Reset();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The caller owns the database, and letting the pointer go closes it. In a chain such as
    // Open()->Find(id)->Members() the temporary lives to the end of the full expression, so the
    // record is read before the close.
    std::unique_ptr<ObjectDatabase> Open(uint8_t keySeed = 1) {
        return std::make_unique<ObjectDatabase>(path_, Key(keySeed), kSchema);
    }

    // Creates the record and writes all its members in one call. A MemberMap is sorted, so the
    // changes reach Write in ascending key order; a test that needs another order has to build its
    // own list.
    static std::shared_ptr<ObjectRecord> Store(ObjectDatabase& db, const std::string& id, const MemberMap& members,
                                               WriteMode mode = WriteMode::Synchronous) {
        auto record = db.Create(id, "owner");
        std::vector<MemberChange> changes;
        for (const auto& [k, v] : members) changes.emplace_back(k, v);
        db.Write(record, changes, mode);
        return record;
    }

    // A file that cannot be opened yields an empty string, so a missing WAL adds nothing to a
    // search through the bytes.
    std::string FileBytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Counts through a plain SQLite connection, which sees the table as it is stored and needs no
    // key. Callers close the ObjectDatabase first so that its writes are finished.
    int64_t CountRows(const std::string& table) const {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM \"" + table + "\"").c_str(), -1, &statement, nullptr);
        // Stays -1 when the file or table cannot be read: a failed prepare leaves the statement
        // null, and stepping a null statement returns an error instead of a row. A missing table
        // therefore cannot pass for an empty one.
        int64_t count = -1;
        if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    }

    fs::path dir_;
    fs::path path_;
};

TEST_F(ObjectDatabaseTest, RecordsSurviveReopeningAndRevealNoValueInTheFile) {
    {
        auto db = Open();
        Store(*db, "u_Game.Save_prod", {{"Gold", "12345"}, {"Name", "\"SecretPlayerName\""}});
        auto record = db->Find("u_Game.Save_prod");
        // A change with a text replaces the member and one with nullopt removes it, so only Gold
        // may be left after reopening.
        db->Write(record, {{"Gold", "777"}, {"Name", std::nullopt}}, WriteMode::Synchronous);
    }
    auto db = Open();
    auto record = db->Find("u_Game.Save_prod");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->OwnerId(), "owner");
    EXPECT_EQ(record->Members(), (MemberMap{{"Gold", "777"}}));
    EXPECT_EQ(db->Find("absent"), nullptr);
    // Closed before the bytes are read, so the search covers the finished state of the main file
    // and the WAL together.
    db->Close();

    std::string all = FileBytes(path_) + FileBytes(path_.string() + "-wal");
    EXPECT_EQ(all.find("SecretPlayerName"), std::string::npos);
    EXPECT_EQ(all.find("777"), std::string::npos);
}

// Starts from b, d, f and g and applies the same changes sorted, shuffled and without "z". "z"
// removes a member that was never there, which must do nothing, and "g" is not mentioned, so it
// must stay.
TEST_F(ObjectDatabaseTest, ChangesInAnyOrderAddReplaceAndRemoveMembers) {
    const std::vector<std::vector<MemberChange>> orders = {
        {{"a", "A"}, {"b", "B2"}, {"c", "C"}, {"d", std::nullopt}, {"f", "F"}, {"z", std::nullopt}},
        {{"z", std::nullopt}, {"f", "F"}, {"a", "A"}, {"d", std::nullopt}, {"c", "C"}, {"b", "B2"}},
        {{"d", std::nullopt}, {"b", "B2"}, {"f", "F"}, {"c", "C"}, {"a", "A"}},
    };
    const MemberMap expected{{"a", "A"}, {"b", "B2"}, {"c", "C"}, {"f", "F"}, {"g", "G"}};
    for (size_t i = 0; i < orders.size(); ++i) {
        const std::string id = "r" + std::to_string(i);
        {
            auto db = Open();
            // "f" shrinks from 25 characters to one, so any tail of the old text left behind would
            // show in the comparison.
            auto record = Store(*db, id, {{"b", "B"}, {"d", "D"}, {"f", "a longer text than before"}, {"g", "G"}});
            db->Write(record, orders[i], WriteMode::Synchronous);
            // Checked twice: here in the live record, and below from the file after the database
            // has closed.
            EXPECT_EQ(record->Members(), expected) << i;
        }
        EXPECT_EQ(Open()->Find(id)->Members(), expected) << i;
    }
}

TEST_F(ObjectDatabaseTest, AsynchronousWritesLandInRequestOrderAndBeforeALaterSynchronousOne) {
    {
        auto db = Open();
        auto record = db->Create("r", "owner");
        for (int i = 0; i < 200; ++i) {
            // Each write sets Counter and one of Async0, Async1 and Async2, so a write applied out
            // of turn would leave an older Counter behind.
            db->Write(record, {{"Counter", std::to_string(i)}, {"Async" + std::to_string(i % 3), "x"}},
                      WriteMode::Asynchronous);
        }
        EXPECT_EQ(record->Get("Counter"), "199");  // visible at once in the live record
        db->Write(record, {{"Last", "sync"}}, WriteMode::Synchronous);
        // Nothing waits for these 100 writes except the closing of the database. If closing
        // dropped the queue, Counter would come back lower than 299.
        for (int i = 200; i < 300; ++i) db->Write(record, {{"Counter", std::to_string(i)}}, WriteMode::Asynchronous);
    }  // closing finishes the pending writes
    auto record = Open()->Find("r");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Get("Counter"), "299");
    EXPECT_EQ(record->Get("Last"), "sync");
}

// Writes share the database's encoding and sealing buffers: records of other ids, owners and sizes
// written in turn, queued or not, must each be stored whole and under their own id.
TEST_F(ObjectDatabaseTest, RecordsWrittenInTurnAreEachStoredWhole) {
    const MemberMap large{{"Gold", std::string(300, 'g')}, {"Name", "\"a fairly long player name\""}, {"Xp", "1"}};
    const MemberMap small{{"Gold", "5"}};
    {
        auto db = Open();
        auto first = db->Create("u_Game.Save_prod", "owner-with-a-long-id");
        auto second = db->Create("s", "o");
        // The long record is written just before the short one in both modes, so bytes left over
        // from the 300-character text would turn up in the record "s".
        for (const WriteMode mode : {WriteMode::Synchronous, WriteMode::Asynchronous}) {
            db->Write(first, {{"Gold", large.at("Gold")}, {"Name", large.at("Name")}, {"Xp", "1"}}, mode);
            db->Write(second, {{"Gold", "5"}}, mode);
        }
    }
    auto db = Open();
    ASSERT_NE(db->Find("u_Game.Save_prod"), nullptr);
    EXPECT_EQ(db->Find("u_Game.Save_prod")->Members(), large);
    ASSERT_NE(db->Find("s"), nullptr);
    EXPECT_EQ(db->Find("s")->Members(), small);
}

TEST_F(ObjectDatabaseTest, ARecordWrittenUnderAnotherKeyIsSetAsideWithAnErrorLine) {
    // The database is a temporary that closes at the end of this statement, so the record is in
    // the file before the second key is tried.
    Store(*Open(1), "r", {{"Gold", "5"}});
    LogCapture log;
    auto other = Open(2);
    // This lookup also moves the unreadable row out of the way, which frees the id "r" for the
    // record created next.
    EXPECT_EQ(other->Find("r"), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "record r cannot be read"));
    auto fresh = other->Create("r", "owner");
    other->Write(fresh, {{"Gold", "9"}}, WriteMode::Synchronous);
    other->Close();
    EXPECT_EQ(CountRows("DatabasePref_Unreadable"), 1);  // the old record is kept, not overwritten
    EXPECT_EQ(Open(2)->Find("r")->Get("Gold"), "9");
}

// Alters stored values behind the database's back, once it is closed, and expects each altered
// record to be refused while the untouched one still reads.
TEST_F(ObjectDatabaseTest, ATamperedOrUnknownVersionValueIsDetected) {
    {
        auto db = Open();
        Store(*db, "a", {{"Gold", "5"}});
        Store(*db, "b", {{"Gold", "6"}});
        Store(*db, "c", {{"Gold", "7"}});
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        // Flip a bit inside the cipher text of "a"; give "b" an unknown format version; move "c"'s
        // value under another id.
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE DatabasePref SET pref_dictionary = "
                               "substr(pref_dictionary, 1, 20) || x'ff' || substr(pref_dictionary, 22) WHERE _id='a';"
                               "UPDATE DatabasePref SET pref_dictionary = x'02' || substr(pref_dictionary, 2) "
                               "WHERE _id='b';"
                               "INSERT INTO DatabasePref SELECT 'd', owner_id, pref_dictionary FROM DatabasePref "
                               "WHERE _id='c';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    LogCapture log;
    auto db = Open();
    EXPECT_EQ(db->Find("a"), nullptr);
    EXPECT_EQ(db->Find("b"), nullptr);
    // "d" holds an exact copy of the value of "c", so its bytes are undamaged. That it is refused
    // shows that a value is tied to the id it was stored under.
    EXPECT_EQ(db->Find("d"), nullptr);
    ASSERT_NE(db->Find("c"), nullptr);
    // One line each for "a", "b" and "d"; reading "c" must add none.
    EXPECT_EQ(log.Count(LogChannel::Error), 3u);
}

// Each kind of damage starts from a fresh folder and must end the same way: an error line, the old
// file kept under another name, and an empty database that accepts writes.
TEST_F(ObjectDatabaseTest, ADamagedFileIsMovedAsideAndReplacedByAnEmptyDatabase) {
    struct Damage {
        const char* name;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"not a database", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "garbage"; }},
        {"emptied", [](const fs::path& p) { fs::resize_file(p, 0); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(dir_);
        {
            auto db = Open();
            Store(*db, "r", {{"Gold", "5"}});
            // 400 texts of 200 characters come to at least 80,000 bytes, so cutting the file in
            // half removes pages that hold records.
            for (int i = 0; i < 400; ++i) Store(*db, "r" + std::to_string(i), {{"Text", std::string(200, 'x')}});
        }
        {
            // Fold the journal into the file so the damage hits the records themselves.
            sqlite3* raw = nullptr;
            sqlite3_open(path_.c_str(), &raw);
            sqlite3_exec(raw, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            // This is the last connection, so its close also removes the WAL. Otherwise the next
            // open could restore pages from it and hide the damage.
            sqlite3_close(raw);
        }
        damage.apply(path_);
        LogCapture log;
        auto db = Open();
        EXPECT_TRUE(log.Contains(LogChannel::Error, "is damaged"));
        EXPECT_EQ(db->Find("r"), nullptr);
        db->Write(db->Create("r", "owner"), {{"Gold", "1"}}, WriteMode::Synchronous);
        EXPECT_EQ(db->Find("r")->Get("Gold"), "1");
        size_t asideCount = 0;
        for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
            // rfind with position 0 matches only at the start of the name, so this counts files
            // whose name begins with the prefix, whatever follows it.
            if (entry.path().filename().string().rfind("default_user.damaged-", 0) == 0) ++asideCount;
        }
        EXPECT_GE(asideCount, 1u);
    }
}

TEST_F(ObjectDatabaseTest, AFolderThatRefusesTheDatabaseIsNamedWithTheCause) {
    { Open(); }
    fs::remove(path_.string() + "-wal");
    fs::create_directory(path_.string() + "-wal");  // the journal cannot be created
    try {
        Open();
        FAIL() << "opened without its journal";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // The message has to name the folder in quotes as well as the system's reason, since
        // either one alone would not tell a user what to repair.
        EXPECT_NE(message.find("'" + path_.parent_path().string() + "'"), std::string::npos) << message;
        EXPECT_NE(message.find("Is a directory"), std::string::npos) << message;
    }
    fs::remove(path_.string() + "-wal");
    if (::geteuid() == 0) return;  // root writes into read-only folders
    // Read and execute still allow listing and entering the folder, but no file can be created in
    // it.
    fs::permissions(path_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        Open();
        ADD_FAILURE() << "opened in a read-only folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the folder is not writable: Permission denied"), std::string::npos)
            << e.what();
    }
    // Without write permission on the folder, TearDown could not delete the files inside it.
    fs::permissions(path_.parent_path(), fs::perms::owner_all);
}

// A new file goes straight into WAL: no rollback journal is created, synced and deleted first.
TEST_F(ObjectDatabaseTest, ANewDatabaseSyncsNoRollbackJournal) {
    // Declared outside the inner scope so that it outlives the database and also records the syncs
    // made while closing.
    SyncRecorder syncs;
    {
        auto db = Open();
        Store(*db, "r", {{"Gold", "5"}});
    }
    std::string listing;
    for (const auto& entry : syncs.Entries()) listing += entry.path.string() + "\n";
    EXPECT_EQ(listing.find("-journal"), std::string::npos) << listing;
    // The first WAL write (file and folder) and the close (WAL, then the new file's header).
    EXPECT_LE(syncs.Count(), 4u) << listing;
    EXPECT_EQ(Open()->Find("r")->Get("Gold"), "5");
}

// Closing keeps the WAL: a later open that wrote syncs it once, one that only read syncs nothing,
// and the next open reads what was written from the WAL.
TEST_F(ObjectDatabaseTest, ALaterCloseSyncsTheWalOnceWhenItWroteAndNothingWhenItRead) {
    Store(*Open(), "r", {{"Gold", "5"}});
    // The order matters: the reading pass expects the "6" that the writing pass stored, and so
    // also proves that the next open finds it.
    for (const bool writes : {true, false}) {
        SCOPED_TRACE(writes ? "writing" : "reading");
        std::vector<SyncRecorder::Entry> entries;
        {
            SyncRecorder syncs;
            {
                auto db = Open();
                if (writes) {
                    Store(*db, "r", {{"Gold", "6"}});
                }
                EXPECT_EQ(db->Find("r")->Get("Gold"), "6");
            }
            // Taken after the database has closed but before the recorder goes, so the syncs of
            // the close are included.
            entries = syncs.Entries();
        }
        std::string listing;
        for (const auto& entry : entries) listing += entry.path.string() + "\n";
        ASSERT_EQ(entries.size(), writes ? 1u : 0u) << listing;
        if (writes) {
            EXPECT_EQ(entries[0].path, path_.string() + "-wal");
        }
        EXPECT_TRUE(fs::exists(path_.string() + "-wal"));
    }
}

// A WAL that cannot be synced at close is checkpointed instead, with an error line.
TEST_F(ObjectDatabaseTest, AWalThatCannotBeSyncedAtCloseIsCheckpointed) {
    Store(*Open(), "r", {{"Gold", "5"}});
    LogCapture log;
    {
        SyncRecorder syncs;
        syncs.Fail(SyncKind::File, path_.string() + "-wal", EIO);
        // The database closes at the end of this statement, while the recorder still makes the
        // WAL's sync fail. The write itself must not throw, because the sync belongs to the close.
        Store(*Open(), "r", {{"Gold", "6"}});
    }
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot sync the WAL"));
    EXPECT_EQ(Open()->Find("r")->Get("Gold"), "6");
}

// A disk that fails to sync is not a damaged file: the open throws, but the next one must find the
// file usable and must not report it as damaged or set it aside.
TEST_F(ObjectDatabaseTest, AFailedSyncFailsTheOpenAndLeavesTheFileUsable) {
    {
        SyncRecorder syncs;
        syncs.Fail(SyncKind::File, dir_, EIO);
        try {
            Open();
            ADD_FAILURE() << "opened although the disk could not sync";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("disk I/O error"), std::string::npos) << e.what();
        }
    }
    LogCapture log;
    auto db = Open();
    Store(*db, "r", {{"Gold", "5"}});
    EXPECT_EQ(db->Find("r")->Get("Gold"), "5");
    EXPECT_FALSE(log.Contains(LogChannel::Error, "is damaged"));
}

// A file-size limit makes the disk look full for the next write.
class FileSizeLimit {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write call fails with an error instead, so the signal is dealt with before the
    // limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: if the handler came back first, a write in between could still
        // hit the limit and end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ObjectDatabaseTest, AFailedWriteLeavesNothingCountedAsStoredSoTheSameValuesAreWrittenAgain) {
    const std::string big(256 * 1024, 'v');
    {
        auto db = Open();
        auto record = Store(*db, "r", {{"small", "1"}});
        ASSERT_TRUE(record->Holds("small", "1"));
        std::error_code error;
        const auto wal = fs::file_size(path_.string() + "-wal", error);
        const auto main = fs::file_size(path_, error);
        {
            // The limit applies to each file the process writes, so it is set 8192 bytes above the
            // larger of the two. The 262,144-byte value does not fit in that room.
            FileSizeLimit limit(std::max<uintmax_t>(wal, main) + 8192);
            EXPECT_THROW(db->Write(record, {{"big", big}}, WriteMode::Synchronous), std::runtime_error);
        }
        EXPECT_FALSE(record->Holds("big", big));
        // "small" did reach the file earlier, but a failed write marks the whole record as
        // unsaved, and Holds then answers false for every key until a write succeeds.
        EXPECT_FALSE(record->Holds("small", "1"));
        db->Write(record, {{"big", big}}, WriteMode::Synchronous);
        EXPECT_TRUE(record->Holds("big", big));
    }
    auto reopened = Open();
    auto record = reopened->Find("r");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Get("big"), big);
    EXPECT_EQ(record->Get("small"), "1");
}

// The game rewrites the same few records all the time. The WAL is checkpointed at a few hundred KB
// and cut back after, so a 1 MB disk holds the database however many writes it takes, on a disk the
// file layer makes small and on a real small file system.
TEST_F(ObjectDatabaseTest, ManyRewritesFitA1MbDiskWithTheWalKeptSmall) {
    for (const bool realDisk : {false, true}) {
        SCOPED_TRACE(realDisk ? "tmpfs" : "file layer");
        // Both are declared before the database so that it closes before they go. They end with
        // each pass, so the first pass's limit does not reach the second.
        std::optional<Testing::DatabaseFolderCapacity> capacity;
        std::optional<Testing::SmallFileSystem> disk;
        if (realDisk) {
            disk.emplace(1024 * 1024);
            if (!disk->IsMounted()) GTEST_SKIP() << disk->Reason() << "; the file layer's case ran";
            path_ = disk->Path() / "default_user";
        } else {
            capacity.emplace(1024 * 1024);
        }
        // 3000 writes of 2000 characters are about 6 MB of text, far more than the disk holds, so
        // the test passes only if space is used again.
        const std::string padding(2000, 'p');
        uintmax_t largestWal = 0;
        {
            auto db = Open();
            auto record = db->Create("r", "owner");
            for (int i = 0; i < 3000; ++i) {
                ASSERT_NO_THROW(db->Write(record, {{"Gold", std::to_string(i)}, {"pad", padding}},
                                          WriteMode::Synchronous))
                    << "write " << i;
                std::error_code error;
                // On failure file_size returns the largest uintmax_t, so a WAL that is missing
                // here breaks the bound below instead of going unnoticed.
                largestWal = std::max<uintmax_t>(largestWal, fs::file_size(path_.string() + "-wal", error));
            }
        }
        EXPECT_LE(largestWal, 320u * 1024);
        auto db = Open();
        EXPECT_EQ(db->Find("r")->Get("Gold"), "2999");
    }
}

// Each failed write is counted, a full disk is said once whatever writes follow (synchronous,
// queued, a new record's), and the first write after room is made stores everything.
TEST_F(ObjectDatabaseTest, AFullDiskIsSaidOnceAndEveryLaterWriteTriesAgain) {
    auto db = Open();
    auto record = Store(*db, "r", {{"Gold", "1"}});
    const std::string big(64 * 1024, 'b');
    LogCapture log;
    std::shared_ptr<ObjectRecord> created;
    {
        Testing::DatabaseFolderCapacity full(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_THROW(db->Write(record, {{"big", big}}, WriteMode::Synchronous), OutOfSpaceError);
        // A queued write cannot report its failure to the caller, so nothing is thrown here; the
        // failure shows only in the count and the log.
        for (int i = 0; i < 3; ++i)
            db->Write(record, {{"Gold", std::to_string(i + 2)}}, WriteMode::Asynchronous);
        // Must happen while the disk is still full. Writes left in the queue past this scope could
        // succeed and lower the count.
        db->WaitForPendingWrites();
        created = db->Create("s", "owner");
    }
    ASSERT_NE(created, nullptr);
    // Three synchronous writes, three queued ones and the creation of "s" make 7.
    EXPECT_EQ(WriteFailures::Count(), 7u);
    ASSERT_EQ(log.Count(LogChannel::Error), 1u);
    const std::string line = log.Entries().front().message;
    EXPECT_NE(
        line.find("Saves cannot be written: the disk of '" + path_.parent_path().string() + "' is full ("),
        std::string::npos)
        << line;
    EXPECT_NE(line.find(" KB free; default_user: "), std::string::npos) << line;

    // Only Gold is passed, yet "big" is expected after reopening: the failed writes stayed in the
    // live record, and this write stores them along with its own change.
    db->Write(record, {{"Gold", "9"}}, WriteMode::Synchronous);
    db->Write(created, {{"Hint", "1"}}, WriteMode::Synchronous);
    db.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->Find("r")->Get("Gold"), "9");
    EXPECT_EQ(reopened->Find("r")->Get("big"), big);
    EXPECT_EQ(reopened->Find("s")->Get("Hint"), "1");
}

// The file layer's path limit, measured: at it the database opens, past it the open says why.
TEST_F(ObjectDatabaseTest, APathPastTheFileLayersLimitIsRefusedWithBothLengths) {
    const size_t limit = SqliteConnection::MaxPathLength();
    for (const size_t length : {limit, limit + 1}) {
        SCOPED_TRACE(length);
        std::string path = dir_.string();
        // Adds 100 characters a time and stops with room for a slash and a last name of 1 to 100
        // characters, short enough for a file name. From 30 characters towards 504 it stops at
        // 430, and the last name gets 504 - 430 - 1 = 73.
        while (path.size() + 101 < length) {
            path += "/" + std::string(99, 'd');
        }
        path += "/" + std::string(length - path.size() - 1, 'f');
        ASSERT_EQ(path.size(), length);
        path_ = path;
        if (length == limit) {
            // Written and then reopened, because the companion files have longer names than the
            // database and must fit at this length too.
            EXPECT_EQ(Store(*Open(), "r", {{"Gold", "5"}})->Get("Gold"), "5");
            EXPECT_EQ(Open()->Find("r")->Get("Gold"), "5");
            continue;
        }
        try {
            Open();
            ADD_FAILURE() << "opened past the limit";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(
                std::string(e.what()).find("its path is " + std::to_string(length) +
                                           " characters long, SQLite opens at most " + std::to_string(limit)),
                std::string::npos)
                << e.what();
        }
    }
}

TEST_F(ObjectDatabaseTest, RejectsAKeyOfTheWrongLengthAndWritesToAClosedDatabase) {
    EXPECT_THROW(ObjectDatabase(path_, std::vector<uint8_t>(32, 1), kSchema), std::invalid_argument);
    auto db = Open();
    auto record = db->Create("r", "owner");
    // Closed explicitly rather than destroyed, so the object is still there to refuse the calls
    // below. The record stays allocated through its shared pointer but is no longer valid.
    db->Close();
    EXPECT_FALSE(record->IsValid());
    EXPECT_THROW(db->Write(record, {{"a", "1"}}, WriteMode::Synchronous), std::runtime_error);
    EXPECT_THROW(db->Find("r"), std::runtime_error);
}

}  // namespace
}  // namespace Engine::Storage
