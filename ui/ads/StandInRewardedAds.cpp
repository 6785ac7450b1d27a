/*
 * Answers rewarded ad requests from a seeded draw and a chosen outcome. A request is recorded,
 * then either refused at once or it uses up the loaded ad and schedules a delayed answer. All load
 * draws share one generator, so their order decides which loads succeed.
 */
#include "ui/ads/StandInRewardedAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/ads/AdRequestSignals.h"

namespace SDKBinding::Ads {

namespace {

constexpr const char* kTag = "StandInRewardedAds";

float CheckedFillRate(float fillRate) {
    if (std::isfinite(fillRate) && fillRate >= 0.0f && fillRate <= 1.0f) return fillRate;
    const float fallback = StandInRewardedAds::Settings{}.FillRate;
    ::Common::AppLog::Error("The ad fill rate " + std::to_string(fillRate) + " is not in [0, 1]; " +
                                std::to_string(fallback) + " is used",
                            kTag);
    return fallback;
}

// Zero is a valid latency. Infinity would pass the comparison with zero, so isfinite is what turns
// it away.
float CheckedLatency(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    const float fallback = StandInRewardedAds::Settings{}.LatencySeconds;
    ::Common::AppLog::Error("The ad latency " + std::to_string(seconds) + " s is not a duration; " +
                                std::to_string(fallback) + " s is used",
                            kTag);
    return fallback;
}

}  // namespace

StandInRewardedAds::StandInRewardedAds() : StandInRewardedAds(Settings{}) {}

StandInRewardedAds::StandInRewardedAds(Settings settings) : settings_(settings), random_(settings.Seed) {
    settings_.FillRate = CheckedFillRate(settings_.FillRate);
    settings_.LatencySeconds = CheckedLatency(settings_.LatencySeconds);
    Load();
    // Subscribed last, so the first request finds checked settings and a drawn load.
    requests_ = Vantor::Utils::Signals::Get<::Common::RequestRewardedAd>().Subscribe(
        [this](RewardedAdRequest request) { ShowRewarded(std::move(request)); });
}

StandInRewardedAds::~StandInRewardedAds() {
    // The delayed calls capture this, so none may outlive the object.
    for (Engine::Tween& answer : pending_) answer.Kill();
}

bool StandInRewardedAds::IsRewardedAvailable() const { return loaded_; }

// At a rate of 0.5 a draw of 0.3 loads an ad and one of 0.7 does not.
void StandInRewardedAds::Load() { loaded_ = random_.NextDouble() < static_cast<double>(settings_.FillRate); }

void StandInRewardedAds::SetFillRate(float fillRate) {
    settings_.FillRate = CheckedFillRate(fillRate);
    Load();
}

void StandInRewardedAds::SetOutcome(StandInAdOutcome outcome) { settings_.Outcome = outcome; }

int StandInRewardedAds::PendingCount() const {
    return static_cast<int>(std::count_if(pending_.begin(), pending_.end(), [](const Engine::Tween& answer) {
        // Finished calls stay in the list until a later show clears them, so they are left out of
        // the count.
        return answer.IsActive();
    }));
}

void StandInRewardedAds::ShowRewarded(RewardedAdRequest request) {
    // Fixed at the request, so a later SetOutcome does not change a show already under way.
    const StandInAdOutcome outcome = loaded_ ? settings_.Outcome : StandInAdOutcome::no_fill;
    shows_.push_back({request.AdOrigin, request.ScreenId, Engine::Time::FrameCount(), outcome});
    // A refusal neither uses up a loaded ad nor draws a new one.
    if (outcome == StandInAdOutcome::no_fill) {
        if (request.Callback) request.Callback(false);
        return;
    }
    // Until the next load, a second request is refused as no_fill.
    loaded_ = false;
    std::erase_if(pending_, [](const Engine::Tween& answer) { return !answer.IsActive(); });
    pending_.push_back(Engine::Tweens::DelayedCall(
        settings_.LatencySeconds,
        [this, watched = outcome == StandInAdOutcome::watched, callback = std::move(request.Callback)] {
            // The next ad loads as this one ends.
            Load();
            // Comes after the load, so a callback that asks again at once meets the new draw.
            if (callback) callback(watched);
        },
        true));
}

}  // namespace SDKBinding::Ads
