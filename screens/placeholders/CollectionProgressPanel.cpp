/*
 * Answers a collection update by hiding the play button and queueing a menu step that shows it
 * again, and animates the panel's view through one container. Showing, hiding and animating all go
 * through EnsureContainer, so they also work before Awake. Showing resets the parts to full scale
 * and alpha, and each animation then sets its own starting values on top. Opening and closing
 * share sequence_, so starting one ends the other; DOFade keeps a separate handle.
 */
#include "screens/placeholders/CollectionProgressPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/signals/CollectionSignals.h"
#include "ui/menuqueue/MenuProcessData.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {

namespace {

using ::UI::Systems::MenuProcessQueueSystem::MenuProcessData;
using ::UI::Systems::MenuProcessQueueSystem::MenuProcessPriority;
using Vantor::Utils::Signals;

constexpr const char* kContainerName = "Container";

}  // namespace

void CollectionProgressPanel::Awake() {
    PlaceholderPanel::Awake();
    EnsureContainer();
    Subscribe(Signals::Get<::Common::CollectionUpdated>(), &CollectionProgressPanel::OnCollectionUpdated);
}

void CollectionProgressPanel::OnCollectionUpdated(bool, GameSystem::LevelSystem::LevelDifficulty) {
    // Sent before the step is queued: if the queue ran the step at once, the false would otherwise
    // follow its true and leave the button hidden.
    Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(false);
    // The queue may outlive the panel (a reloaded scene): the step needs nothing of it.
    auto completion = std::make_shared<std::function<void()>>();
    // Captures the shared function, still empty here, and not the panel; what it holds is looked
    // up when the step runs.
    const auto process = [completion] {
        Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(true);
        (*completion)();
    };
    Signals::Get<::UI::Common::EnqueueMenuProcess>().Dispatch(
        MenuProcessData::Create(std::nullopt, MenuProcessPriority::CollectionProgress, process, completion));
}

// The template is built before the controller wakes, so its view is there to be gathered.
void CollectionProgressPanel::EnsureContainer() {
    if (container_ != nullptr) return;
    Engine::Transform* root = GetTransform();
    // Listed before the container is created under the same root, or the container would be among
    // the parts and be moved under itself.
    std::vector<Engine::Transform*> parts = root->Children();
    auto* rect = static_cast<Engine::UI::UiRect*>(
        Engine::GameObject::Create<Engine::UI::UiRect>(kContainerName, root)->GetTransform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    containerGroup_ = rect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    container_ = rect;
    for (Engine::Transform* part : parts) part->SetParent(rect, false);
}

void CollectionProgressPanel::Kill() {
    sequence_.Kill();
}

void CollectionProgressPanel::CloseAnimate() {
    EnsureContainer();
    // Without this, a close already under way would still reach its final call and hide the
    // container.
    Kill();
    ContainerSetActive(true);
    Engine::UI::UiRect* container = container_.Get();
    sequence_ = Engine::Tweens::Sequence();
    // Every tween starts at 0, so fade and shrink run side by side and the whole lasts
    // kCloseDuration, 0.3 s.
    sequence_.At(
        0.0f, Engine::UiTweens::Fade(*containerGroup_, 0.0f, kCloseDuration).SetEase(Engine::Ease::InBack));
    for (Engine::Transform* part : container->Children())
        sequence_.At(
            0.0f, Engine::TransformTweens::Scale(*part, 0.0f, kCloseDuration).SetEase(Engine::Ease::InBack));
    // The call uses `this`, so the sequence is bound to the panel and ends with it.
    sequence_.ThenCall([this] { ContainerSetActive(false); }).BindTo(*this);
}

void CollectionProgressPanel::OpenAnimate() {
    EnsureContainer();
    Kill();
    ContainerSetActive(true);
    // Has to follow ContainerSetActive, which has just set the alpha to 1.
    containerGroup_->SetAlpha(0.0f);
    sequence_ = Engine::Tweens::Sequence();
    sequence_.At(
        0.0f, Engine::UiTweens::Fade(*containerGroup_, 1.0f, kOpenDuration).SetEase(Engine::Ease::OutBack));
    for (Engine::Transform* part : container_->Children()) {
        part->SetLocalScale({0.0f, 0.0f, 0.0f});
        sequence_.At(
            0.0f, Engine::TransformTweens::Scale(*part, 1.0f, kOpenDuration).SetEase(Engine::Ease::OutBack));
    }
    sequence_.BindTo(*this);
}

void CollectionProgressPanel::DOFade(float endValue, float duration, float fromValue) {
    ContainerSetActive(true);
    fade_.Kill();
    containerGroup_->SetAlpha(fromValue);
    fade_ = Engine::UiTweens::Fade(*containerGroup_, endValue, duration);
}

void CollectionProgressPanel::ContainerSetActive(bool active) {
    EnsureContainer();
    // Hiding leaves scale and alpha as they are: after a close the parts stay at 0 until the next
    // showing.
    if (active) RestoreParts();
    container_->GetGameObject()->SetActive(active);
}

void CollectionProgressPanel::RestoreParts() {
    containerGroup_->SetAlpha(1.0f);
    for (Engine::Transform* part : container_->Children()) part->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem::UI
