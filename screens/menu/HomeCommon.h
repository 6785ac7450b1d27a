#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "ui/framework/ScreenId.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class UiRect;
}  // namespace Engine::UI
namespace GameSystem::Gameplay {
class GameplayResultData;
}
namespace UI::Buttons {
class CustomButton;
class CustomButtonWithText;
}  // namespace UI::Buttons
namespace UI::Currency {
class CurrencyPanel;
}
namespace UI::Placeholders {
class ProgressPanel;
}
namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {
class CollectionProgressPanel;
}

namespace UI::Windows::MainMenu {

// The home screen's logic, on the root of the screen that hosts it (the home window of the single
// layout, the home page of the paged one): the play and share buttons, the slides of the settings
// button and the two floating-button columns, the level start at the end of the close animation, the
// play button hidden and shown around menu animations, and the pre-rating offer.
class HomeCommon : public Engine::Component {
public:
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kSettingsHiddenX = 100.0f;
    static constexpr float kLeftColumnHiddenX = -240.0f;
    static constexpr float kRightColumnHiddenX = 240.0f;
    static constexpr float kPanelFadeDuration = 0.2f;
    static constexpr float kOpenPanelsAt = 0.05f;
    static constexpr float kPlayShowDelay = 0.15f;
    static constexpr float kPlayShowDuration = 0.3f;
    static constexpr float kPlayHideAt = 0.15f;
    static constexpr float kPlayHideDuration = 0.2f;
    static constexpr float kDarkenDuration = 0.2f;
    static constexpr float kWholeScaleTolerance = 1e-3f;
    static constexpr std::string_view kShareFormat = "I've just scored {0} points in {1}! Can you beat me?";
    static constexpr int kShareScore = 100;
    static constexpr std::string_view kShareGameName = "Dummy Game";

    // Whether the current level can be started now: it is not addressable, or its downloadable artwork is
    // loaded. True without a current level.
    static bool IsCurrentLevelContentReady();

    // Set by the template.
    Engine::WeakRef<Buttons::CustomButtonWithText> playButton;
    Engine::WeakRef<Buttons::CustomButton> shareButton;
    Engine::WeakRef<Engine::UI::CanvasGroup> darkenBackground;
    Engine::WeakRef<Engine::GameObject> background;
    Engine::WeakRef<Engine::UI::UiRect> settingsButton;
    Engine::WeakRef<Engine::UI::UiRect> leftFloatingButtons;
    Engine::WeakRef<Engine::UI::UiRect> rightFloatingButtons;

    // The hosting screen's id, set by the host when it is created.
    void SetScreenId(::UI::ScreenId id) { screenId_ = id; }
    ::UI::ScreenId HostScreenId() const { return screenId_; }

    void OpenAnimate();
    void CloseAnimate();
    // The open animation's end state without its slides: the background shown, the darkening clear and,
    // unless a won level's panels will bring it back, the play button at full size.
    void ShowWithoutSlides();
    void ForceLocalizePlayButton();
    void CheckToShowRatingPopup();
    void ShowPreRatingPopup();

    enum class Animation { Idle, Opening, Closing };
    Animation CurrentAnimation() const { return animation_; }
    bool IsAnimating() const { return animation_ != Animation::Idle; }
    // The play button is there at its full size (not growing or shrinking).
    bool IsPlayButtonShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayButtonClicked();
    void OnShareButtonClicked();
    void OnAllManagersInitialized();
    void OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result);
    void OnEnqueueMenuActivated(bool show);
    void Open(bool withSlides);
    void ResetForAnimation(Animation animation);
    void SlideX(Engine::UI::UiRect* rect, float from, float to, Engine::Ease ease);
    void ShowPlayButton(float delay, bool thenCheckRating);
    void OpenPanelsAndPlayButton();
    bool IsConfiguredMenuHost() const;

    ::UI::ScreenId screenId_ = ::UI::ScreenId::None;
    Engine::Vector2 settingsButtonInitialPosition_;
    Engine::Vector2 leftFloatingButtonsInitialPosition_;
    Engine::Vector2 rightFloatingButtonsInitialPosition_;
    Engine::TweenSequence sequence_;
    Engine::Tween playButtonTween_;
    Animation animation_ = Animation::Idle;
    bool isGameplaySuccessFinished_ = false;
    Engine::WeakRef<GameSystem::RevovaZevuvi::CollectionSystem::UI::CollectionProgressPanel>
        collectionProgressPanel_;
    Engine::WeakRef<::UI::Placeholders::ProgressPanel> progressPanel_;
    Engine::WeakRef<::UI::Currency::CurrencyPanel> currencyPanel_;
};

}  // namespace UI::Windows::MainMenu
