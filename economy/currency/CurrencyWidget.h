#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/buttons/CustomButton.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Currency {

// The small gold amount in popups; a press opens the store, which refreshes it after a purchase.
class CurrencyWidget : public Buttons::CustomButton {
public:
    Engine::WeakRef<Engine::UI::TextLabel> amountText;

    // Shows the saved gold, grouped with dots.
    void UpdateData();

protected:
    void Awake() override;
    void Clicked() override;
};

}  // namespace UI::Currency
