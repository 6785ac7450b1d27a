/*
 * Merges the listed records into one JSON object in the order they were added, lifts the naming
 * fields out of it and nests the rest under "event_data" beside the container's fields. Each call
 * writes the records afresh, so the result shows their state at that moment.
 */
#include "analytics/events/EventBuilder.h"

#include <algorithm>

#include "engine/json/JsonMerge.h"

namespace Kelmwick::Pondmetrics::Events {

EventBuilder& EventBuilder::AddEventData(const IAnalyticData& data) {
    if (!Contains(data)) datas_.push_back(&data);
    return *this;
}

bool EventBuilder::Contains(const IAnalyticData& data) const {
    // Compares addresses, not contents: two separate records with equal fields are both listed.
    return std::find(datas_.begin(), datas_.end(), &data) != datas_.end();
}

void EventBuilder::MoveField(Engine::Json& from, Engine::Json& to, std::string_view name) {
    const auto it = from.find(name);
    if (it == from.end()) return;
    to[std::string(name)] = std::move(*it);
    from.erase(it);
}

std::optional<Engine::Json> EventBuilder::ToJObject() const {
    if (datas_.empty()) return std::nullopt;
    Engine::Json event = datas_.front()->ToJObject();
    for (size_t i = 1; i < datas_.size(); ++i) Engine::MergeJsonInto(event, datas_[i]->ToJObject());
    Engine::Json envelope = container_ ? container_->ToJObject() : Engine::Json::object();
    // Runs after the merge because the names come from different records, the event and its user
    // data. A name that no record wrote is skipped.
    for (std::string_view name : {"user_data_app_name", "user_data_version", "event_name", "event_schema_version"})
        MoveField(event, envelope, name);
    envelope["event_data"] = std::move(event);
    return envelope;
}

std::string EventBuilder::ToString() const {
    const auto envelope = ToJObject();
    return envelope ? Engine::ToPrettyJsonText(*envelope, 2) : "null";
}

}  // namespace Kelmwick::Pondmetrics::Events
