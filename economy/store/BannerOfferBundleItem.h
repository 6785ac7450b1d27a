#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Data {
class RewardSignalMeta;
}  // namespace GameSystem::Data

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Windows::MainMenu::StorePanel {

// The free-revive tooltip's look.
ENGINE_ENUM(ToolTipType, int32_t, (Yellow, 0), (LightBlue, 1))

// One offer pack's card in the level-fail strip: its product, a buy button and the free-revive
// tooltip. A stand-in until Store and purchases: nothing can be bought yet, so a buy press reports
// BuyButtonClicked and then PurchaseItemFailed; OnItemPurchased is raised by nothing but tests.
class BannerOfferBundleItem : public Engine::Component {
public:
    static constexpr float TooltipAppearDuration = 0.45f;

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> buyButton;
    Engine::WeakRef<Engine::UI::UiRect> freeReviveTooltip;
    Engine::WeakRef<Engine::UI::Image> freeReviveTooltipImage;
    Engine::WeakRef<Engine::UI::TextLabel> titleText;

    // Raised once the purchase has started.
    Engine::Event<> BuyButtonClicked;
    // The card and the pack's rewards, as the purchase layer granted them.
    Engine::Event<BannerOfferBundleItem*,
                  const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>&>
        OnItemPurchased;
    Engine::Event<> PurchaseItemFailed;

    void Initialize(std::string productId, std::string screenName, bool isCustomOffer,
                    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo);
    void SetReviveToolTipType(ToolTipType type);
    // The free-revive tooltip shrinks to nothing at once.
    void Hide();
    // The free-revive tooltip grows from nothing, ease out-back.
    void PlayFreeReviveAppearAnimation();

    const std::string& ProductId() const { return productId_; }
    const std::string& ScreenName() const { return screenName_; }
    bool IsCustomOffer() const { return isCustomOffer_; }
    const std::shared_ptr<GameSystem::Data::DiffInfo>& DiffInfo() const { return diffInfo_; }
    std::optional<ToolTipType> ReviveToolTipType() const { return toolTipType_; }

protected:
    void Awake() override;

private:
    void OnBuyClicked();
    // The tooltip's scale tween stopped and its scale at 0; null without a tooltip.
    Engine::Transform* ResetTooltip() const;

    std::string productId_;
    std::string screenName_;
    bool isCustomOffer_ = false;
    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo_;
    std::optional<ToolTipType> toolTipType_;
};

}  // namespace UI::Windows::MainMenu::StorePanel
