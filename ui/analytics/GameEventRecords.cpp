/*
 * Turns the level and tutorial records into one line of text each, which the event helper writes
 * to the log.
 */
#include "ui/analytics/GameEventRecords.h"

#include <fmt/format.h>

namespace SDKBinding::Analytics {

// The object sequence is printed as its number of entries, not their contents, and an unset level
// time as "none".
std::string RevovaZevuviLevelData::ToString() const {
    return fmt::format(
        "RevovaZevuviLevelData: LevelId: {} LevelSessionId: {} ProgressType: {} ProgressDetail: {} OldLevel: "
        "{} "
        "NewLevel: {} LevelTime: {} TotalLife: {} RemainingLife: {} TotalObjectCount: {} "
        "RemainingObjectCount: {} "
        "ObjectSequence: {}",
        LevelId, LevelSessionId, ProgressType, ProgressDetail, OldLevel, NewLevel,
        LevelTime ? fmt::format("{}", *LevelTime) : std::string("none"), TotalLife, RemainingLife,
        TotalObjectCount, RemainingObjectCount, ObjectSequence.size());
}

std::string TutorialData::ToString() const {
    return fmt::format("TutorialData: Step: {} StepName: {} TutorialName: {}", Step, StepName, TutorialName);
}

}  // namespace SDKBinding::Analytics
