#pragma once

#include <string>
#include <string_view>

#include "ui/buttons/CustomButtonWithText.h"

namespace UI::Buttons {

// A purchase button: the label's "PRICE" parameter shows the store price and the button is interactable
// only while the product can be bought.
class IAPPriceButton : public CustomButtonWithText {
public:
    static constexpr std::string_view PriceParameter = "PRICE";

    // The label's localization-parameter component.
    void SetParamsManager(Engine::UI::LocalizedLabel* paramsManager) { paramsManager_ = paramsManager; }
    void SetButtonPrice(float price, std::string_view currencyCode, bool isAvailable);
    // The price in the general number format followed directly by the currency symbol.
    static std::string DecidePrice(float price, std::string_view currencyCode);
    // "USD" "$", "EUR" "€", "GBP" "£"; any other code unchanged.
    static std::string ConvertCurrencyCodeToSymbol(std::string_view code);

private:
    Engine::WeakRef<Engine::UI::LocalizedLabel> paramsManager_;
};

}  // namespace UI::Buttons
