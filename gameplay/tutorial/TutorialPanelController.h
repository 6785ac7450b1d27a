#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "gameplay/Forward.h"
#include "gameplay/tutorial/TutorialOverlayState.h"
#include "gameplay/tutorial/adaptive/AdaptiveContent.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::TutorialSystem {

class TutorialZoomContainer;

// The tutorials' overlay as a state model: after each first-level step's delay it shows the backdrop
// and the step's pointing hand or info panel; an adaptive tutorial shows its content object, the
// backdrop and the info panel. The info panel, once clickable, completes the step or dismisses the
// adaptive tutorial (saved as shown) when pressed. Everything is hidden when a level is prepared,
// pre-fails or finishes.
class TutorialPanelController : public Engine::Component {
public:
    // Seconds from showing the info panel until a press counts.
    static constexpr float InfoPanelClickDelay = 1.25f;
    // Lower anchor of the hint widget's rectangle on the layout whose hint hand stands higher.
    static constexpr float RaisedWidgetAnchorMinY = 0.1f;

    // Scene settings.
    TutorialZoomContainer* zoomContainer = nullptr;
    float widgetRectAnchorMinY = RaisedWidgetAnchorMinY;  // the hint widget's rectangle, lower anchor (y)
    AdaptiveContent adaptiveContent;  // each adaptive type's object, inactive until shown

    // The overlay with its zoom container and an inactive content object per adaptive type
    // ("PanContent" with its hand, "MistakeContent", ...), under `parent`.
    static TutorialPanelController* BuildForScene(Engine::Transform* parent);

    const TutorialOverlayState& State() const { return state_; }
    // Null while no step is shown or pending.
    const std::shared_ptr<TutorialStepData>& CurrentStep() const { return currentStep_; }
    // None while no adaptive tutorial is shown.
    Adaptive::AdaptiveTutorialType CurrentAdaptiveType() const { return currentAdaptiveType_; }
    bool IsInfoPanelClickable() const {
        return state_.infoPanelContainer.active && state_.infoPanelContainerClickable;
    }

    // A press on the info panel, as the player's tap: false (nothing happens) until it is clickable.
    // It dismisses the adaptive tutorial shown, else it completes the current step.
    bool PressInfoPanel();
    // Shows the text box at `position` with `text`; with `showInfo` also the panel, clickable later.
    void ShowInfoPanel(bool showInfo, Engine::Vector2 position, std::string text);
    // Hides the backdrop and the hands, stops their loops and forgets the step.
    void HideTutorialPanels();

protected:
    void Awake() override;

private:
    void OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> step);
    void OnTutorialCompleted();
    void OnHintedItem(MapSystem::SelectableItem* item);
    void OnBannerStateUpdated(bool active);
    void OnGameplayEnded();
    // The current step's overlay, once its delay has passed.
    void ShowStep();
    void ShowZoomHand();
    void ShowHintHand();
    void ShowSelectionHand(Engine::Vector3 itemPosition);
    void ShowBackdrop(bool show, float alpha);
    void OnAdaptiveTutorialShown(Adaptive::AdaptiveTutorialType type,
                                 std::shared_ptr<Adaptive::AdaptiveTutorialData> content);
    // The content's localized text with its replacements applied in turn.
    static std::string AdaptiveText(const Adaptive::AdaptiveTutorialData& content);
    void DismissAdaptiveTutorial();
    // Deactivates the content objects, closes the info panel and forgets the adaptive tutorial.
    void HideAdaptivePanels();
    void UpdateContainerLayout();

    TutorialOverlayState state_;
    std::shared_ptr<TutorialStepData> currentStep_;
    Adaptive::AdaptiveTutorialType currentAdaptiveType_ = Adaptive::AdaptiveTutorialType::None;
    std::shared_ptr<Adaptive::AdaptiveTutorialData> currentAdaptiveContent_;
    bool bannerShown_ = false;
    Engine::Tween stepShowCall_;
    Engine::Tween infoPanelClickableCall_;
    Engine::Tween backdropFade_;
    Engine::Tween infoTextScale_;
    Engine::TweenSequence zoomHandSequence_;
    Engine::TweenSequence hintHandSequence_;
    Engine::TweenSequence selectionHandSequence_;
    Engine::ListenerToken hintedItemListener_ = 0;
    Engine::ListenerToken stepUpdatedListener_ = 0;
    Engine::ListenerToken completedListener_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
