#pragma once

#include <string>

namespace Common::QueueableDefaults {

// An entry of a defaults list, found by its id. Entries are value records: a kind compares and prints
// its own members after the id.
struct AQueueableDefaults {
    std::string id;

protected:
    AQueueableDefaults() = default;
    explicit AQueueableDefaults(std::string id) : id(std::move(id)) {}
    ~AQueueableDefaults() = default;
    AQueueableDefaults(const AQueueableDefaults&) = default;
    AQueueableDefaults& operator=(const AQueueableDefaults&) = default;
    AQueueableDefaults(AQueueableDefaults&&) = default;
    AQueueableDefaults& operator=(AQueueableDefaults&&) = default;

    bool operator==(const AQueueableDefaults&) const = default;
};

}  // namespace Common::QueueableDefaults
