#include "engine/storage/ObjectDatabase.h"

#include <openssl/core_names.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/WriteFailures.h"

namespace Engine::Storage {

namespace {

constexpr std::string_view kKeyPurpose = "object-database/record-cipher/v1";
constexpr std::string_view kAssociatedPrefix = "object-database-record";
// The WAL is checkpointed into the database file once it holds this much, and cut back to it after:
// a small disk never holds a WAL of the library's default size (about 4 MB), kept between runs.
constexpr int64_t kWalBytesBeforeCheckpoint = 256 * 1024;

// The record cipher's key is derived (HKDF-SHA-256) from the database key, so the 64-byte
// setting can serve further purposes later without reusing key material.
Crypto::RecordCipher::Key DeriveRecordKey(std::span<const uint8_t> databaseKey) {
    if (databaseKey.size() != ObjectDatabase::kKeySize) {
        throw std::invalid_argument("the object database key must be exactly 64 bytes, got " +
                                    std::to_string(databaseKey.size()));
    }
    Crypto::RecordCipher::Key out{};
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* context = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
    EVP_KDF_free(kdf);
    if (!context) throw std::runtime_error("libcrypto cannot provide HKDF");
    char digest[] = "SHA256";
    std::string info(kKeyPurpose);
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<uint8_t*>(databaseKey.data()),
                                          databaseKey.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), info.size()),
        OSSL_PARAM_construct_end(),
    };
    const int ok = EVP_KDF_derive(context, out.data(), out.size(), params);
    EVP_KDF_CTX_free(context);
    if (ok != 1) throw std::runtime_error("HKDF derivation failed");
    return out;
}

// The sealed plain text of a record: the member count, then each key and value, every number a
// little-endian base-128 varint and every text its length followed by its bytes. Sized first, then
// written in place.
size_t VarintSize(uint64_t value) {
    size_t size = 1;
    for (; value >= 0x80; value >>= 7) ++size;
    return size;
}

size_t TextSize(const std::string& text) { return VarintSize(text.size()) + text.size(); }

uint8_t* PutVarint(uint8_t* out, uint64_t value) {
    for (; value >= 0x80; value >>= 7) *out++ = static_cast<uint8_t>(value | 0x80);
    *out++ = static_cast<uint8_t>(value);
    return out;
}

uint8_t* PutText(uint8_t* out, const std::string& text) {
    out = PutVarint(out, text.size());
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Replaces the contents of `out`, reusing its capacity.
void EncodeMembers(const MemberMap& members, std::vector<uint8_t>& out) {
    size_t size = VarintSize(members.size());
    for (const auto& [key, value] : members) size += TextSize(key) + TextSize(value);
    out.resize(size);
    uint8_t* at = PutVarint(out.data(), members.size());
    for (const auto& [key, value] : members) at = PutText(PutText(at, key), value);
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<uint64_t> Varint() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) return std::nullopt;
            const uint8_t byte = bytes_[at_++];
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        return std::nullopt;
    }

    std::optional<std::string> Text() {
        auto size = Varint();
        if (!size || *size > bytes_.size() - at_) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<size_t>(*size));
        at_ += static_cast<size_t>(*size);
        return text;
    }

    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

std::optional<MemberMap> DecodeMembers(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    auto count = reader.Varint();
    if (!count) return std::nullopt;
    MemberMap members;
    for (uint64_t i = 0; i < *count; ++i) {
        auto key = reader.Text();
        if (!key) return std::nullopt;
        auto value = reader.Text();
        if (!value) return std::nullopt;
        members.emplace(std::move(*key), std::move(*value));
    }
    if (!reader.AtEnd()) return std::nullopt;
    return members;
}

// Why a folder refuses a database, for an open that failed: SQLite names no folder and often no cause.
std::string FolderProblem(const std::filesystem::path& dir) {
    if (::access(dir.c_str(), W_OK) == 0) return "";
    return "; the folder is not writable: " + std::system_category().message(errno);
}

int64_t UnixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

struct ObjectDatabase::Statements {
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement setAside;
    SqliteStatement remove;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;

    Statements(sqlite3* db, const RecordSchema& schema)
        : select(db, "SELECT " + Q(schema.ownerName) + ", " + Q(schema.mapName) + " FROM " + Q(schema.className) +
                         " WHERE " + Q(schema.idName) + " = ?1"),
          upsert(db, "INSERT INTO " + Q(schema.className) + " (" + Q(schema.idName) + ", " + Q(schema.ownerName) +
                         ", " + Q(schema.mapName) + ") VALUES (?1, ?2, ?3) ON CONFLICT (" + Q(schema.idName) +
                         ") DO UPDATE SET " + Q(schema.ownerName) + " = excluded." + Q(schema.ownerName) + ", " +
                         Q(schema.mapName) + " = excluded." + Q(schema.mapName)),
          setAside(db, "INSERT INTO " + Q(SideTable(schema)) + " SELECT " + Q(schema.idName) + ", " +
                           Q(schema.ownerName) + ", " + Q(schema.mapName) + ", ?2 FROM " + Q(schema.className) +
                           " WHERE " + Q(schema.idName) + " = ?1"),
          remove(db, "DELETE FROM " + Q(schema.className) + " WHERE " + Q(schema.idName) + " = ?1"),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK") {}

    static void Run(SqliteStatement& statement) {
        statement.Reset();
        statement.Step();
        statement.Reset();
    }

    static std::string Q(const std::string& name) { return SqliteConnection::QuoteIdentifier(name); }
    static std::string SideTable(const RecordSchema& schema) { return schema.className + "_Unreadable"; }
};

ObjectDatabase::ObjectDatabase(std::filesystem::path path, std::span<const uint8_t> key, RecordSchema schema)
    : path_(std::move(path)), schema_(std::move(schema)), cipher_(DeriveRecordKey(key)) {
    OpenFile();
}

ObjectDatabase::~ObjectDatabase() { Close(); }

bool ObjectDatabase::IsOpen() const {
    std::lock_guard lock(mutex_);
    return connection_ != nullptr;
}

void ObjectDatabase::OpenFile() {
    const size_t pathLength = std::filesystem::absolute(path_).string().size();
    if (pathLength > SqliteConnection::MaxPathLength()) {
        throw std::runtime_error("cannot open the object database " + path_.string() + ": its path is " +
                                 std::to_string(pathLength) + " characters long, SQLite opens at most " +
                                 std::to_string(SqliteConnection::MaxPathLength()));
    }
    std::error_code error;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    if (error) throw std::runtime_error("cannot create the folder of " + path_.string() + ": " + error.message());
    try {
        // An empty file is no database: taking it for a fresh install would hide whatever emptied it.
        if (FileSystem::FileSize(path_).ValueOr(1) == 0) MoveDamagedFileAside("the file is empty");
        try {
            OpenConnection();
        } catch (const SqliteError& e) {
            if (!e.IsCorruption()) throw;
            MoveDamagedFileAside(e.what());
            OpenConnection();
        }
    } catch (const SqliteError& e) {
        throw std::runtime_error("cannot open the object database " + path_.filename().string() + " in '" +
                                 path_.parent_path().string() + "': " + e.what() +
                                 FolderProblem(path_.parent_path()));
    }
}

void ObjectDatabase::OpenConnection() {
    statements_.reset();
    connection_.reset();
    const bool creating = !FileSystem::Exists(path_);
    createdByThisOpen_ = creating;
    auto connection = std::make_unique<SqliteConnection>(path_);
    // One process owns the file: holding the lock for the connection's life spares the file-lock
    // calls of every transaction and keeps the WAL index in memory (set before WAL is entered).
    connection->Execute("PRAGMA locking_mode=EXCLUSIVE");
    // Entering WAL writes the new file's header in one transaction of the current journal mode. The
    // file holds nothing yet, so neither a rollback journal nor a sync of the header would protect
    // anything: the first close syncs the header after the WAL, and a header cut off before it is
    // found damaged at the next open and set aside with the WAL.
    if (creating) connection->Execute("PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF");
    if (connection->QueryText("PRAGMA journal_mode=WAL").value_or("") != "wal") {
        throw std::runtime_error("cannot switch " + path_.string() + " to WAL journaling");
    }
    // WAL with NORMAL sync: a commit survives the process being killed at any moment; only a power
    // loss may drop the newest commits, never corrupt the file.
    connection->Execute("PRAGMA synchronous=NORMAL");
    const int64_t pageSize = std::stoll(connection->QueryText("PRAGMA page_size").value_or("4096"));
    connection->Execute("PRAGMA wal_autocheckpoint=" + std::to_string(kWalBytesBeforeCheckpoint / pageSize) +
                        "; PRAGMA journal_size_limit=" + std::to_string(kWalBytesBeforeCheckpoint));
    const std::string quickCheck = connection->QueryText("PRAGMA quick_check").value_or("");
    if (quickCheck != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + quickCheck);
    const auto q = Statements::Q;
    connection->Execute("CREATE TABLE IF NOT EXISTS " + q(schema_.className) + " (" + q(schema_.idName) +
                        " TEXT PRIMARY KEY NOT NULL, " + q(schema_.ownerName) + " TEXT NOT NULL, " +
                        q(schema_.mapName) + " BLOB NOT NULL)");
    connection->Execute("CREATE TABLE IF NOT EXISTS " + q(Statements::SideTable(schema_)) + " (" +
                        q(schema_.idName) + " TEXT NOT NULL, " + q(schema_.ownerName) + " TEXT NOT NULL, " +
                        q(schema_.mapName) + " BLOB NOT NULL, \"set_aside_at\" INTEGER NOT NULL)");
    statements_ = std::make_unique<Statements>(connection->Handle(), schema_);
    connection_ = std::move(connection);
}

void ObjectDatabase::MoveDamagedFileAside(const std::string& reason) {
    statements_.reset();
    connection_.reset();
    const std::string suffix = ".damaged-" + std::to_string(UnixMillisecondsNow());
    const std::filesystem::path aside = path_.string() + suffix;
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) throw std::runtime_error("cannot move the damaged " + path_.string() + " aside: " + error.message());
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path file = path_.string() + companion;
        if (std::filesystem::exists(file, error)) std::filesystem::rename(file, aside.string() + companion, error);
    }
    Log::Error("Object database " + path_.filename().string() + " is damaged (" + reason + "). It was moved to " +
               aside.filename().string() + " and an empty database was created.");
}

std::span<const uint8_t> ObjectDatabase::AssociatedData(const std::string& id, const std::string& ownerId) {
    std::vector<uint8_t>& data = associated_;
    const auto* prefix = reinterpret_cast<const uint8_t*>(kAssociatedPrefix.data());
    data.assign(prefix, prefix + kAssociatedPrefix.size());
    data.push_back(kRecordFormatVersion);
    // Each part after a 0, copied as bytes: one copy rather than a loop converting characters.
    auto append = [&data](std::string_view part) {
        data.push_back(0);
        const auto* bytes = reinterpret_cast<const uint8_t*>(part.data());
        data.insert(data.end(), bytes, bytes + part.size());
    };
    append(schema_.className);
    append(id);
    append(ownerId);
    return data;
}

std::span<const uint8_t> ObjectDatabase::Seal(const std::string& id, const std::string& ownerId,
                                              std::span<const uint8_t> plain) {
    const std::span<const uint8_t> associatedData = AssociatedData(id, ownerId);
    sealed_.assign(1, kRecordFormatVersion);
    cipher_.SealAppend(plain, associatedData, sealed_);
    return sealed_;
}

std::optional<MemberMap> ObjectDatabase::Unseal(const std::string& id, const std::string& ownerId,
                                                const std::vector<uint8_t>& stored) {
    if (stored.empty() || stored.front() != kRecordFormatVersion) return std::nullopt;
    auto plain = cipher_.Open(std::span(stored).subspan(1), AssociatedData(id, ownerId));
    if (!plain) return std::nullopt;
    return DecodeMembers(*plain);
}

void ObjectDatabase::SetAside(const std::string& id) {
    Statements::Run(statements_->begin);
    try {
        statements_->setAside.Reset();
        statements_->setAside.Bind(1, id).Bind(2, UnixMillisecondsNow()).Step();
        statements_->setAside.Reset();
        statements_->remove.Reset();
        statements_->remove.Bind(1, id).Step();
        statements_->remove.Reset();
        Statements::Run(statements_->commit);
    } catch (...) {
        RollBack();
        throw;
    }
}

void ObjectDatabase::RequireOpen() const {
    if (!connection_) throw std::runtime_error("object database " + path_.filename().string() + " is closed");
}

std::shared_ptr<ObjectRecord> ObjectDatabase::Find(const std::string& id) {
    std::unique_lock lock(mutex_);
    RequireOpen();
    if (auto cached = records_.find(id); cached != records_.end()) return cached->second;
    auto& select = statements_->select;
    select.Reset();
    select.Bind(1, id);
    if (!select.Step()) {
        select.Reset();
        return nullptr;
    }
    const std::string ownerId = select.ColumnText(0);
    const std::vector<uint8_t> stored = select.ColumnBlob(1);
    select.Reset();
    auto members = Unseal(id, ownerId, stored);
    if (!members) {
        Log::Error("Object database " + path_.filename().string() + ": record " + id +
                   " cannot be read (written under another key, or damaged). It was set aside and reads as "
                   "absent.");
        WaitIdle(lock);
        SetAside(id);
        return nullptr;
    }
    auto record = std::make_shared<ObjectRecord>(id, ownerId, std::move(*members));
    records_.emplace(id, record);
    return record;
}

std::shared_ptr<ObjectRecord> ObjectDatabase::Create(const std::string& id, const std::string& ownerId) {
    if (auto existing = Find(id)) return existing;
    std::unique_lock lock(mutex_);
    RequireOpen();
    WaitIdle(lock);
    EncodeMembers({}, encoded_);
    auto record = std::make_shared<ObjectRecord>(id, ownerId, MemberMap{});
    const auto cached = records_.emplace(id, record).first;
    try {
        Persist(id, ownerId, encoded_);
    } catch (const OutOfSpaceError&) {
        // Kept unsaved: its next write stores it whole, once the disk has room.
    } catch (...) {
        records_.erase(cached);
        throw;
    }
    return record;
}

void ObjectDatabase::Write(const std::shared_ptr<ObjectRecord>& record, const std::vector<MemberChange>& changes,
                           WriteMode mode) {
    if (!record || !record->IsValid()) throw std::runtime_error("write to a record that is no longer valid");
    std::unique_lock lock(mutex_);
    RequireOpen();
    // Changes are applied and snapshotted under the database lock, so snapshots reach the file in
    // the order the writes were asked for.
    if (mode == WriteMode::Synchronous) WaitIdle(lock);
    // The snapshot is the encoded map: cheaper to take than a copy of the map itself. A synchronous
    // write encodes into the kept buffer; a queued one needs its own.
    std::vector<uint8_t> queued;
    std::vector<uint8_t>& plain = mode == WriteMode::Synchronous ? encoded_ : queued;
    {
        std::lock_guard recordLock(record->mutex_);
        auto& members = record->members_;
        auto next = members.begin();
        for (const auto& [key, text] : changes) {
            if (text) {
                next = AssignInKeyOrder(members, next, key, *text);
            } else if (auto found = members.find(key); found != members.end()) {
                next = members.erase(found);
            }
        }
        EncodeMembers(record->members_, plain);
        ++record->revision_;
    }
    if (mode == WriteMode::Synchronous) {
        Persist(record->Id(), record->OwnerId(), plain);
        return;
    }
    queue_.push_back({record->Id(), record->OwnerId(), std::move(queued)});
    if (!worker_.joinable()) worker_ = std::thread([this] { RunWorker(); });
    wake_.notify_one();
}

void ObjectDatabase::Persist(const std::string& id, const std::string& ownerId, std::span<const uint8_t> plain) {
    // Every job stores the record's whole map, so a success also covers the changes of a failed
    // earlier job.
    const auto cached = records_.find(id);
    const auto markUnsaved = [&](bool unsaved) {
        if (cached != records_.end()) cached->second->unsaved_ = unsaved;
    };
    // A single statement needs no explicit transaction: outside one it is a transaction of its own,
    // which SQLite rolls back itself when the statement fails.
    // Every use leaves the statement reset.
    auto& upsert = statements_->upsert;
    try {
        const std::span<const uint8_t> sealed = Seal(id, ownerId, plain);
        upsert.Bind(1, id).Bind(2, ownerId).Bind(3, sealed).Step();
        upsert.Reset();
    } catch (const std::exception& e) {
        upsert.Reset();
        markUnsaved(true);
        const auto* sqlite = dynamic_cast<const SqliteError*>(&e);
        const bool outOfSpace = sqlite != nullptr && sqlite->IsOutOfSpace();
        WriteFailures::Record(path_, e.what(), outOfSpace);
        if (outOfSpace) throw OutOfSpaceError(e.what());
        throw;
    }
    markUnsaved(false);
}

void ObjectDatabase::RollBack() {
    try {
        Statements::Run(statements_->rollback);
    } catch (const SqliteError&) {
        // The failed statement may already have ended the transaction.
    }
}

void ObjectDatabase::WaitIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return queue_.empty() && !workerBusy_; });
}

void ObjectDatabase::RunWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        workerBusy_ = true;
        try {
            if (connection_) Persist(job.id, job.ownerId, job.plain);
        } catch (const OutOfSpaceError&) {
            // Said once for the run by WriteFailures.
        } catch (const std::exception& e) {
            Log::Error("Object database " + path_.filename().string() + ": asynchronous write of record " + job.id +
                       " failed: " + e.what());
        }
        workerBusy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void ObjectDatabase::WaitForPendingWrites() {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
}

void ObjectDatabase::Close() {
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    for (auto& [id, record] : records_) record->valid_ = false;
    records_.clear();
    statements_.reset();
    SyncBeforeClose();
    connection_.reset();
}

// Closing keeps the WAL, checkpointed only as it grows, so that an exit costs one sync of it when
// this open wrote and none when it only read. A file made by this open also syncs its own header,
// written unsynced when it entered WAL. A failed sync leaves the checkpoint at close to try again.
void ObjectDatabase::SyncBeforeClose() {
    if (!connection_) return;
    try {
        if (createdByThisOpen_ || connection_->ChangesSinceOpen() > 0) connection_->SyncWal();
        if (createdByThisOpen_) connection_->SyncDatabaseFile();
        connection_->KeepWalAtClose();
    } catch (const SqliteError& e) {
        Log::Error("Object database " + path_.filename().string() + ": " + e.what() +
                   "; it is checkpointed at close instead.");
    }
}

}  // namespace Engine::Storage
