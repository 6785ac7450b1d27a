#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/purchasing/IAPProductMeta.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/iap/StoreItemInfo.h"

namespace GameSystem::Data {
class DiffInfo;
class RewardSignalMeta;
}  // namespace GameSystem::Data

namespace UI::Buttons {
class IAPPriceButton;
}  // namespace UI::Buttons

namespace UI::Windows::MainMenu::StorePanel {

// The view of one purchasable pack: bound to a product id, its price button kept up to date, shown only
// while the pack's prerequisites hold, buying through the purchase handlers when the price button is
// pressed (the button stays locked until the answer) and reporting the result to its owner.
class AStoreUIItem : public Engine::Component {
public:
    using RewardMetas = std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>;
    using StoreItemInfo = Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo;

    // The buy button, which shows the price (set by the template builder).
    Engine::WeakRef<Buttons::IAPPriceButton> iapPriceButton;

    // The item, the granted rewards and the purchase's flag.
    Engine::Event<AStoreUIItem*, const RewardMetas&, bool> OnItemPurchased;
    Engine::Event<> PurchaseItemFailed;

    ~AStoreUIItem() override;

    void Initialize(std::string productId, std::string screenName, bool isCustomOffer,
                    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo);
    void OnIAPInitialized();
    void UpdateScreenName(std::string screenName) { screenName_ = std::move(screenName); }
    // Shows or hides the item's object by IsVisible().
    void CheckVisibility();
    // Moves the item to that place among its siblings when it differs from the last one.
    void SetSectionIndex(int index);

    // The entry's sort number, 0 without an entry.
    virtual int SortNumber() const;
    // Re-reads the pack's active layout entry; without one the item keeps what it had.
    virtual void OnStoreInfoUpdated();
    virtual bool IsVisible() const;

    const std::string& ProductId() const { return productId_; }
    const std::string& ScreenName() const { return screenName_; }
    bool IsCustomOffer() const { return isCustomOffer_; }
    const std::shared_ptr<GameSystem::Data::DiffInfo>& DiffInfo() const { return diffInfo_; }
    int SectionIndex() const { return sectionIndex_; }
    // The pack's last active layout entry; empty before the first.
    const std::optional<StoreItemInfo>& StoreItem() const { return storeItemInfo_; }
    // Whether a purchase started here waits for its answer.
    bool IsPurchasing() const { return isPurchasing_; }

protected:
    void Awake() override;

    virtual void OnBuyButtonClicked();
    virtual void OnIAPProductUpdated(GameSystem::Modules::InAppPurchasing::IAPProductMeta meta);
    virtual void OnInitialized() = 0;
    virtual void UpdateVisuals(const StoreItemInfo& entry) = 0;
    virtual void OnSectionIndexChanged() = 0;

    // The price button locked from a press until the purchase answers.
    void LockPurchase();
    void UnlockPurchase();

private:
    void OnPurchased(const RewardMetas& metas, bool flag);
    void OnPurchaseFailed();

    std::string productId_;
    std::string screenName_;
    bool isCustomOffer_ = false;
    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo_;
    int sectionIndex_ = -1;
    std::optional<StoreItemInfo> storeItemInfo_;
    bool isPurchasing_ = false;
    // The button takes presses only once a price is known.
    bool priceKnown_ = false;
    Engine::Subscription refusedAnswer_;
    Engine::Subscription completedAnswer_;
};

}  // namespace UI::Windows::MainMenu::StorePanel
