#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/ServiceCallLog.h"

namespace Engine::Testing {

// The text of each call a simulated service received after it had received `count` (of those it still
// keeps), oldest first.
inline std::vector<std::string> CallTextsAfter(const ServiceCallLog& log, uint64_t count = 0) {
    const auto& calls = log.Calls();
    const size_t fresh = static_cast<size_t>(std::min<uint64_t>(log.Count() - count, calls.size()));
    std::vector<std::string> texts;
    for (size_t i = calls.size() - fresh; i < calls.size(); ++i) texts.push_back(calls[i].ToText());
    return texts;
}

}  // namespace Engine::Testing
