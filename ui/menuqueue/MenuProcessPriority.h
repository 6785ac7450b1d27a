#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::MenuProcessQueueSystem {

// The order in which the menu runs its processes: lower values first. The values are fixed because
// producers and remote data refer to them; MenuRewards and UnblockedPopups run without an input block.
ENGINE_ENUM(MenuProcessPriority, int32_t, (None, 0), (MenuRewards, 3), (WinStreakEvent, 4),
            (WinStreakEventSuccess, 5), (DailyTaskRewards, 6), (CollectionProgress, 7),
            (CollectionInfoPopup, 8), (ProgressEvent, 9), (RewardClaimPopup, 10), (ChestPopup, 15),
            (DailyRewardPopup, 20), (WheelPopup, 25), (LimitedOfferPopup, 26), (DailyTaskPopup, 30),
            (Popups, 100), (UnblockedPopups, 110), (ConnectionLostPopup, 111), (ProfileFramePopup, 114))

// Whether a process of this priority blocks touch input while it runs.
constexpr bool BlocksInput(MenuProcessPriority priority) {
    return priority != MenuProcessPriority::MenuRewards && priority != MenuProcessPriority::UnblockedPopups;
}

}  // namespace UI::MenuProcessQueueSystem
