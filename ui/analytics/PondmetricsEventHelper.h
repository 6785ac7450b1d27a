#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/analytics/GameEventRecords.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Analytics {

// Stand-in for the analytics client's event helper until the analytics binding exists: it listens
// where the helper listens (the remote fetch, ConsumableEarned, ProgressEarned, ClickAnalyticsSignal,
// ItemDiff) and counts what it hears. The level and tutorial events are built, logged and their last
// ones kept in a list that tests read; nothing is sent. Click events go to the analytics client.
class PondmetricsEventHelper {
public:
    // Once per run: a second call before Dispose adds nothing.
    static void Initialize();
    // Drops the listeners and the initialised flag; Initialize may run again.
    static void Dispose();

    static bool IsInitialized();
    // Signals and fetches heard since the last reset.
    static int HeardCount();

    static void SendLevelEvent(int32_t totalLife, int32_t remainingLife, int32_t totalObjectCount,
                               int32_t remainingObjectCount,
                               std::vector<std::vector<std::string>> objectSequence, int32_t previousLevel,
                               int32_t currentLevel, std::string levelId, float time,
                               std::string levelSessionId, std::string progressType,
                               std::string progressDetail);
    static void SendTutorialEvent(int32_t step, std::string tutorialStepName, std::string tutorialName);
    // One click event, the screen and button names in snake case; nothing without the analytics client.
    static void SendClickEventWithButtonName(UI::ScreenId screen, const std::string& buttonName);
    static void SendClickEventWithButtonNameAndScreenName(const std::string& screenName,
                                                          const std::string& buttonName);

    // Each kind's list keeps the last ones only, so that a run of any length holds no more memory.
    static constexpr size_t kRecordedTail = 64;

    // The events built since the last reset (or Dispose), in order: at most the last kRecordedTail.
    static const std::vector<RevovaZevuviLevelData>& SentLevelEvents();
    static const std::vector<TutorialData>& SentTutorialEvents();
    static void ResetSentEvents();
};

}  // namespace SDKBinding::Analytics
