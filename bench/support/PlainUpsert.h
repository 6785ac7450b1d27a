#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Bench {

// The floor a save store is measured against: one SQLite table of (id, owner, data) rows written with
// a prepared upsert in its own transaction, with the save store's locking, journal and sync settings.
class PlainUpsert {
public:
    // A fresh database file in `folder` (created).
    explicit PlainUpsert(const std::filesystem::path& folder);
    ~PlainUpsert();
    PlainUpsert(const PlainUpsert&) = delete;
    PlainUpsert& operator=(const PlainUpsert&) = delete;

    void Write(std::string_view id, std::string_view bytes);

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace Bench
