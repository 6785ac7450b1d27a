#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupProperties.h"
#include "ui/ads/AdOrigins.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::UI {

// Presents a booster reward the player has just been granted: the reward flies in with its amount, and
// the player takes it or watches a rewarded ad to have it granted once more. Closing flies the reward to
// the play button; the end of the close ends the popup's turn in the menu queue.
class RewardClaimPopup : public ::UI::Popups::PopupBase<RewardClaimPopupProperties> {
public:
    static constexpr std::string_view TemplateName = "RewardClaimPopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::CanvasGroup> background;
    Engine::WeakRef<Engine::Transform> congrats;
    Engine::WeakRef<Engine::UI::Image> rewardImage;
    Engine::WeakRef<::UI::Buttons::CustomButton> collectButton;
    Engine::WeakRef<::UI::Buttons::CustomButton> claimButton;
    Engine::WeakRef<Engine::UI::TextLabel> rewardAmountText;
    Engine::WeakRef<Engine::UI::TextLabel> rewardDoubleText;
    Engine::WeakRef<Engine::ParticleSystem> glowEffect;
    Engine::WeakRef<Engine::ParticleSystem> doubleEffect;

    // The transform the reward flies to on closing. Without one the reward shrinks where it is.
    void Initialize(Engine::Transform* playButton);
    Engine::Transform* PlayButton() const { return playButton_.Get(); }
    void SetButtonsInteractable(bool state);
    void OpenAnimate();
    // Also the claim button's action.
    void CloseAnimate();
    // The double button's action.
    void OnCollectClicked();

    static SDKBinding::Ads::RewardedAdOrigin AdOriginOf(Reward::RevovaZevuviRewardType type);

protected:
    void Awake() override;
    void On_UIOpen() override;

private:
    void OnRewardedAnswer(bool watched);
    void PlayDoubleAnimation();
    void RestoreAmountTextLook();

    Engine::TweenSequence sequence_;
    Engine::Vector2 imageInitialPosition_;
    std::string rewardTextInitialMaterial_;
    Engine::Color rewardTextInitialColor_;
    Engine::WeakRef<Engine::Transform> playButton_;
};

}  // namespace GameSystem::RevovaZevuvi::UI
