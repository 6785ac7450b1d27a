/*
 * Maps any position to a queue entry and converts the repeating queue to and from JSON.
 */
#include "core/queueabledefaults/DefaultsQueue.h"

#include "core/logging/RecordText.h"
#include "engine/json/JsonObject.h"

namespace Common::QueueableDefaults {

const std::string* DefaultsQueue::ToValue(int32_t index) const {
    if (queue_.empty()) return nullptr;
    const int64_t count = Count();
    // The remainder takes the sign of the index, so count is added before the second modulo: with
    // 3 ids, -1 gives -1, then 2, then 2. The sum can exceed 32 bits, hence int64_t.
    const int64_t position = ((static_cast<int64_t>(index) % count) + count) % count;
    return &queue_[static_cast<size_t>(position)];
}

std::string DefaultsQueueRepeatConstrained::ToString() const {
    return RecordText("DefaultsQueueRepeatConstrained")
        .Add("queue", RecordText::List(queue_))
        .Add("repeatAfter", repeatAfter_)
        .Text();
}

void to_json(Engine::Json& json, const DefaultsQueueRepeatConstrained& queue) {
    json = Engine::Json::object();
    json["queue"] = queue.queue_;
    json["repeatAfter"] = queue.repeatAfter_;
}

void from_json(const Engine::Json& json, DefaultsQueueRepeatConstrained& queue) {
    Engine::JsonObject::RequireObject(json);
    // Filled separately and moved in at the end, so a failed read leaves the target unchanged.
    DefaultsQueueRepeatConstrained read;
    Engine::JsonObject::Read(json, "queue", read.queue_);
    Engine::JsonObject::Read(json, "repeatAfter", read.repeatAfter_);
    queue = std::move(read);
}

}  // namespace Common::QueueableDefaults
