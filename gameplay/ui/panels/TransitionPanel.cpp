/*
 * Drives the fades into and out of a level and sends the signal that follows each of them. Opening
 * runs from OpenAnimate to CompleteAnimate, either at the end of the dark fade or directly while a
 * tutorial is available, and CompleteAnimate chooses between the intro and the camera zoom.
 * Closing is a single fade whose end passes the home action on. Both groups start switched off,
 * and each path turns on the one it needs.
 */
#include "gameplay/ui/panels/TransitionPanel.h"

#include <utility>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/ui/panels/OpeningZoom.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/placeholders/CollectionProgressPanel.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Engine::UI::CanvasGroup;
using Vantor::Utils::Signals;

CollectionSystem::UI::CollectionProgressPanel* FrameCollectionPanel() {
    Vantor::UIFramework::UIFrame* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    if (frame == nullptr) return nullptr;
    return frame->FramePanelAs<CollectionSystem::UI::CollectionProgressPanel>(
        Vantor::UIFramework::FramePanelKind::CollectionProgressPanel);
}

CanvasGroup* AddFullScreenGroup(std::string name, Engine::Transform* parent) {
    CanvasGroup* group = WidgetViews::AddFadeGroup(std::move(name), parent, {0.0f, 0.0f});
    WidgetViews::Stretch(static_cast<Engine::UI::UiRect*>(group->GetTransform()));
    group->GetGameObject()->SetActive(false);
    return group;
}

// Stops the group's fades and starts a new one on real time.
Engine::Tween FadeGroup(CanvasGroup& group, float from, float to, float duration) {
    // A fade still running on this group would go on writing its alpha against the new one.
    Engine::TweenManager::Instance().KillByTarget(&group);
    // The start value is set at once because the fade may be delayed: while OpenDelay runs the
    // dark group already covers the screen.
    group.SetAlpha(from);
    return Engine::UiTweens::Fade(group, to, duration).SetEase(Engine::Ease::Linear).SetIgnoreTimeScale();
}

}  // namespace

TransitionPanel* TransitionPanel::Build(Engine::Transform* parent) {
    auto* rect = WidgetViews::Stretch(WidgetViews::AddRect("TransitionPanel", parent, {0.0f, 0.0f}));
    auto* panel = rect->GetGameObject()->AddComponent<TransitionPanel>();
    panel->darkenBackground = AddFullScreenGroup("DarkenBackground", rect);
    panel->background = AddFullScreenGroup("Background", rect);
    return panel;
}

void TransitionPanel::OpenAnimate() {
    auto* collectionPanel = FrameCollectionPanel();
    background->GetGameObject()->SetActive(false);
    // With a tutorial available nothing is animated: the collection panel's container is hidden
    // outright and CompleteAnimate runs within this call.
    if (TutorialSystem::TutorialManager::TutorialAvailable()) {
        if (collectionPanel != nullptr) collectionPanel->ContainerSetActive(false);
        darkenBackground->GetGameObject()->SetActive(false);
        CompleteAnimate();
        return;
    }
    if (collectionPanel != nullptr) collectionPanel->CloseAnimate();
    darkenBackground->GetGameObject()->SetActive(true);
    // The delay and the fade take 0.3 s each, so CompleteAnimate comes 0.6 s after the opening
    // began.
    FadeGroup(*darkenBackground, 1.0f, 0.0f, OpenFadeDuration)
        .SetDelay(OpenDelay)
        .OnComplete([self = Engine::WeakRef<TransitionPanel>(this)] {
            // The weak reference is checked because the panel can be destroyed before the fade
            // ends.
            if (self) self->CompleteAnimate();
        });
}

void TransitionPanel::CompleteAnimate() {
    darkenBackground->GetGameObject()->SetActive(false);
    // The flag is set before the signal goes out, so listeners already see the level as played,
    // and the next completion with the flag still set takes the zoom instead.
    if (!::GameSystem::SaveSystem::GlobalSaveData::LevelPlayed() && RevovaZevuviRemoteConfig::IntroductionActive) {
        ::GameSystem::SaveSystem::GlobalSaveData::SetLevelPlayed(true);
        Signals::Get<Gameplay::TransitionCompleted>().Dispatch();
        return;
    }
    RunOpeningZoom([] { Signals::Get<Gameplay::ReadyToGameplay>().Dispatch(); });
}

void TransitionPanel::CloseAnimate(std::shared_ptr<Gameplay::GameplayHomeActionData> actionData) {
    darkenBackground->GetGameObject()->SetActive(false);
    background->GetGameObject()->SetActive(true);
    // The callback shares ownership of the action data, which keeps it alive until the fade ends.
    // The background stays opaque afterwards, until Kill or OpenAnimate switches it off.
    FadeGroup(*background, 0.0f, 1.0f, CloseFadeDuration).OnComplete([actionData = std::move(actionData)] {
        Signals::Get<::Common::RequestGameplayHomeAction>().Dispatch(actionData);
    });
}

void TransitionPanel::Kill() {
    for (CanvasGroup* group : {background, darkenBackground}) {
        Engine::TweenManager::Instance().KillByTarget(group);
        group->GetGameObject()->SetActive(false);
    }
}

}  // namespace GameSystem::RevovaZevuvi::UI
