#pragma once

#include <string>

namespace Common::QueueableDefaults {

// The built-in list and queue of one kind of queued content, as JSON texts.
struct QueueableDefaults {
    std::string defaultsListJson;
    std::string defaultsQueueJson;
};

}  // namespace Common::QueueableDefaults
