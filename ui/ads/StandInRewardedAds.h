#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Tween.h"
#include "ui/ads/RewardedAdRequest.h"

namespace SDKBinding::Ads {

// How a stand-in show ends: watched to the end, closed by the player before the end, or no ad to show.
ENGINE_ENUM(StandInAdOutcome, int32_t, (watched, 0), (closed_early, 1), (no_fill, 2))

// A test double of the game's ad binding: while it lives it answers every Common::RequestRewardedAd
// (so a test that uses it must not also build the binding's ad manager; build it after the engine
// reset, which removes every listener). Availability is drawn per load, not per check: one seeded
// draw against the fill rate when it is made and after each show (the next ad loading), so checking as
// often as one likes changes nothing. A show of an ad that is not loaded, or with the no_fill outcome,
// refuses within the dispatch; otherwise the outcome answers after a real-time latency, on the main
// thread. Destroying it drops its pending answers.
class StandInRewardedAds {
public:
    struct Settings {
        float FillRate = 1.0f;  // chance in [0, 1] that a loaded ad is there
        StandInAdOutcome Outcome = StandInAdOutcome::watched;
        float LatencySeconds = 0.5f;  // real seconds from the show to its answer
        int32_t Seed = 0;
    };

    // One request answered, as asked.
    struct Show {
        RewardedAdOrigin Origin;
        UI::ScreenId ScreenId;
        int Frame;
        StandInAdOutcome Outcome;
    };

    StandInRewardedAds();
    explicit StandInRewardedAds(Settings settings);
    ~StandInRewardedAds();
    StandInRewardedAds(const StandInRewardedAds&) = delete;
    StandInRewardedAds& operator=(const StandInRewardedAds&) = delete;

    bool IsRewardedAvailable() const;

    // A new fill rate takes effect with a fresh load draw.
    void SetFillRate(float fillRate);
    void SetOutcome(StandInAdOutcome outcome);

    const std::vector<Show>& Shows() const { return shows_; }
    int PendingCount() const;

private:
    void Load();
    void ShowRewarded(RewardedAdRequest request);

    Settings settings_;
    Engine::SubtractiveRandom random_;
    bool loaded_ = false;
    std::vector<Show> shows_;
    std::vector<Engine::Tween> pending_;
    Engine::Subscription requests_;
};

}  // namespace SDKBinding::Ads
