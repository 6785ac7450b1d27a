#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Forward.h"

namespace SDKBinding::Analytics {

// Sends the level-completion milestones "level_completed_{n}" to attribution and then to the analytics
// fan-out when a level of LevelsToSend is won. n is the number the finished level's result carries,
// so a listener that raises the saved level first does not shift it.
class AnalyticsEventHelper {
public:
    static constexpr std::array<int64_t, 24> LevelsToSend{
        5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 125, 150, 175, 200, 250, 300};

    // Listens to GameplayFinished (again after Dispose; never twice at once).
    static void Initialize();
    static void Dispose();

    // The milestone event when the level is one of LevelsToSend; nothing otherwise.
    static void SendSequentialLevelCompletedEvent(int64_t completedLevelNumber);

private:
    static void OnGameplayFinished(bool success,
                                   std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result);
};

}  // namespace SDKBinding::Analytics
