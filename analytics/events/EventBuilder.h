#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/data/IAnalyticData.h"
#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Events {

using DaduzidozURE::Core::Pondmetrics::Events::Data::IAnalyticData;

// Merges an event record with its user data and wraps it, with the global fields, into one envelope:
// the container's fields, then the user-data and event names and versions, then "event_data".
// Records are borrowed: they must outlive the builder's use.
class EventBuilder {
public:
    void SetContainerData(const IAnalyticData* container) { container_ = container; }
    // Appends unless that very record is already listed.
    EventBuilder& AddEventData(const IAnalyticData& data);
    bool Contains(const IAnalyticData& data) const;
    void Reset() { datas_.clear(); }

    // Empty without records. Raises FieldRuleError when a record breaks a field rule.
    std::optional<Engine::Json> ToJObject() const;
    // Indented envelope text, "null" without records.
    std::string ToString() const;

    // Moves the member, when `from` has it, to the end of `to`.
    static void MoveField(Engine::Json& from, Engine::Json& to, std::string_view name);

private:
    const IAnalyticData* container_ = nullptr;
    std::vector<const IAnalyticData*> datas_;
};

}  // namespace Kelmwick::Pondmetrics::Events
