#pragma once

#include <string>

namespace SDKBinding::Ads {

// What the binding did with one request, for the runner's ad log.
struct AdRequestRecord {
    std::string format;       // "rewarded" or "interstitial"
    std::string origin;       // the origin's member name (finder, finish_win_to_next_level, ...)
    std::string screen;       // the snake-case screen id
    bool passedGates = true;  // interstitials: false when a game gate refused it (no SDK call)
    bool adShown = false;     // an ad of the format was shown between the request and its answer
    bool rewarded = false;    // rewarded: the callback's answer
};

}  // namespace SDKBinding::Ads
