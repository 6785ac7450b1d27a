#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/TweenSequence.h"
#include "screens/popups/levelend/ALevelSuccessPopup.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class TextLabel;
}  // namespace Engine::UI

namespace GameSystem::Gameplay {
class GameplayResultData;
}

namespace Kelmwick::UI::Widgets {
class UIParticleEffect;
}

namespace UI::Popups::LevelSuccess {

class StarToggle;

// Where one showing of the success popup stands.
ENGINE_ENUM(LevelSuccessState, int32_t, (Closed, 0), (Entering, 1), (Idle, 2), (WaitingAd, 3), (Counting, 4),
            (Exiting, 5), (WaitingInterstitial, 6))

// Every won level ends here: the popup shows the gold the level earned (granted already) and doubles
// it for a rewarded ad, then fades out and leaves for home; after a watched ad without an interstitial.
class LevelSuccessPopup : public ALevelSuccessPopup {
public:
    static constexpr std::string_view TemplateName = "LevelSuccessPopup";
    static constexpr float kDoubledScale = 1.4f;
    static constexpr float kCountSeconds = 0.8f;
    // Real seconds from a watched ad to the exit.
    static constexpr float kExitDelaySeconds = 1.2f;

    using ResultSource = std::function<std::shared_ptr<GameSystem::Gameplay::GameplayResultData>()>;

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::CanvasGroup> bg;
    Engine::WeakRef<Engine::Transform> ribbon;
    Engine::WeakRef<Engine::UI::TextLabel> text;
    Engine::WeakRef<Engine::UI::TextLabel> hardText;
    Engine::WeakRef<Kelmwick::UI::Widgets::UIParticleEffect> confettiEffect;
    Engine::WeakRef<Engine::UI::CanvasGroup> content;
    Engine::WeakRef<Buttons::CustomButton> extraGoldButton;
    Engine::WeakRef<Engine::UI::TextLabel> extraGoldButtonDoubledAmount;
    Engine::WeakRef<Engine::UI::TextLabel> extraGoldAmount;
    Engine::WeakRef<Engine::UI::TextLabel> doubleExtraGoldAmount;
    Engine::WeakRef<Buttons::CustomButton> claimButton;
    Engine::WeakRef<Engine::Transform> rewardsContainer;
    std::vector<Engine::WeakRef<StarToggle>> stars;

    int GoldEarned() const { return goldEarned_; }
    LevelSuccessState State() const;
    // The gold label in sight: the earned amount, or the doubled count once an ad was watched.
    const Engine::UI::TextLabel* ShownAmount() const;
    // The application's gameplay result unless set (tests give their own).
    void SetResultSource(ResultSource source) { resultSource_ = std::move(source); }

    // The body buttons' actions.
    void OnClaimButtonClicked();
    void OnExtraGoldButtonClicked();

protected:
    void Awake() override;
    void On_UIOpen() override;
    void On_UIClose() override;
    void OnDestroy() override;
    void OnWayOutTaken() override { SetBodyButtonsInteractable(false); }

private:
    void SetBodyButtonsInteractable(bool interactable);
    // The body's fade groups: the content and the buttons'.
    std::vector<Engine::UI::CanvasGroup*> BodyGroups() const;
    void PlayEntrySequence(bool hard);
    void PlayExitSequence(bool didWatch);
    void OnRewardedAnswer(int showing, int gold, bool didWatch);
    void PlayDoubleCount();
    void GiveReward(int rewardAmount);
    // Ends this showing's tweens and the delayed exit.
    void StopAnimations();

    Engine::TweenSequence sequence_;
    int goldEarned_ = 0;
    LevelSuccessState phase_ = LevelSuccessState::Closed;
    int exitCallId_ = 0;
    ResultSource resultSource_;
};

}  // namespace UI::Popups::LevelSuccess
