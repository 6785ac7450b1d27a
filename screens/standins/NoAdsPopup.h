#pragma once

#include "ui/popups/PopupBase.h"

namespace UI::StandIns {

// The no-ads offer until the store exists: it announces that the offer was shown, and only closes.
class NoAdsPopup : public Popups::PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "NoAdsPopup";

    int ShownCount() const { return shownCount_; }

protected:
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    int shownCount_ = 0;
};

}  // namespace UI::StandIns
