#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/crypto/RecordCipher.h"
#include "engine/storage/ObjectRecord.h"

namespace Engine::Storage {

class SqliteConnection;
class SqliteStatement;

// How records of one database are named on disk: the table and its three columns.
struct RecordSchema {
    std::string className;
    std::string idName;
    std::string ownerName;
    std::string mapName;
};

enum class WriteMode { Synchronous, Asynchronous };

// A member to store (a text) or to remove (no value). Views: the texts are copied into the record.
using MemberChange = std::pair<std::string_view, std::optional<std::string_view>>;

// An encrypted local store of keyed records, each holding a map of text to text.
//
// One SQLite file in WAL mode; every write is one transaction. Each record's map is sealed with
// AES-256-GCM under a key derived from the 64-byte database key, bound to the record's id and
// owner, behind a format version byte; so the file reveals no stored value and a record that was
// tampered with, torn or written under another key is detected instead of read.
//
// The WAL is checkpointed at a few hundred KB and cut back to that size, so that a small disk holds it.
//
// Damage never loses data: a damaged file (an empty one too) is moved aside and replaced by a new
// one; an unreadable record is moved to a side table and reads as absent. Both leave an error line.
//
// Thread-safe. Asynchronous writes run in request order on one worker thread; a synchronous write
// first waits for them, so a later write never loses to an earlier one.
class ObjectDatabase {
public:
    static constexpr size_t kKeySize = 64;
    static constexpr uint8_t kRecordFormatVersion = 1;

    // Opens the file, creating it (and its folder) when missing. Throws std::invalid_argument when
    // the key is not 64 bytes, std::runtime_error (naming the folder and the cause) when the file
    // cannot be opened or created.
    ObjectDatabase(std::filesystem::path path, std::span<const uint8_t> key, RecordSchema schema);
    ~ObjectDatabase();
    ObjectDatabase(const ObjectDatabase&) = delete;
    ObjectDatabase& operator=(const ObjectDatabase&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const;

    // The record, or null when there is none (or it could not be read: see above).
    std::shared_ptr<ObjectRecord> Find(const std::string& id);
    // The record, created empty in one write transaction when there is none. A disk without room
    // for it still gives the record, unsaved: its next write that succeeds stores it.
    std::shared_ptr<ObjectRecord> Create(const std::string& id, const std::string& ownerId);
    // Applies the changes to the record at once and stores the record in one transaction.
    // Throws std::runtime_error when a synchronous write fails (OutOfSpaceError for want of space);
    // asynchronous failures are logged. Every failure is counted by WriteFailures, which also says
    // once that the disk is full.
    // After a failure the record holds no member as stored (ObjectRecord::Holds) until a write succeeds.
    // Changes in key order are applied in one walk over the record.
    void Write(const std::shared_ptr<ObjectRecord>& record, const std::vector<MemberChange>& changes,
               WriteMode mode);

    void WaitForPendingWrites();
    // Finishes pending writes, invalidates every record handed out and closes the file.
    void Close();

private:
    // A queued write: the record's whole map, already encoded.
    struct Job {
        std::string id;
        std::string ownerId;
        std::vector<uint8_t> plain;
    };
    struct Statements;

    void OpenFile();
    void OpenConnection();
    void MoveDamagedFileAside(const std::string& reason);
    std::optional<MemberMap> Unseal(const std::string& id, const std::string& ownerId,
                                    const std::vector<uint8_t>& stored);
    // Both fill a buffer of this database and return a view of it, valid until the next call.
    std::span<const uint8_t> Seal(const std::string& id, const std::string& ownerId,
                                  std::span<const uint8_t> plain);
    std::span<const uint8_t> AssociatedData(const std::string& id, const std::string& ownerId);
    void SetAside(const std::string& id);
    void Persist(const std::string& id, const std::string& ownerId, std::span<const uint8_t> plain);
    void RollBack();
    void WaitIdle(std::unique_lock<std::mutex>& lock);
    void RunWorker();
    void RequireOpen() const;
    void SyncBeforeClose();

    std::filesystem::path path_;
    RecordSchema schema_;
    Crypto::RecordCipher cipher_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::unique_ptr<SqliteConnection> connection_;
    std::unique_ptr<Statements> statements_;
    bool createdByThisOpen_ = false;
    std::map<std::string, std::shared_ptr<ObjectRecord>> records_;
    std::deque<Job> queue_;
    // Kept from write to write (under mutex_), so that a synchronous write allocates nothing once
    // they have grown to the largest record.
    std::vector<uint8_t> encoded_;
    std::vector<uint8_t> sealed_;
    std::vector<uint8_t> associated_;
    bool workerBusy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Engine::Storage
