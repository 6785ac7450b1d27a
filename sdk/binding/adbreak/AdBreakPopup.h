#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace GameSystem::AdBreakSystem {

// The ad break over a level: counts down from AdBreakCountDownTime with a draining circle while the input
// is paused, then asks for the interstitial and closes once it is over (or was refused).
class AdBreakPopup : public ::UI::Popups::PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "AdBreakPopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::TextLabel> countDownText;
    Engine::WeakRef<Engine::UI::Image> countDownCircle;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

    static int CountDownFrom();

protected:
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    Engine::Routine CountDown();
    void OnInterFinished();
    void StopCountDown();

    Engine::RoutineHandle countDown_;
    Engine::Tween fillTween_;
};

}  // namespace GameSystem::AdBreakSystem
