#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// One A/B test entry of the registry every event carries.
struct ABTestData {
    bool isForNewUser = false;
    int64_t testId = 0;
    std::string testName;
    std::string testVariant;

    void From(const ABTestData& other) { *this = other; }
    std::shared_ptr<ABTestData> Clone() const { return std::make_shared<ABTestData>(*this); }
    Engine::Json ToJObject(const std::string& path) const;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
