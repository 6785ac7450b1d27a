#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "ui/framework/properties/WindowProperties.h"

namespace UI::Popups::Shared {

// What the buy-booster popup is opened with: told the number of hints it granted (may be empty).
class BuyBoosterPopupProps : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "UI.Popups.Shared.BuyBoosterPopupProps";

    BuyBoosterPopupProps() = default;
    explicit BuyBoosterPopupProps(std::function<void(int32_t)> closeAction)
        : closeAction(std::move(closeAction)) {}

    std::string_view FullTypeName() const override { return FullName; }

    std::function<void(int32_t)> closeAction;
};

}  // namespace UI::Popups::Shared
