#pragma once

#include "app/FirstMenuVisit.h"
#include "app/RewardPopupOption.h"

namespace Game {

// --reward-popup: at the first visit of the menu, on the frame after the menu was entered, grants the
// rewards as a feature does (one earn request each, no Given: the popup's close shows them), then
// announces those the economy took with RewardGiven under the reward popup's title, so the menu queues
// that popup; a refused one gets an error line. Once per run.
class MenuRewardPopup {
public:
    explicit MenuRewardPopup(RewardPopupOption rewards);
    MenuRewardPopup(const MenuRewardPopup&) = delete;
    MenuRewardPopup& operator=(const MenuRewardPopup&) = delete;

    bool Granted() const { return visit_.Done(); }

private:
    void Grant();

    RewardPopupOption rewards_;
    FirstMenuVisit visit_;
};

}  // namespace Game
