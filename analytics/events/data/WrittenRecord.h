#pragma once

#include <typeindex>
#include <vector>

#include "analytics/events/data/IAnalyticData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// A record written when its event was sent, for an envelope built later: it keeps the field values
// of that moment, whatever happens to the record it was written from. Writing raises
// Events::FieldRuleError as the record would.
class WrittenRecord final : public IAnalyticData {
public:
    explicit WrittenRecord(const IAnalyticData& record)
        : json_(record.ToJObject()), dependencies_(record.DependencyTypes()) {}

    std::vector<std::type_index> DependencyTypes() const override { return dependencies_; }
    Engine::Json ToJObject() const override { return json_; }

private:
    Engine::Json json_;
    std::vector<std::type_index> dependencies_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
