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
    using GameSystem::Data::RewardData::ConsumableRewardData;
    const auto* reward = meta ? dynamic_cast<const ConsumableRewardData*>(meta->RewardData().get()) : nullptr;
    if (reward != nullptr && reward->ItemType() == GameSystem::Enum::ConsumableItemType::Gold) UpdateText();
}

void GoldIndicator::UpdateText() {
    using GameSystem::Common::AppUtils;
    if (auto* text = goldAmountText.Get())
        text->SetText(AppUtils::ToDifferentDisplayOption(
            GameSystem::SaveSystem::GlobalSaveData::Gold.Get().Amount(), AppUtils::DisplayOption::Dot));
}

}  // namespace UI::Widgets
