/*
 * Writes the shared head first and then calls the derived WriteFields, so an exception from either
 * means no partial object is returned.
 */
#include "analytics/events/data/EventRecord.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

void EventRecord::WriteName(Writer& writer) const {
    writer.Text("event_name", eventName_);
}

Engine::Json EventRecord::ToJObject() const {
    Writer writer;
    WriteName(writer);
    writer.Integer("event_schema_version", kSchemaVersion);
    WriteFields(writer);
    return writer.Take();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
