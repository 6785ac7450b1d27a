/*
 * Writes one test entry under the caller's path, so a negative test_id throws with its place in
 * the registry; the two texts may be empty.
 */
#include "analytics/events/data/ABTestData.h"

#include "analytics/events/RecordWriter.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

Engine::Json ABTestData::ToJObject(const std::string& path) const {
    return ::Kelmwick::Pondmetrics::Events::RecordWriter(path)
        .Bool("is_for_new_user", isForNewUser)
        .Integer("test_id", testId, 0)
        .Text("test_name", testName)
        .Text("test_variant", testVariant)
        .Take();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
