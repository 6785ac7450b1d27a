/*
 * Pops tutorial pages in one by one through delayed calls and closes the panel on its button. Show
 * hides the pages and queues one call per page, which activates the page and scales it up from
 * zero. The queued calls hold a bare pointer to the panel, so they are killed on a new Show, on
 * closing and on destruction.
 */
#include "ui/popups/EventTutorialPanel.h"

#include <utility>

#include "core/haptics/HapticHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/CustomButtonWithText.h"

namespace UI::Popups {

void EventTutorialPanel::Awake() {
    if (auto* button = closeButton.Get())
        Subscribe(button->OnClick(), &EventTutorialPanel::OnCloseButtonClicked);
}

void EventTutorialPanel::OnDestroy() {
    KillPendingPages();
}

void EventTutorialPanel::Show(std::function<void()> onCloseCallback) {
    onCloseCallback_ = std::move(onCloseCallback);
    // Without this, showing the panel again would leave the earlier schedule's calls to open pages
    // too early.
    KillPendingPages();
    for (const EventTutorialAnimInfos& info : eventTutorialAnimInfos)
        if (Engine::GameObject* page = info.panelToOpen.Get()) page->SetActive(false);
    GetGameObject()->SetActive(true);
    // Delays add up: each page starts after the delays of those before it and its own.
    float startsAt = 0.0f;
    for (const EventTutorialAnimInfos& info : eventTutorialAnimInfos) {
        startsAt += info.delay;
        // Held weakly and looked up in the call, since the page may be destroyed before its time
        // comes.
        const Engine::WeakRef<Engine::GameObject> pageRef = info.panelToOpen;
        const float duration = info.duration;
        pendingPages_.push_back(Engine::Tweens::DelayedCall(startsAt, [this, pageRef, duration] {
            Engine::GameObject* page = pageRef.Get();
            if (page == nullptr) return;
            page->SetActive(true);
            page->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
            Engine::TransformTweens::Scale(*page->GetTransform(), 1.0f, duration)
                .SetEase(scaleAnimationCurve);
        }));
    }
}

void EventTutorialPanel::OnCloseButtonClicked() {
    // The callback runs while the panel is still active; Show may have been given an empty one.
    if (onCloseCallback_) onCloseCallback_();
    ::Common::HapticHelper::Play(::Common::HapticType::SoftImpact);
    KillPendingPages();
    GetGameObject()->SetActive(false);
}

void EventTutorialPanel::KillPendingPages() {
    for (Engine::Tween& pending : pendingPages_) pending.Kill();
    pendingPages_.clear();
}

}  // namespace UI::Popups
