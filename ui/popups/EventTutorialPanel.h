#pragma once

#include <functional>
#include <vector>

#include "engine/curves/AnimationCurve.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "ui/popups/EventTutorialAnimInfos.h"

namespace UI::Buttons {
class CustomButtonWithText;
}  // namespace UI::Buttons

namespace UI::Popups {

// A feature's tutorial panel: shown, it pops its pages in on a schedule; its close button runs the
// caller's callback and hides it. Each feature's panel derives from it.
class EventTutorialPanel : public Engine::Component {
public:
    std::vector<EventTutorialAnimInfos> eventTutorialAnimInfos;
    Engine::WeakRef<Buttons::CustomButtonWithText> closeButton;
    Engine::AnimationCurve scaleAnimationCurve;

    void Show(std::function<void()> onCloseCallback);
    virtual void OnCloseButtonClicked();

protected:
    EventTutorialPanel() = default;

    void Awake() override;
    void OnDestroy() override;

private:
    void KillPendingPages();

    std::function<void()> onCloseCallback_;
    std::vector<Engine::Tween> pendingPages_;
};

}  // namespace UI::Popups
