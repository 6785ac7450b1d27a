#pragma once

#include <memory>

#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"
#include "screens/menu/FeatureLockedInformationPanelProperties.h"
#include "ui/framework/controllers/APanelController.h"

namespace Engine::UI {
class CanvasGroup;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Windows::MainMenu {

// The locked-feature tooltip: pops up at the position a locked button or toggle gives, with its text,
// holds, and fades away, then asks to be closed (FeatureLockedAnimationFinished). A new request while it
// shows replays it, from where a running show has it grown to.
class FeatureLockedInformationPanel
    : public Vantor::UIFramework::APanelController<FeatureLockedInformationPanelProperties> {
public:
    static constexpr std::string_view TemplateName = "FeatureLockedInformationPanel";
    static constexpr float kStartScale = 0.8f;
    static constexpr float kRestartScale = 0.85f;
    static constexpr float kRestartAlpha = 0.4f;
    static constexpr float kShowDuration = 0.2f;
    static constexpr float kHoldDuration = 0.9f;
    static constexpr float kHideDuration = 0.4f;

    Engine::WeakRef<Engine::UI::TextLabel> description;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

    bool IsShowing() const { return showSequence_.IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void On_UIOpen() override;

private:
    void OnRequestFeatureLockedAnimation(std::shared_ptr<FeatureLockedInformationPanelProperties> properties);
    void Play(const FeatureLockedInformationPanelProperties& properties);

    Engine::TweenSequence showSequence_;
    Engine::WeakRef<Engine::UI::UiRect> rectTransform_;
};

}  // namespace UI::Windows::MainMenu
