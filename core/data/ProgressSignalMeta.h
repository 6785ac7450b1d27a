#pragma once

#include <cstdint>

#include "core/data/EconomyEnums.h"

namespace GameSystem::Data {

// Levels or stars to add (or that were added).
class ProgressSignalMeta {
public:
    ProgressSignalMeta(Enum::ProgressItemType progressItemType, int32_t amount)
        : progressItemType_(progressItemType), amount_(amount) {}

    Enum::ProgressItemType ProgressItemType() const { return progressItemType_; }
    int32_t Amount() const { return amount_; }

private:
    Enum::ProgressItemType progressItemType_;
    int32_t amount_;
};

}  // namespace GameSystem::Data
