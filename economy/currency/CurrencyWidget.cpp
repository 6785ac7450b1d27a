/*
 * Keeps a button's gold text in step with the saved gold and opens the store on a press. The text
 * is reread from the save after every consumable grant and again when the store calls back.
 */
#include "economy/currency/CurrencyWidget.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/GoldIndicator.h"

namespace UI::Currency {

namespace {

using Vantor::Utils::Signals;

}  // namespace

void CurrencyWidget::Awake() {
    CustomButton::Awake();
    // The grant's arguments are ignored: any consumable triggers a reread, gold or not, so the
    // amount never has to be added up here.
    Subscribe(Signals::Get<::Common::ConsumableEarnedGiven>(), [this](auto, auto) { UpdateData(); });
}

void CurrencyWidget::UpdateData() {
    if (auto* text = amountText.Get()) text->SetText(Widgets::GoldIndicator::SavedGoldText());
}

void CurrencyWidget::Clicked() {
    CustomButton::Clicked();
    Signals::Get<::UI::Common::OpenStorePopup>().Dispatch(::UI::ScreenId::StorePopup,
                                                          [self = Engine::WeakRef<CurrencyWidget>(this)] {
                                                              // The callback holds a weak reference because the
                                                              // popup may call it after the widget is gone; it
                                                              // then does nothing.
                                                              if (auto* widget = self.Get())
                                                                  widget->UpdateData();
                                                          });
}

}  // namespace UI::Currency
