#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Data {
class RewardSignalMeta;
}  // namespace GameSystem::Data

namespace GameSystem::Modules::BannerOfferSystem {
class BannerOfferManager;
}  // namespace GameSystem::Modules::BannerOfferSystem

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Windows::MainMenu::StorePanel {
class AStoreUIItem;
class BannerOfferBundleItem;
}  // namespace UI::Windows::MainMenu::StorePanel

namespace UI::Popups::LevelFail {

class FinishFailPagination;
class OfferBannersScrollRect;

// The fail popup's strip of offer packs: one card per offer the banner offer manager names, paged
// horizontally with a dot per page. A bought pack continues the level: RequestIAPKeepPlaying is raised
// first, then the pack's rewards are announced to the counters without flying icons.
class BannerOfferUIController : public Engine::Component {
public:
    static constexpr const char* ScreenName = "FinishFailPopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
    Engine::WeakRef<Engine::UI::UiRect> allRoot;
    std::string bannerOfferPrefab;
    Engine::WeakRef<OfferBannersScrollRect> failOfferScrollRect;
    Engine::WeakRef<Engine::Transform> bannerOffersRoot;
    std::string paginationPrefab;
    Engine::WeakRef<Engine::UI::UiRect> paginationRoot;
    Engine::Color activePageColor;
    Engine::Color inActivePageColor;
    // allRoot's vertical place while no ad banner shows.
    float bannerOfferNoBannerYPosition = 0.0f;

    // Raised when a pack was bought: the fail popup closes and the level continues.
    Engine::Event<> RequestIAPKeepPlaying;

    BannerOfferUIController();
    ~BannerOfferUIController() override;

    // On the fail popup's opening: hidden while the offer is switched off, else rebuilt from scratch at
    // page 0 and faded in.
    void TryShow();
    // On giving up: fades out; the idle pager stays stopped until the strip is shown again.
    void DisableOffer();
    // On the popup's closing: stops every tween and the idle pager.
    void Dispose();
    void RequestKeepPlaying();

    const std::vector<Engine::WeakRef<UI::Windows::MainMenu::StorePanel::BannerOfferBundleItem>>&
    ActiveOffers() const {
        return activeOffers_;
    }
    const std::vector<Engine::WeakRef<UI::Common::AdvancedImage>>& ActivePaginationImages() const {
        return activePaginationImages_;
    }
    const FinishFailPagination& Pagination() const { return *failPagination_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAllManagersInitialized();
    void OnBannerStateUpdated(bool isActive);
    void PrepareOffers();
    void PreparePagination(size_t offerCount);
    void AddOffer(const std::string& productId);
    void PlayAppearAnimation();
    void HideViewWithAnim(float delay);
    void OnBuyButtonClicked();
    void OnPurchaseItemFailed();
    void OnBundleItemPurchased(
        UI::Windows::MainMenu::StorePanel::AStoreUIItem* item,
        const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>& rewardMetas, bool isRestored);
    void StopIdlePager();

    Engine::WeakRef<GameSystem::Modules::BannerOfferSystem::BannerOfferManager> bannerOfferManager_;
    std::unique_ptr<FinishFailPagination> failPagination_;
    std::vector<Engine::WeakRef<UI::Windows::MainMenu::StorePanel::BannerOfferBundleItem>> activeOffers_;
    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo_;
    Engine::Tween failOfferHideTween_;
    Engine::Tween fadeInTween_;
    std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> activePaginationImages_;
    Engine::Vector2 defaultAnchoredPosition_;
};

}  // namespace UI::Popups::LevelFail
