#pragma once

#include <vector>

#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "ui/animations/AnimationInfo.h"
#include "ui/popups/PopupBase.h"

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Popups {

// A popup that reveals its parts one after another, each after the sum of the delays so far, and lets
// the player continue once the last part's animation has completed.
class AnimatedInfoPopup : public PopupBase<> {
public:
    Engine::WeakRef<Buttons::CustomButton> continueButton;
    std::vector<AnimationInfo::AnimationInfo> animationInfos;

protected:
    void Awake() override;
    void OnDestroy() override;
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    Engine::Routine Reveal(AnimationInfo::AnimationInfo info, float delay);
    void LastAnim_OnComplete();
    void HideAnimations();
};

}  // namespace UI::Popups
