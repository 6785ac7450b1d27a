#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Common::QueueableDefaults {

// The order in which a list's entries are used, as their ids: {"queue": [id, ...]}.
class DefaultsQueue {
public:
    DefaultsQueue() = default;
    explicit DefaultsQueue(std::vector<std::string> queue) : queue_(std::move(queue)) {}

    const std::vector<std::string>& Queue() const { return queue_; }
    int32_t Count() const { return static_cast<int32_t>(queue_.size()); }

    // The id at that position, read modulo the queue's length (so a position saved for a longer
    // queue still names an entry); null for an empty queue.
    const std::string* ToValue(int32_t index) const;

    bool operator==(const DefaultsQueue&) const = default;

protected:
    std::vector<std::string> queue_;
};

// A queue whose positions go on, after the last one, from `repeatAfter`:
// {"queue": [id, ...], "repeatAfter": position}.
class DefaultsQueueRepeatConstrained : public DefaultsQueue {
public:
    DefaultsQueueRepeatConstrained() = default;
    DefaultsQueueRepeatConstrained(std::vector<std::string> queue, int32_t repeatAfter)
        : DefaultsQueue(std::move(queue)), repeatAfter_(repeatAfter) {}

    int32_t RepeatAfter() const { return repeatAfter_; }
    // The position after `index`: the next one, or repeatAfter after the last.
    int32_t NextIndex(int32_t index) const { return index < Count() - 1 ? index + 1 : repeatAfter_; }

    bool operator==(const DefaultsQueueRepeatConstrained&) const = default;
    std::string ToString() const;

    friend void to_json(Engine::Json& json, const DefaultsQueueRepeatConstrained& queue);
    friend void from_json(const Engine::Json& json, DefaultsQueueRepeatConstrained& queue);

private:
    int32_t repeatAfter_ = 0;
};

}  // namespace Common::QueueableDefaults
