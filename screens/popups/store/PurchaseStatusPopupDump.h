#pragma once

namespace UI::Popups::Store {

// The dump's lines for the purchase status popups.
class PurchaseStatusPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Store
