/*
 * Builds the play-time records from fixed counts and a fixed seed, so repeated runs give the same
 * list. Times for the ids after the first twelve are filled in blocks, shuffled, then paired with
 * ids by position, and the levels outside the order follow at the end.
 */
#include "tools/content_gen/levels/LevelPlayTimes.h"

#include <array>
#include <string>

#include "engine/random/Shuffle.h"
#include "engine/random/SubtractiveRandom.h"
#include "tools/content_gen/levels/LevelIds.h"

namespace ContentGen {

namespace {

using GameSystem::LevelSystem::LevelExport;

constexpr size_t kTimedOrderIds = 215;
constexpr float kUnusedLevelTime = 240.0f;
constexpr std::array<float, 12> kFirstLevelTimes = {600, 480, 240, 120, 150, 180,
                                                    80,  150, 210, 180, 180, 250};
// After the first twelve: 97 more at 180 s and 38 more at 240 s (100 and 71 in all, with the unused
// levels), the rest at other times within 80..600 s.
constexpr size_t kMoreAt180 = 97;
constexpr size_t kMoreAt240 = 38;
constexpr std::array<float, 10> kOtherTimes = {90, 120, 150, 200, 210, 270, 300, 330, 360, 420};
constexpr int32_t kPlayTimeSeed = 215;

}  // namespace

std::vector<LevelExport> DefaultLevelPlayTimes() {
    const std::vector<std::string> order = DefaultLevelOrderIds();
    std::vector<float> laterTimes(kTimedOrderIds - kFirstLevelTimes.size());
    Engine::SubtractiveRandom random(kPlayTimeSeed);
    for (size_t i = 0; i < laterTimes.size(); ++i) {
        // Of the 203 later times, indexes 0 to 96 get 180 s, 97 to 134 get 240 s, and the last 68
        // are drawn from kOtherTimes.
        laterTimes[i] = i < kMoreAt180 ? 180.0f
                        : i < kMoreAt180 + kMoreAt240
                            ? 240.0f
                            : kOtherTimes[random.Next(static_cast<int32_t>(kOtherTimes.size()))];
    }
    // Without the shuffle the 97 levels after the twelfth would all have 180 s. Reordering keeps
    // the counts.
    Engine::ShuffleWithSeed(laterTimes, kPlayTimeSeed);

    std::vector<LevelExport> records;
    // Index 12 takes laterTimes[0].
    for (size_t i = 0; i < kTimedOrderIds; ++i)
        records.emplace_back(order[i], i < kFirstLevelTimes.size() ? kFirstLevelTimes[i]
                                                                   : laterTimes[i - kFirstLevelTimes.size()]);
    for (std::string_view id : kUnusedTimedLevelIds) records.emplace_back(std::string(id), kUnusedLevelTime);
    return records;
}

}  // namespace ContentGen
