#pragma once

#include <map>
#include <utility>

#include "core/chests/ChestType.h"
#include "screens/chest/ChestAnimDetail.h"

namespace UI::Popups::Chest::Animation {

// The look of each kind of chest, set by the popup's template.
class ChestTypeAnimDetailDict {
public:
    void Set(GameSystem::ChestSystem::ChestType chestType, ChestAnimDetail detail) {
        details_.insert_or_assign(chestType, std::move(detail));
    }
    void Remove(GameSystem::ChestSystem::ChestType chestType) { details_.erase(chestType); }
    // Null for a kind without a look of its own.
    const ChestAnimDetail* Find(GameSystem::ChestSystem::ChestType chestType) const {
        const auto found = details_.find(chestType);
        return found != details_.end() ? &found->second : nullptr;
    }
    const std::map<GameSystem::ChestSystem::ChestType, ChestAnimDetail>& Details() const { return details_; }

private:
    std::map<GameSystem::ChestSystem::ChestType, ChestAnimDetail> details_;
};

}  // namespace UI::Popups::Chest::Animation
