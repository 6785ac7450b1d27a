/*
 * A press on a way out goes through the ad request here, and its action runs when the answer
 * comes, with one serial number deciding whether that answer still counts. Leave stamps each
 * request with a new serial. The first answer or a Reset moves the serial on, so whatever comes
 * later finds a mismatch and does nothing.
 */
#include "screens/popups/levelend/InterstitialExit.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/objects/Component.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups::LevelFail {

bool InterstitialExit::Leave(Engine::Component& owner, SDKBinding::Ads::InterstitialAdOrigin origin,
                             ScreenId screen, std::function<void()> way) {
    if (taken_) {
        ::Common::AppLog::Info(fmt::format("{}: a way out is under way; {} is ignored",
                                           Engine::ToString(screen), Engine::ToString(origin)),
                               "InterstitialExit");
        return false;
    }
    // The flag, the lock and the serial are all set before the dispatch, because a listener may
    // answer from inside it.
    taken_ = true;
    SetInteractable(false);
    const int serial = ++serial_;
    Vantor::Utils::Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(
        SDKBinding::Ads::InterstitialAdRequest(
            origin, screen,
            [this, weak = Engine::WeakRef<Engine::Component>(&owner), serial, way = std::move(way)] {
                // `this` lives as long as its owner; a second answer finds the serial moved on.
                if (!weak || serial != serial_) return;
                // Moved on before the way runs, so an answer that arrives from within it is
                // already out of date.
                ++serial_;
                if (way) way();
            }));
    return true;
}

void InterstitialExit::Reset() {
    taken_ = false;
    // A request stamped 1 finds 2 here after the reset, so its answer no longer sends a reopened
    // screen away.
    ++serial_;
    SetInteractable(true);
}

void InterstitialExit::SetInteractable(bool interactable) {
    for (const auto& way : waysOut_)
        if (Buttons::CustomButton* button = way.Get()) button->SetInteractable(interactable);
}

}  // namespace UI::Popups::LevelFail
