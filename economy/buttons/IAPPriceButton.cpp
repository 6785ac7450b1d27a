/*
 * Puts a store price into the localized button label and switches the button on or off with
 * availability.
 */
#include "economy/buttons/IAPPriceButton.h"

#include "engine/numbers/NumberFormat.h"
#include "engine/ui/LocalizedLabel.h"

namespace UI::Buttons {

void IAPPriceButton::SetButtonPrice(float price, std::string_view currencyCode, bool isAvailable) {
    SetInteractable(isAvailable);
    // The label component is held weakly and may be absent; availability is already applied by
    // then.
    if (auto* params = paramsManager_.Get()) {
        params->SetParameter(std::string(PriceParameter), DecidePrice(price, currencyCode));
        // The new parameter reaches the text through this call.
        params->Localize();
    }
}

std::string IAPPriceButton::DecidePrice(float price, std::string_view currencyCode) {
    // The simulated device writes numbers in the invariant culture.
    return Engine::Numbers::PriceText(price, ConvertCurrencyCodeToSymbol(currencyCode),
                                      Engine::NumberCulture::Invariant());
}

std::string IAPPriceButton::ConvertCurrencyCodeToSymbol(std::string_view code) {
    if (code == "USD") return "$";
    if (code == "EUR") return "€";
    if (code == "GBP") return "£";
    // Codes without a symbol stay readable, as in "120JPY".
    return std::string(code);
}

}  // namespace UI::Buttons
