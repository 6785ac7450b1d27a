#pragma once

#include "core/Forward.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {

// The progress of the current collection, shown in every state, until its screen is built ("Tournament,
// race, collections and profile"); the frame keeps it as its CollectionProgressPanel.
//
// After a won level (CollectionUpdated) it hides the play button and queues its progress step on the
// menu, which gives the button back: without a collection view the step is that alone.
//
// When created it gathers the panel's view (every child of its object) under a "Container" child with
// a canvas group of its own, so that the view can be hidden and animated apart from the screen's fades.
class CollectionProgressPanel : public ::UI::Placeholders::PlaceholderPanel,
                                public Vantor::UIFramework::IFramePanel {
public:
    static constexpr float kCloseDuration = 0.3f;
    static constexpr float kOpenDuration = 0.3f;

    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::CollectionProgressPanel;
    }

    // Stops the running animation where it stands.
    void Kill();
    // Shows the container and shrinks and fades its parts to nothing, then hides the container.
    void CloseAnimate();
    // Shows the container and grows its parts from nothing, the container fading in.
    void OpenAnimate();
    // Shows the container with its parts whole and fades it from `fromValue` to `endValue`.
    void DOFade(float endValue, float duration, float fromValue);
    // At once; shown, the parts are whole again (full scale and alpha).
    void ContainerSetActive(bool active);

    Engine::UI::UiRect* Container() const { return container_.Get(); }

protected:
    void Awake() override;

private:
    void EnsureContainer();
    void RestoreParts();
    void OnCollectionUpdated(bool isNewCollection, GameSystem::LevelSystem::LevelDifficulty difficulty);

    Engine::WeakRef<Engine::UI::UiRect> container_;
    Engine::WeakRef<Engine::UI::CanvasGroup> containerGroup_;
    Engine::TweenSequence sequence_;
    Engine::Tween fade_;
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem::UI
