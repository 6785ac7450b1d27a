/*
 * Answers the combo signals with pooled views. Initialize builds the three pools, without which no
 * view can be taken; Prepare and Dispose then start and end the listening for each level. Each
 * handler takes a view from its set and gives it a completion that returns it, and a number may
 * carry a text as its follow-up. A rocket view's icon is passed on by a further signal.
 */
#include "gameplay/combo/ComboVisualController.h"

#include <utility>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "gameplay/signals/ComboSignals.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

namespace {

using Vantor::Utils::Signals;

// Prefill, capacity and most idle views kept, per kind.
struct PoolSizes {
    int prefill;
    int capacity;
    int maxSize;
};
constexpr PoolSizes kTextPool{1, 8, 8};
constexpr PoolSizes kNumberPool{2, 8, 8};
// More rocket views may be on screen than the pool keeps idle: after 6 shown at once, 4 remain.
constexpr PoolSizes kRocketViewPool{2, 8, 4};

}  // namespace

void ComboVisualController::Initialize() {
    comboTextRoot = RootOrCreate(comboTextRoot, "ComboTextRoot");
    comboNumberRoot = RootOrCreate(comboNumberRoot, "ComboNumberRoot");
    comboRocketViewRoot = RootOrCreate(comboRocketViewRoot, "ComboRocketViewRoot");
    texts_.Initialize(comboTextTemplate, comboTextRoot, kTextPool.prefill, kTextPool.capacity, kTextPool.maxSize);
    numbers_.Initialize(comboNumberTemplate, comboNumberRoot, kNumberPool.prefill, kNumberPool.capacity,
                        kNumberPool.maxSize);
    rocketViews_.Initialize(comboRocketViewTemplate, comboRocketViewRoot, kRocketViewPool.prefill,
                            kRocketViewPool.capacity, kRocketViewPool.maxSize);
}

void ComboVisualController::Prepare() {
    // Clearing the old listeners first keeps a repeated call from answering each request twice.
    RemoveRequestListeners();
    requestListeners_ = {
        Subscribe(Signals::Get<Gameplay::ComboTextRequested>(), &ComboVisualController::OnComboTextRequested),
        Subscribe(Signals::Get<Gameplay::ComboNumberRequested>(), &ComboVisualController::OnComboNumberRequested),
        Subscribe(Signals::Get<Gameplay::ComboTextToRocketRequested>(),
                  &ComboVisualController::OnComboTextToRocketRequested),
    };
}

void ComboVisualController::Dispose() {
    // Listening ends before the views go back, so no request can take a new one meanwhile.
    RemoveRequestListeners();
    texts_.ReturnAll();
    numbers_.ReturnAll();
    rocketViews_.ReturnAll();
}

void ComboVisualController::OnDestroy() {
    // The idle views live under this object; the ones on screen would outlive it with callbacks into it.
    texts_.Destroy();
    numbers_.Destroy();
    rocketViews_.Destroy();
}

void ComboVisualController::OnComboTextRequested(int32_t comboCount, Engine::Vector3 position, ObjectType objectType,
                                                 bool showNumber) {
    if (!showNumber) {
        ShowText(position, objectType);
        return;
    }
    // Position and type are copied into the follow-up, since it can run after this call has
    // returned, when the number has faded.
    ShowNumber(comboCount, position, [this, position, objectType] { ShowText(position, objectType); });
}

void ComboVisualController::OnComboNumberRequested(int32_t comboCount, Engine::Vector3 position) {
    ShowNumber(comboCount, position, {});
}

void ComboVisualController::OnComboTextToRocketRequested(Engine::Vector3 position) {
    ComboRocketView* view = rocketViews_.Take();
    // With no view the request ends here, because the launch signal comes from the view's
    // callback.
    if (view == nullptr) return;
    view->Show(
        position,
        [position](Engine::Transform* icon) {
            Signals::Get<Gameplay::RocketWithPositionRequested>().Dispatch(position, icon);
        },
        [this, view] { rocketViews_.Return(view); });
}

void ComboVisualController::ShowText(Engine::Vector3 position, ObjectType objectType) {
    ComboText* view = texts_.Take();
    if (view == nullptr) return;
    view->Show(position, objectType, [this, view] { texts_.Return(view); });
}

void ComboVisualController::ShowNumber(int32_t comboCount, Engine::Vector3 position,
                                       std::function<void()> afterwards) {
    ComboNumber* view = numbers_.Take();
    if (view == nullptr) {
        // A number that cannot be shown must not hold back its text, so the follow-up runs at
        // once.
        if (afterwards) afterwards();
        return;
    }
    view->Show(comboCount, position, [this, view, afterwards = std::move(afterwards)] {
        // The number leaves the screen before its text is taken, so the two do not overlap.
        numbers_.Return(view);
        if (afterwards) afterwards();
    });
}

Engine::Transform* ComboVisualController::RootOrCreate(Engine::Transform* root, const char* name) {
    // A new root becomes a child of this object, so the idle views under it go when this object
    // does.
    return root != nullptr ? root : Engine::GameObject::Create(name, GetTransform())->GetTransform();
}

void ComboVisualController::RemoveRequestListeners() {
    for (const Engine::ListenerToken token : requestListeners_) Unsubscribe(token);
    requestListeners_.clear();
}

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
