#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "analytics/events/RecordWriter.h"
#include "analytics/events/data/IAnalyticData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

using Writer = ::Kelmwick::Pondmetrics::Events::RecordWriter;

// Base of the event records: the event's name and schema version lead the object, then the
// record's own fields; the record is merged with one user-data kind.
class EventRecord : public IAnalyticData {
public:
    static constexpr int64_t kSchemaVersion = 1;

    const std::string& EventName() const { return eventName_; }
    std::vector<std::type_index> DependencyTypes() const override { return {dependency_}; }
    Engine::Json ToJObject() const final;

protected:
    EventRecord(std::string eventName, std::type_index dependency)
        : eventName_(std::move(eventName)), dependency_(dependency) {}
    // The rule on the event name itself, where a kind has one.
    virtual void WriteName(Writer& writer) const;
    virtual void WriteFields(Writer& writer) const = 0;

private:
    std::string eventName_;
    std::type_index dependency_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
