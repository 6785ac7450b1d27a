#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// Appends to a record list that holds only its last `limit` entries, so that a recording sink that
// tests read keeps the same memory over a run of any length. Returns the new entry.
template <typename Record>
Record& KeepLast(std::vector<Record>& records, size_t limit, Record record = {}) {
    // Short lists: moving them up by one costs less than the records' own building.
    if (!records.empty() && records.size() >= limit) records.erase(records.begin());
    return records.emplace_back(std::move(record));
}

}  // namespace Engine
