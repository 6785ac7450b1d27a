#pragma once

#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {

// The progress of the current collection, shown in every state, until its screen is built; the frame
// keeps it as its CollectionProgressPanel.
//
// When created it gathers the panel's view (every child of its object) under a "Container" child with
// a canvas group of its own, so that the view can be hidden and animated apart from the screen's fades.
class CollectionProgressPanel : public ::UI::Placeholders::PlaceholderPanel,
                                public Vantor::UIFramework::IFramePanel {
public:
    static constexpr float kCloseDuration = 0.3f;

    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::CollectionProgressPanel;
    }

    // Stops the running animation where it stands.
    void Kill();
    // Shows the container and shrinks and fades its parts to nothing, then hides the container.
    void CloseAnimate();
    // At once; shown, the parts are whole again (full scale and alpha).
    void ContainerSetActive(bool active);

    Engine::UI::UiRect* Container() const { return container_.Get(); }

protected:
    void Awake() override;

private:
    void EnsureContainer();
    void RestoreParts();

    Engine::WeakRef<Engine::UI::UiRect> container_;
    Engine::WeakRef<Engine::UI::CanvasGroup> containerGroup_;
    Engine::TweenSequence sequence_;
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem::UI
