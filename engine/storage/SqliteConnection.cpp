/*
 * Wraps the SQLite C interface so that each failed call becomes a SqliteError carrying the result
 * code and a readable message. A connection opens its file through SyncReportingVfs, and
 * statements prepared on it are bound, stepped until Step returns false, and reset before they are
 * used again. Error text is read from the connection, so it has to be taken before another call
 * replaces it or the connection closes. The sync methods go past SQL and act on the open files
 * directly.
 */
#include "engine/storage/SqliteConnection.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <system_error>

#include "engine/storage/SyncReportingVfs.h"

namespace Engine::Storage {

namespace {

int SystemError(sqlite3* db) {
    return db ? sqlite3_system_errno(db) : 0;
}

// The library's message, with the operating system's reason when a system call failed: SQLite says
// only "disk I/O error" or "unable to open database file".
std::string Describe(sqlite3* db, int code) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The low byte of an extended code is its primary code: 778, a failed write, is 10 + 3 * 256
    // and gives 10, SQLITE_IOERR.
    const int primary = code & 0xff;
    const int systemError = SystemError(db);
    // The stored system error may stem from an earlier call, so it is added only for codes that a
    // failed system call can cause.
    if (systemError != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY ||
                             primary == SQLITE_FULL || primary == SQLITE_PERM)) {
        message += " (" + std::system_category().message(systemError) + ")";
    }
    return message;
}

[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
    std::string message(what);
    message += ": ";
    message += Describe(db, code);
    throw SqliteError(code, message, SystemError(db));
}

// SQLite takes lengths as int. An unchecked larger size could turn negative, which SQLite reads as
// "up to the terminator".
int CheckedLength(size_t size) {
    if (size > static_cast<size_t>(INT_MAX)) throw SqliteError(SQLITE_TOOBIG, "value too large for SQLite");
    return static_cast<int>(size);
}

}  // namespace

bool SqliteError::IsCorruption() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool SqliteError::IsOutOfSpace() const {
    const int primary = code_ & 0xff;
    // A full disk or an exhausted quota can also surface as a plain I/O error, and then only the
    // system error tells it apart.
    return primary == SQLITE_FULL ||
           (primary == SQLITE_IOERR && (systemError_ == ENOSPC || systemError_ == EDQUOT));
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed because a view need not end in a zero byte. On failure SQLite sets the
    // statement to null, so throwing from here leaks nothing.
    const int rc = sqlite3_prepare_v2(db, sql.data(), CheckedLength(sql.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "prepare failed");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy: the text must stay alive and
// unchanged until the statement is reset or bound anew. Indexes start at 1.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    const int rc =
        sqlite3_bind_text(statement_, index, text.data(), CheckedLength(text.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind failed");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::span<const uint8_t> blob) {
    const int rc =
        sqlite3_bind_blob(statement_, index, blob.data(), CheckedLength(blob.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind failed");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    const int rc = sqlite3_bind_int64(statement_, index, value);
    if (rc != SQLITE_OK) Fail(db_, rc, "bind failed");
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Resetting releases what the failed statement held. It reports the same error again, so the
    // message is still there for Fail.
    sqlite3_reset(statement_);
    Fail(db_, rc, "step failed");
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bindings, which would leave pointers to buffers the caller may since
    // have freed.
    sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::ColumnText(int index) const {
    const auto* text = sqlite3_column_text(statement_, index);
    // Asked for after the text, since fetching the text may convert the value and change its size.
    // NULL comes back as an empty string.
    const int size = sqlite3_column_bytes(statement_, index);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

std::vector<uint8_t> SqliteStatement::ColumnBlob(int index) const {
    const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, index));
    const int size = sqlite3_column_bytes(statement_, index);
    return blob ? std::vector<uint8_t>(blob, blob + size) : std::vector<uint8_t>();
}

SqliteConnection::SqliteConnection(const std::filesystem::path& path) {
    // NOMUTEX leaves out SQLite's own locking, so two threads must not use one connection at the
    // same time.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   SyncReportingVfs::Name());
    if (rc != SQLITE_OK) {
        std::string message = "cannot open " + path.string() + ": " + Describe(db_, rc);
        // A failed open usually still yields a handle. The destructor does not run when a
        // constructor throws, so it is closed here, after its message has been read.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

// Statements that still exist keep the connection alive until they are finalized; a null handle is
// accepted.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

void SqliteConnection::Execute(std::string_view sql) {
    // sqlite3_exec needs a zero-terminated string, which a view does not promise.
    const std::string statement(sql);
    const int rc = sqlite3_exec(db_, statement.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(rc, Describe(db_, rc), SystemError(db_));
}

// No row gives nullopt, while a row holding NULL gives an empty string. Rows after the first are
// ignored.
std::optional<std::string> SqliteConnection::QueryText(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    if (!statement.Step()) return std::nullopt;
    return statement.ColumnText(0);
}

int64_t SqliteConnection::ChangesSinceOpen() const { return sqlite3_total_changes64(db_); }

// Without this setting, the last connection to close copies the WAL into the database file and
// deletes it.
void SqliteConnection::KeepWalAtClose() {
    const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(rc, Describe(db_, rc));
}

void SqliteConnection::SyncWal() { SyncFile(SQLITE_FCNTL_JOURNAL_POINTER, "WAL"); }

void SqliteConnection::SyncDatabaseFile() { SyncFile(SQLITE_FCNTL_FILE_POINTER, "database file"); }

void SqliteConnection::SyncFile(int filePointerOperation, const char* what) {
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(db_, "main", filePointerOperation, &file);
    if (rc != SQLITE_OK) throw SqliteError(rc, Describe(db_, rc));
    // A file that is not open, such as a WAL not yet created, has nothing to sync and counts as
    // success.
    if (file == nullptr || file->pMethods == nullptr) return;
    rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    // The sync bypassed the connection, which therefore holds no message for it; the text comes
    // from the code alone.
    if (rc != SQLITE_OK) throw SqliteError(rc, std::string("cannot sync the ") + what + ": " + sqlite3_errstr(rc));
}

// Names cannot be bound as parameters, so they are quoted, with inner quotes doubled: a"b becomes
// "a""b".
std::string SqliteConnection::QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

size_t SqliteConnection::MaxPathLength() {
    // The rollback journal's name, the longest companion ("-journal"), must fit the layer's path
    // buffer too: measured, a 504-character path opens and a 505-character one does not.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(SyncReportingVfs::Name());
    // With a buffer of 512, taking off the 8 characters of the suffix leaves 504.
    return static_cast<size_t>(vfs->mxPathname) - std::string_view("-journal").size();
}

}  // namespace Engine::Storage
