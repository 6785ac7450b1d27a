#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SDKBinding::Analytics {

// One level progress event of the game: the lives and objects of the run, the level counters before
// and after, and the progress point as texts ("finish", "fail_time").
struct RevovaZevuviLevelData {
    int32_t TotalLife = 0;
    int32_t RemainingLife = 0;
    int32_t TotalObjectCount = 0;
    int32_t RemainingObjectCount = 0;
    // One entry per object found: its id, then the time it was found.
    std::vector<std::vector<std::string>> ObjectSequence;
    int32_t OldLevel = 0;
    int32_t NewLevel = 0;
    std::string LevelId;
    std::string LevelSessionId;
    std::optional<float> LevelTime;
    std::string ProgressType;
    std::string ProgressDetail;

    std::string ToString() const;
};

// One tutorial step event.
struct TutorialData {
    int32_t Step = 0;
    std::string StepName;
    std::string TutorialName;

    std::string ToString() const;
};

}  // namespace SDKBinding::Analytics
