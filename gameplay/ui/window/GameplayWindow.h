#pragma once

#include <memory>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Vector2.h"
#include "gameplay/Forward.h"
#include "gameplay/ui/widgets/WidgetBase.h"
#include "gameplay/ui/window/GameplayWindowLayout.h"
#include "ui/framework/controllers/AWindowController.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Widgets {
class TargetWidget;
}  // namespace UI::Widgets

namespace GameSystem::RevovaZevuvi::UI {
class IntroPanel;
class TransitionPanel;
}  // namespace GameSystem::RevovaZevuvi::UI

namespace GameSystem::RevovaZevuvi::TutorialSystem {
class TutorialStepData;
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem

namespace UI::Windows::Gameplay {

// The in-level window. It drives the HUD widgets through the level's signals (it hears them from its
// creation, also while hidden: a level is prepared before the window is shown), lays the HUD out
// around the banner and tells the camera the map's free margins, and runs the start of play: the
// menu's closing transition, the targets intro once per attempt, the camera's opening zoom,
// ReadyToGameplay, the targets strip sliding in and the rocket check that hands input to the player.
// On the way home it hides the HUD and runs the transition that requests the home action.
class GameplayWindow : public Vantor::UIFramework::AWindowController<> {
public:
    // The targets strip's anchored y while parked out of view.
    static constexpr float ParkedStripY = 20.0f;
    static constexpr float StripInDuration = 0.3f;
    static constexpr float StripOutDuration = 0.15f;
    // Real seconds from GoToHome to the closing transition.
    static constexpr float HomeTransitionDelay = 0.3f;

    ::UI::Buttons::CustomButton* settingsButton = nullptr;
    // The in-level retry, which asks before restarting; shown and pressable with the settings button.
    ::UI::Buttons::CustomButton* retryButton = nullptr;
    Engine::UI::UiRect* widgetsRect = nullptr;
    Engine::UI::UiRect* topPanelRect = nullptr;
    Engine::UI::UiRect* bottomPanelRect = nullptr;
    Engine::UI::UiRect* targetsRect = nullptr;
    GameSystem::RevovaZevuvi::UI::TransitionPanel* transitionPanel = nullptr;
    Engine::UI::TextLabel* levelText = nullptr;
    GameSystem::RevovaZevuvi::UI::IntroPanel* introPanel = nullptr;
    std::vector<Engine::ParticleSystem*> starSideParticles;
    std::vector<Engine::ParticleSystem*> pufSideParticles;
    float defaultHeight = GameplayWindowLayout::DefaultHeight;
    float portraitHeight = GameplayWindowLayout::PortraitHeight;
    float landscapeHeight = GameplayWindowLayout::LandscapeHeight;

    // The widget area's lower offset with a banner, by orientation.
    float PanelHeight() const;

    // The first widget that is a T or derives from it; null when there is none.
    template <class T>
    T* GetWidget() const {
        for (GameSystem::RevovaZevuvi::UI::WidgetBase* widget : widgets_)
            if (auto* match = dynamic_cast<T*>(widget)) return match;
        return nullptr;
    }
    ::UI::Widgets::TargetWidget* GetTargetWidget(GameSystem::RevovaZevuvi::ObjectType objectType) const;
    const std::vector<GameSystem::RevovaZevuvi::UI::WidgetBase*>& Widgets() const { return widgets_; }

    void InitializeWidgets();
    void OpenWidgets();
    void PrepareWidgets();
    void HideWidgets();
    void DisposeWidgets();
    void CheckBanner();
    void ShowTargetView();
    void CheckRocket();
    // Stops the intro, the transition and the collection panel's animation (a level disposed by force).
    void KillWindow();

protected:
    void Awake() override;
    void AddListeners() override;
    void On_UIOpen() override;

private:
    void OnGoToHome(std::shared_ptr<GameSystem::Gameplay::GameplayHomeActionData> action);
    void OnTransitionCompleted();
    void OnReadyToGameplay();
    void OnGameplayPrepared();
    void OnGameplayStarted();
    void OnTutorialStepUpdated(std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData> step);
    void OnTutorialCompleted();
    void OnBannerStateUpdated(bool isActive);
    void OnInputStateChanged(GameSystem::InputSystem::InputState state);
    void OnRequestSideRocketEffect();
    void ShowMainTargets();
    void SlideTargetsIn();
    void ShowHintWidget();
    void SetSettingsButtonShown(bool shown);
    template <class T>
    void ShowWidget();

    std::vector<GameSystem::RevovaZevuvi::UI::WidgetBase*> widgets_;
    GameSystem::InputSystem::InputState inputState_ = GameSystem::InputSystem::InputState::Started;
    bool isBannerActive_ = false;
    bool hasIntroductionPlayed_ = false;
    Engine::Vector2 targetInitialPosition_{};
};

}  // namespace UI::Windows::Gameplay
