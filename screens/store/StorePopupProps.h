#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/framework/ScreenId.h"
#include "ui/framework/properties/WindowProperties.h"

namespace UI::Popups::Store {

// Who opened the store popup (a screen or a free name, for analytics and purchases), what to run after
// a purchase and whether a purchase closes the popup.
class StorePopupProps : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "UI.Popups.Store.StorePopupProps";

    StorePopupProps() = default;
    StorePopupProps(bool closeAfterPurchase, ::UI::ScreenId caller, std::function<void()> purchaseAction,
                    ::UI::ScreenId screenId)
        : shouldCloseAfterPurchase(closeAfterPurchase),
          callerScreen(caller),
          PurchaseAction(std::move(purchaseAction)) {
        SetScreenId(screenId);
    }
    StorePopupProps(bool closeAfterPurchase, std::string customCallerName,
                    std::function<void()> purchaseAction, ::UI::ScreenId screenId)
        : shouldCloseAfterPurchase(closeAfterPurchase),
          PurchaseAction(std::move(purchaseAction)),
          customScreenName(std::move(customCallerName)) {
        SetScreenId(screenId);
    }

    std::string_view FullTypeName() const override { return FullName; }

    bool shouldCloseAfterPurchase = false;
    ::UI::ScreenId callerScreen = ::UI::ScreenId::None;
    // May be empty.
    std::function<void()> PurchaseAction;
    std::string customScreenName;
};

}  // namespace UI::Popups::Store
