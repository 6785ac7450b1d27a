#pragma once

#include "economy/currency/CollectibleHudItemBase.h"

namespace UI::Currency::Gold {

// A coin: its trail shows once it has grown in and hides when its animation is over, and it chimes when
// it leaves its first path for the counter.
class GoldCollectibleHudItem : public CollectibleHudItemBase {
protected:
    void OnFlightStarted() override { SetTrailsActive(false); }
    void OnAppeared() override { SetTrailsActive(true); }
    void OnFirstMoveEnded() override;
    void OnFlightEnded() override { SetTrailsActive(false); }
};

}  // namespace UI::Currency::Gold
