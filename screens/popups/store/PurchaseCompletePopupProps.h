#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "ui/framework/properties/WindowProperties.h"

namespace UI::Popups::Store {

// What the purchase-completed popup is opened with: the caller's follow-up, run when the player goes
// on (may be empty).
class PurchaseCompletePopupProps : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "UI.Popups.Store.PurchaseCompletePopupProps";

    PurchaseCompletePopupProps() = default;
    explicit PurchaseCompletePopupProps(std::function<void()> closeAction)
        : CloseAction(std::move(closeAction)) {}

    std::string_view FullTypeName() const override { return FullName; }

    std::function<void()> CloseAction;
};

}  // namespace UI::Popups::Store
