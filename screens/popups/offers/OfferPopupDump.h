#pragma once

namespace UI::Popups::Offers {

// The dump's lines for the no-ads and limited-offer popups.
class OfferPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Offers
