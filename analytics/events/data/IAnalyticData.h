#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/json/Json.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// One analytics-client record: its JSON form (which raises Events::FieldRuleError when a field rule
// is broken) and the user-data record types it is merged with.
class IAnalyticData {
public:
    virtual ~IAnalyticData() = default;

    virtual std::vector<std::type_index> DependencyTypes() const { return {}; }
    virtual Engine::Json ToJObject() const = 0;
    std::string ToJson() const { return Engine::ToJsonText(ToJObject()); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
