#pragma once

#include <string_view>

#include "screens/popups/store/StoreNoticePopup.h"

namespace UI::Popups::Store {

// Tells the player that a purchase was cancelled or did not go through.
class StorePurchaseCancelledPopup : public StoreNoticePopup {
public:
    static constexpr std::string_view TemplateName = "PurchaseCancelledPopup";
};

}  // namespace UI::Popups::Store
