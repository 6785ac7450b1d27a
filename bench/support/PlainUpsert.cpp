/*
 * Writes rows to a single SQLite table as a baseline, with one prepared statement reused for all
 * writes. The constructor opens the file and prepares the statement, and each Write runs it in a
 * transaction of its own.
 */
#include "bench/support/PlainUpsert.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Bench {

PlainUpsert::PlainUpsert(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "plain.db";
    // CREATE TABLE has no IF NOT EXISTS, so an old file must go first.
    std::filesystem::remove(file);
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    sqlite3_exec(db_,
                 "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE t (id TEXT PRIMARY KEY, owner TEXT, data BLOB)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO t VALUES (?1, ?2, ?3) ON CONFLICT(id) DO UPDATE SET owner = excluded.owner, "
                       "data = excluded.data",
                       -1, &upsert_, nullptr);
}

PlainUpsert::~PlainUpsert() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

void PlainUpsert::Write(std::string_view id, std::string_view bytes) {
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the caller's bytes must stay
    // valid until the step below is done.
    sqlite3_bind_text(upsert_, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, "user", -1, SQLITE_STATIC);
    sqlite3_bind_blob(upsert_, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    sqlite3_step(upsert_);
    // Makes the statement ready for the next Write and ends its use before the commit.
    sqlite3_reset(upsert_);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace Bench
