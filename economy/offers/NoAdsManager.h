#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/managers/IManager.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "engine/objects/Component.h"
#include "features/unlock/IUnlockable.h"

namespace GameSystem::Data {
class DiffInfo;
}

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct IAPProductDefinition;
}

namespace GameSystem::Modules::NoAds {

// Sells the no-ads state on its own ("remove_ads") or with a reward ("remove_ads_with_reward"), from the
// no-ads popup, the store and the floating button. Gated by its remote switch and unlock conditions;
// not purchasable once the player owns the no-ads state (the SDK's purchase manager keeps it).
class NoAdsManager : public Engine::Component, public Managers::IManager, public UnlockSystem::IUnlockable {
public:
    static constexpr std::string_view NoAdsProductId = "remove_ads";
    static constexpr std::string_view NoAdsWithRewardProductId = "remove_ads_with_reward";

    // Builds both product definitions from their remote blocks.
    void OnRemoteConfigLoaded() override;
    // Registers with the unlock manager and starts the session's showing count from 0.
    void Initialize() override;

    bool Locked() const override;
    bool Available() const override;
    std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    // On, unlocked and the player does not own the no-ads state.
    bool Purchasable() const;
    // As Purchasable, without the unlock.
    bool PurchasableWithOutLock() const;
    // How often the no-ads popup was shown since start-up.
    int TotalOfferCurrentSession() const { return totalOfferCurrentSession_; }

    // Buys that product through the purchase handlers; a failure is theirs to show.
    void Purchase(const std::string& productId, const std::string& screenName,
                  std::shared_ptr<Data::DiffInfo> diffInfo);
    // The catalogue's price and currency of the rewarded or the plain product; empty when the catalogue
    // does not know it.
    InAppPurchasing::IAPProductMeta GetProductMeta(bool withReward) const;

protected:
    void Awake() override;

private:
    void OnNoAdsShown();
    void OnPurchaseSucceeded();

    std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition> noAdsProduct_;
    std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition> noAdsWithRewardProduct_;
    // The product being bought.
    std::string productId_{NoAdsProductId};
    int totalOfferCurrentSession_ = 0;
};

}  // namespace GameSystem::Modules::NoAds
