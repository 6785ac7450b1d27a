#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/RewardSignalMeta.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "screens/formation/FormationProvider.h"
#include "screens/popups/RewardMetaMerge.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/RewardPopupProperties.h"
#include "ui/widgets/RewardItemPool.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Popups {

// Base of the popups that fly a set of rewards out of a point into formation and hand them to the
// counters on close. The grant itself was made by whoever sent the rewards; the close only shows it
// (one Given per merged item) and queues the menu's reward run.
template <class T = RewardPopupProperties>
class ARewardPopup : public PopupBase<T> {
    static_assert(std::is_base_of_v<RewardPopupProperties, T>, "T must be reward popup properties");

public:
    // Set by the template builder: the registered item template, the items' parent, the formations.
    std::string rewardItemPrefab;
    Engine::WeakRef<Engine::Transform> rewardItemContainer;
    std::shared_ptr<const ::UI::Data::Formation::FormationProvider> formationProvider;

    const std::vector<Engine::WeakRef<Widgets::RewardItemWidget>>& RewardItems() const {
        return rewardItems_;
    }

protected:
    void Awake() override {
        PopupBase<T>::Awake();
        rewardItemPool_ = std::make_unique<Widgets::RewardItemPool>(
            rewardItemPrefab, rewardItemContainer.Get(),
            ::UI::Data::Formation::FormationProvider::kRewardItemPoolSize,
            ::UI::Data::Formation::FormationProvider::kRewardItemPoolSize, true);
    }

    void OnPropertiesSet() override {
        PopupBase<T>::OnPropertiesSet();
        SetupRewardItems();
    }

    // One hidden item per merged reward, ready to fly.
    virtual void SetupRewardItems() {
        // What an opening closed without the close button left behind goes back first.
        ReleaseRewardItems();
        rewardSignalMetas_ = MergeByConsumableType(this->Properties()->RewardMetas);
        for (const auto& meta : rewardSignalMetas_) {
            Widgets::RewardItemWidget* item = rewardItemPool_->Get();
            if (item == nullptr) continue;
            item->SetData(meta->RewardData());
            item->GetGameObject()->SetActive(false);
            rewardItems_.emplace_back(item);
        }
    }

    // Flies the items from the world point `from` to their places in the formation for their count;
    // without one (an error line) they stay on `from` at full size.
    virtual void AnimateRewards(Engine::Vector3 from) {
        ::UI::Data::Formation::FormationProvider::FlyIntoFormation(
            formationProvider.get(), rewardItemContainer.Get(), rewardItems_, from);
    }

    void OnCloseClicked() override {
        const bool hadItems = !rewardItems_.empty();
        ReleaseRewardItems();
        // Taken before the close, which may hand the menu queue on and open this popup again at once.
        const auto metas = std::move(rewardSignalMetas_);
        rewardSignalMetas_.clear();
        const std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo = this->Properties()->DiffInfo;
        for (const auto& meta : metas)
            Vantor::Utils::Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diffInfo);
        if (hadItems) Vantor::Utils::Signals::Get<::Common::EnqueueRunRewards>().Dispatch();
        PopupBase<T>::OnCloseClicked();
    }

private:
    void ReleaseRewardItems() {
        for (const auto& item : rewardItems_)
            if (item.Get() != nullptr) rewardItemPool_->Release(item.Get());
        rewardItems_.clear();
    }

    std::unique_ptr<Widgets::RewardItemPool> rewardItemPool_;
    std::vector<Engine::WeakRef<Widgets::RewardItemWidget>> rewardItems_;
    std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> rewardSignalMetas_;
};

}  // namespace UI::Popups
