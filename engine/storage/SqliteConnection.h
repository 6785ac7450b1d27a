#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Storage {

// A failed SQLite call, with the library's result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}
    int Code() const { return code_; }
    // The file is damaged or not a database at all.
    bool IsCorruption() const;
    // The disk (or the user's quota) had no room for the write.
    bool IsOutOfSpace() const;

private:
    int code_;
    int systemError_;  // errno of the failed system call, 0 when none is known
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Text and blob values are bound as views, not copied: they must stay alive and unchanged until
    // the statement is reset.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::span<const uint8_t> blob);
    SqliteStatement& Bind(int index, int64_t value);
    // True while a row is available; false when done. Throws SqliteError.
    bool Step();
    // Ends the run and drops the bound values.
    void Reset();

    std::string ColumnText(int index) const;
    std::vector<uint8_t> ColumnBlob(int index) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// One connection; not thread-safe (the owner serialises access).
class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(std::string_view sql);
    // The first column of the first row, as text; empty when there is no row.
    std::optional<std::string> QueryText(std::string_view sql);
    sqlite3* Handle() const { return db_; }

    // Rows changed through this connection since it opened.
    int64_t ChangesSinceOpen() const;
    // Closing leaves the WAL as it is instead of checkpointing it into the database file.
    void KeepWalAtClose();
    // One sync of the WAL, which makes every commit in it durable (none without a WAL).
    void SyncWal();
    // One sync of the database file itself.
    void SyncDatabaseFile();

    static std::string QuoteIdentifier(std::string_view name);
    // The longest database path the file layer opens; a longer one fails to open.
    static size_t MaxPathLength();

private:
    void SyncFile(int filePointerOperation, const char* what);

    sqlite3* db_ = nullptr;
};

}  // namespace Engine::Storage
