/*
 * Keeps a text label in step with the gold in the save. Enabling and both consumable signals end
 * in UpdateText, which rereads the save instead of adding up the signals' amounts, so the save
 * must be written before the signal is dispatched.
 */
#include "ui/widgets/GoldIndicator.h"

#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/utils/AppUtils.h"
#include "engine/ui/TextLabel.h"

namespace UI::Widgets {

namespace {

using Vantor::Utils::Signals;

}  // namespace

void GoldIndicator::Awake() {
    Subscribe(Signals::Get<::Common::ConsumableEarnedGiven>(),
              [this](auto meta, auto) { OnGoldChanged(meta); });
    Subscribe(Signals::Get<::Common::ConsumableConsumed>(), [this](auto meta, auto) { OnGoldChanged(meta); });
}

void GoldIndicator::OnGoldChanged(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta) {
    // A signal with no meta, or one that carries no gold, leaves the text alone.
    if (meta && meta->ConsumableOf(GameSystem::Enum::ConsumableItemType::Gold) != nullptr) UpdateText();
}

std::string GoldIndicator::SavedGoldText() {
    using GameSystem::Common::AppUtils;
    return AppUtils::ToDifferentDisplayOption(GameSystem::SaveSystem::GlobalSaveData::Gold.Get().Amount(),
                                              AppUtils::DisplayOption::Dot);
}

void GoldIndicator::UpdateText() {
    // The label is held weakly, so one that is unset or destroyed is skipped.
    if (auto* text = goldAmountText.Get()) text->SetText(SavedGoldText());
}

}  // namespace UI::Widgets
