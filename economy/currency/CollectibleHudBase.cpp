/*
 * Keeps two numbers, the amount shown and the target it heads for, and moves the first toward the
 * second. Plain changes set both at once; a fly-in takes items from the pool, wraps them in an
 * AnimationInfo and raises the target as each share arrives, restarting the count from the value
 * on screen. Awake must have built the pool before a fly-in starts. A finished fly-in moves from
 * animationInfoDict to finishedInfos_, which a later fly-in, a disable or a destroy empties.
 */
#include "economy/currency/CollectibleHudBase.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "economy/currency/CollectedAmountNotifier.h"
#include "economy/currency/CollectibleHudItemBase.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/numbers/Rounding.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Currency {

namespace {

using Vantor::Utils::Signals;

constexpr std::string_view kPoolContainerName = "PoolContainer";
// World-space drift of a notice: one that starts at (x, y) ends at (x, y + 1).
constexpr Engine::Vector2 kNoticeOffset{0.0f, 1.0f};

// A half goes to its even neighbour: 2.5 gives 2 and 3.5 gives 4. The bounds lie just inside the
// int64_t range, because casting a double beyond that range is undefined.
int64_t Rounded(double value) {
    const double rounded = Engine::Numbers::RoundHalfToEven(value);
    if (rounded >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (rounded <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

}  // namespace

CollectibleHudBase::~CollectibleHudBase() = default;

void CollectibleHudBase::Awake() {
    Engine::Transform* container = Container();
    // The parking object has to exist before the pool, which receives its transform. Without a
    // container it hangs under the counter itself.
    Engine::GameObject* parked = Common::UIExtensions::CreateChild(
        *(container != nullptr ? container : GetTransform()), kPoolContainerName);
    poolContainer_ = parked;
    pool = std::make_unique<CollectibleItemPool<CollectibleHudItemBase>>(itemTemplate, parked->GetTransform(),
                                                                         poolSize, maxPoolSize, true);
    InitializeNotifier();
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayFinished>(),
              &CollectibleHudBase::OnGameplayFinished);
    Subscribe(Signals::Get<::UI::Common::EnqueueMenuActivated>(),
              &CollectibleHudBase::OnEnqueueMenuActivated);
}

void CollectibleHudBase::InitializeNotifier() {
    CollectedAmountNotifier* notifier = collectedAmountNotifier.Get();
    Engine::Transform* container = Container();
    if (notifier == nullptr || container == nullptr) return;
    // Parenting comes first, because the sibling order and the reset transform both refer to the
    // new parent.
    Engine::Transform* moved = notifier->GetTransform();
    moved->SetParent(container, false);
    moved->SetAsLastSibling();
    Common::UIExtensions::ResetTransform(*moved);
}

Engine::UI::Canvas* CollectibleHudBase::GetCanvas() {
    // The flag, not the pointer, records the lookup, so a search that found no canvas is not
    // repeated.
    if (!canvasLookedUp_) {
        _canvas = GetComponentInParent<Engine::UI::Canvas>(true);
        canvasLookedUp_ = true;
    }
    return _canvas.Get();
}

int64_t CollectibleHudBase::CurrentAmount() const {
    return Rounded(currentAmount);
}

void CollectibleHudBase::UpdateCurrentAmount(double value) {
    // The old rounded number must be read before currentAmount changes. The first update writes
    // the text even when the number is equal, since a counter set to 0 would otherwise keep its
    // template's text.
    const int64_t before = CurrentAmount();
    const bool first = !textShown_;
    currentAmount = value;
    // The text changes only with the whole number shown.
    if (!first && CurrentAmount() == before) return;
    textShown_ = true;
    if (auto* text = totalAmountText.Get())
        text->SetText(GameSystem::Common::AppUtils::ToDifferentDisplayOption(CurrentAmount(), displayOption));
}

void CollectibleHudBase::SetCurrentAmount(int64_t amount) {
    currentAmountTarget = static_cast<double>(amount);
    UpdateCurrentAmount(currentAmountTarget);
}

void CollectibleHudBase::Add(int64_t amount) {
    currentAmountTarget += static_cast<double>(amount);
    UpdateCurrentAmount(currentAmountTarget);
}

void CollectibleHudBase::Use(int64_t amount) {
    // A use above the shown value is dropped whole: with 50 shown, using 60 changes nothing. The
    // check reads the shown value, so an amount still being counted up does not cover it.
    if (currentAmount < static_cast<double>(amount)) return;
    currentAmountTarget -= static_cast<double>(amount);
    UpdateCurrentAmount(currentAmountTarget);
}

void CollectibleHudBase::AddWithTextAnim(int64_t amount) {
    currentAmountTarget += static_cast<double>(amount);
    SetAmountWithAnim([this] { HandleAnimationComplete({}); });
}

void CollectibleHudBase::SetAmountWithAnim(std::function<void()> onComplete) {
    // The tolerance is the smallest positive float, so in effect the two values must be equal to
    // skip the count.
    if (std::abs(currentAmount - currentAmountTarget) <= std::numeric_limits<float>::denorm_min()) {
        if (onComplete) onComplete();
        return;
    }
    // The new count starts from the value on screen, so an arrival in the middle of a count turns
    // the number toward the new target without a jump.
    increaseAmountTween.Kill();
    increaseAmountTween =
        Engine::Tweens::Between<double>(currentAmount, currentAmountTarget, increaseAmountTweenDuration,
                                        [this](double value) { UpdateCurrentAmount(value); })
            .BindTo(*this);
    if (onComplete) increaseAmountTween.OnComplete(std::move(onComplete));
}

void CollectibleHudBase::AddWithItemAnim(const std::string& animId, int amount, Engine::Vector2 position,
                                         std::span<const ItemBatch> datas, bool notifyCollectedAmount) {
    finishedInfos_.clear();
    HandleAnimationStart(animId);
    const Engine::Vector3 world = Vantor::UIFramework::UIFrameHelper::ViewportToWorldPoint(position);
    AnimationInfo::ItemMap items;
    int key = 1;
    for (const auto& [count, data] : datas) {
        // The key advances even when CreateItem returns null, so keys can have gaps. The amount is
        // later divided by the items really made, not by the counts asked for.
        for (int i = 0; i < count; ++i, ++key)
            if (CollectibleHudItemBase* item = CreateItem(animId, key, world, data, 0.0f))
                items.emplace(key, item);
    }
    if (items.empty()) {
        // Nothing flies: the fly-in is over before it began.
        HandleAnimationComplete(animId);
        return;
    }
    if (const auto running = animationInfoDict.find(animId); running != animationInfoDict.end())
        running->second->ManuelComplete();
    auto info = std::make_unique<AnimationInfo>(animId, std::move(items), amount, *pool);
    info->OnCompleted.Add(this, &CollectibleHudBase::AnimationInfo_OnCompleted);
    info->OnItemRewardEarned.Add(this, &CollectibleHudBase::AnimationInfo_OnItemRewardEarned);
    info->OnItemCompleted.Add(this, &CollectibleHudBase::AnimationInfo_OnItemCompleted);
    animationInfoDict.insert_or_assign(animId, std::move(info));
    if (notifyCollectedAmount) NotifyCollectedAmount(amount, world, kNoticeOffset);
}

void CollectibleHudBase::NotifyCollectedAmount(int amount, Engine::Vector3 position, Engine::Vector2 offset) {
    ShowNotice(Engine::Numbers::Format(amount), position, offset);
}

void CollectibleHudBase::ShowNotice(std::string_view text, Engine::Vector3 position, Engine::Vector2 offset) {
    // Both points are flattened to z 0, so the notice drifts only in x and y.
    if (auto* notifier = collectedAmountNotifier.Get())
        notifier->Notify(text, {position.x, position.y, 0.0f},
                         {position.x + offset.x, position.y + offset.y, 0.0f});
}

CollectibleHudItemBase* CollectibleHudBase::CreateItem(const std::string& animId, int id,
                                                       Engine::Vector3 position,
                                                       const ICollectibleHudItemData* data, float animDelay) {
    // Null data is turned away before the pool is asked, so no item is taken out and left without
    // a flight.
    if (data == nullptr) return nullptr;
    CollectibleHudItemBase* item = pool->Pool().Get();
    // Setup must precede Play, which reads the tuning data as it builds the flight.
    item->Setup(animId, id, data);
    item->Play(itemReachAnimTarget.Get(), position, animDelay);
    return item;
}

void CollectibleHudBase::AnimationInfo_OnItemRewardEarned(float amount, CollectibleHudItemBase*,
                                                          AnimationInfo*) {
    // Fractions stay in the target and only the displayed number is rounded, so eight shares of
    // 3.125 end on 25.
    currentAmountTarget += static_cast<double>(amount);
    SetAmountWithAnim(nullptr);
}

void CollectibleHudBase::AnimationInfo_OnItemCompleted(CollectibleHudItemBase* item, AnimationInfo*) {
    pool->Pool().Release(item);
}

void CollectibleHudBase::AnimationInfo_OnCompleted(AnimationInfo* info) {
    info->OnCompleted.Remove(this, &CollectibleHudBase::AnimationInfo_OnCompleted);
    info->OnItemRewardEarned.Remove(this, &CollectibleHudBase::AnimationInfo_OnItemRewardEarned);
    info->OnItemCompleted.Remove(this, &CollectibleHudBase::AnimationInfo_OnItemCompleted);
    // The pointer is compared as well as the id, so a record stored under the same id is not ended
    // in place of this one.
    const auto stored = animationInfoDict.find(info->ID());
    if (stored == animationInfoDict.end() || stored->second.get() != info) return;
    // Kept alive until its own event has returned.
    finishedInfos_.push_back(std::move(stored->second));
    // Erased before the report, so a handler that reads RunningAnimations no longer finds this
    // fly-in.
    animationInfoDict.erase(stored);
    // A copy of the id, so the string handed to the handlers does not depend on the record staying
    // alive.
    const std::string id = info->ID();
    HandleAnimationComplete(id);
}

void CollectibleHudBase::HandleAnimationStart(const std::string& id) {
    OnAnimStart.Invoke(id);
}

void CollectibleHudBase::HandleAnimationComplete(const std::string& id) {
    OnAnimComplete.Invoke(id);
}

void CollectibleHudBase::OnDisable() {
    increaseAmountTween.Kill();
    itemReachAnim.Kill(true);
    // Only undelivered shares are added, as the others are in the target already. With 3 of 8
    // shares of 3.125 delivered and a second fly-in of 7 in the air, 9.375 + 15.625 + 7 gives 32.
    // The number is brought up to date before completion is reported, so handlers see the final
    // amount.
    double inFlight = 0.0;
    for (const auto& [id, info] : animationInfoDict)
        inFlight += static_cast<double>(info->AmountPerItem()) * info->UndeliveredItemCount();
    currentAmountTarget += inFlight;
    UpdateCurrentAmount(currentAmountTarget);
    // ManuelComplete leads back to AnimationInfo_OnCompleted, which erases from the map, so the
    // loop runs over a separate list of pointers.
    std::vector<AnimationInfo*> running;
    running.reserve(animationInfoDict.size());
    for (const auto& [id, info] : animationInfoDict) running.push_back(info.get());
    for (AnimationInfo* info : running) info->ManuelComplete();
    animationInfoDict.clear();
    finishedInfos_.clear();
}

void CollectibleHudBase::OnDestroy() {
    // ClearItems, unlike ManuelComplete, reports no completion while the counter is being
    // destroyed. The items go back before the pool is cleared.
    for (auto& [id, info] : animationInfoDict) info->ClearItems();
    animationInfoDict.clear();
    finishedInfos_.clear();
    if (pool) pool->Pool().Clear();
    if (auto* parked = poolContainer_.Get()) Engine::Destroy(parked);
}

void CollectibleHudBase::OnGameplayFinished(bool success,
                                            std::shared_ptr<GameSystem::Gameplay::GameplayResultData>) {
    // A lost level leaves the button as it is. After a win it stays off until the menu signal
    // arrives with true.
    if (!success) return;
    if (auto* button = interactableButton.Get()) button->SetInteractable(false);
}

void CollectibleHudBase::OnEnqueueMenuActivated(bool active) {
    if (auto* button = interactableButton.Get()) button->SetInteractable(active);
}

}  // namespace UI::Currency
