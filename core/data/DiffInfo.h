#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/data/DiffReasons.h"

namespace GameSystem::Data {

// Why an item changed, for analytics; every earn, consume and progress signal carries one.
// The fields are public: the profile manager fills reasonStep after construction.
class DiffInfo {
public:
    DiffInfo(Enum::DiffReason diffReason, Enum::DiffReasonAction diffReasonAction,
             std::optional<std::string> reasonId = std::nullopt,
             std::optional<int64_t> reasonStep = std::nullopt)
        : diffReason(diffReason),
          diffReasonAction(diffReasonAction),
          reasonId(std::move(reasonId)),
          reasonStep(reasonStep) {}

    Enum::DiffReason diffReason;
    Enum::DiffReasonAction diffReasonAction;
    std::optional<std::string> reasonId;  // a DiffReasonId name or a feature's own id
    std::optional<int64_t> reasonStep;    // a day, a claim count, an avatar or frame id...
};

}  // namespace GameSystem::Data
