#pragma once

#include <string_view>

#include "screens/popups/store/StoreNoticePopup.h"

namespace UI::Popups::Store {

// Tells the player that a pack has no stock left.
class StoreOutOfStockPopup : public StoreNoticePopup {
public:
    static constexpr std::string_view TemplateName = "StoreOutOfStockPopup";
};

}  // namespace UI::Popups::Store
