/*
 * Plays the drop-down's entrance as one sequence, a swing with a fade beside it when there is a
 * canvas group; showing it again starts over, and hiding it stops it midway.
 */
#include "screens/popups/levelend/FinishFailLostRewardsDropdown.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Popups::LevelFail {

void FinishFailLostRewardsDropdown::Show() {
    appearSeq_.Kill();
    GetGameObject()->SetActive(true);
    Engine::Transform& rect = *GetTransform();
    // The start pose is set before the tweens are built, so a second Show in mid-swing begins at
    // the full angle again, by default 12 degrees turning to 0.
    rect.SetLocalEulerAngles({0.0f, 0.0f, swingStartAngle});
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(0.0f);
    appearSeq_ = Engine::Tweens::Sequence();
    appearSeq_.BindTo(*this);
    appearSeq_.Then(Engine::TransformTweens::RotateZ(rect, 0.0f, swingDuration, Engine::RotateMode::Shortest,
                                                     Engine::TweenSpace::Local)
                        .SetEase(Engine::Ease::OutElastic));
    // The fade lasts as long as the swing, so both end together.
    if (group != nullptr)
        appearSeq_.AlongWith(
            Engine::UiTweens::Fade(*group, 1.0f, swingDuration).SetEase(Engine::Ease::OutQuart));
}

void FinishFailLostRewardsDropdown::Hide() {
    appearSeq_.Kill();
    GetGameObject()->SetActive(false);
}

}  // namespace UI::Popups::LevelFail
