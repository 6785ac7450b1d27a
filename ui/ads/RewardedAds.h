#pragma once

#include <functional>
#include <utility>

#include "engine/objects/WeakRef.h"
#include "ui/ads/AdOrigins.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Ads {

// The requester side of Common::RequestRewardedAd (the game's ad binding answers it).
class RewardedAds {
public:
    // Wraps a callback so that it does nothing once `requester` is destroyed: an ad answers seconds
    // later, when the screen that asked may be gone.
    template <class T>
    static std::function<void(bool)> Guarded(T* requester, std::function<void(bool)> callback) {
        return [weak = Engine::WeakRef<T>(requester), callback = std::move(callback)](bool watched) {
            if (weak) callback(watched);
        };
    }

    // Dispatches Common::RequestRewardedAd with the callback guarded by `requester`.
    template <class T>
    static void Request(RewardedAdOrigin origin, UI::ScreenId screenId, T* requester,
                        std::function<void(bool)> callback) {
        Dispatch(origin, screenId, Guarded(requester, std::move(callback)));
    }

private:
    static void Dispatch(RewardedAdOrigin origin, UI::ScreenId screenId, std::function<void(bool)> callback);
};

}  // namespace SDKBinding::Ads
