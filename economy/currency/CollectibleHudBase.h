#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/utils/AppUtils.h"
#include "economy/currency/AnimationInfo.h"
#include "economy/currency/CollectibleItemPool.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Currency {

class CollectedAmountNotifier;
class CollectibleHudItemBase;
class ICollectibleHudItemData;

// A counter that does not jump: a granted amount arrives as items flying into it, each adding its share
// to the target, and the number counts smoothly toward the target. Any number of fly-ins run at once, each
// under its own id; OnAnimStart and OnAnimComplete report them (a text count completes with no id).
class CollectibleHudBase : public Engine::Component {
public:
    using DisplayOption = GameSystem::Common::AppUtils::DisplayOption;
    // A count of items and the tuning they fly with.
    using ItemBatch = std::pair<int, const ICollectibleHudItemData*>;

    Engine::Event<const std::string&> OnAnimStart;
    Engine::Event<const std::string&> OnAnimComplete;

    // Set by the counter's template.
    Engine::WeakRef<Engine::UI::TextLabel> totalAmountText;
    Engine::WeakRef<Engine::Transform> itemReachAnimTarget;
    // The registered template of a flying item.
    std::string itemTemplate;
    Engine::WeakRef<CollectedAmountNotifier> collectedAmountNotifier;
    Engine::WeakRef<Buttons::CustomButton> interactableButton;
    int poolSize = 10;
    int maxPoolSize = 10;
    float increaseAmountTweenDuration = 0.5f;
    DisplayOption displayOption = DisplayOption::None;

    ~CollectibleHudBase() override;

    // Where the pooled items live.
    virtual Engine::Transform* Container() const = 0;

    // The shown value rounded half to even.
    int64_t CurrentAmount() const;
    double ShownAmount() const { return currentAmount; }
    double TargetAmount() const { return currentAmountTarget; }
    // The running fly-ins by id.
    const std::map<std::string, std::unique_ptr<AnimationInfo>, std::less<>>& RunningAnimations() const {
        return animationInfoDict;
    }
    bool IsCounting() const { return increaseAmountTween.IsActive(); }
    // The canvas above the counter, looked up once.
    Engine::UI::Canvas* GetCanvas();

    virtual void SetCurrentAmount(int64_t amount);
    virtual void Add(int64_t amount);
    virtual void Use(int64_t amount);
    virtual void AddWithTextAnim(int64_t amount);
    // `position` is a viewport point; items of the batches take keys 1, 2, ... across all batches.
    virtual void AddWithItemAnim(const std::string& animId, int amount, Engine::Vector2 position,
                                 std::span<const ItemBatch> datas, bool notifyCollectedAmount);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void InitializeNotifier();
    virtual void NotifyCollectedAmount(int amount, Engine::Vector3 position, Engine::Vector2 offset);
    // The notifier's text, drifting from the point by the offset.
    void ShowNotice(std::string_view text, Engine::Vector3 position, Engine::Vector2 offset);
    virtual CollectibleHudItemBase* CreateItem(const std::string& animId, int id, Engine::Vector3 position,
                                               const ICollectibleHudItemData* data, float animDelay);
    virtual void AnimationInfo_OnCompleted(AnimationInfo* info);
    virtual void AnimationInfo_OnItemCompleted(CollectibleHudItemBase* item, AnimationInfo* info);
    virtual void AnimationInfo_OnItemRewardEarned(float amount, CollectibleHudItemBase* item,
                                                  AnimationInfo* info);
    // Counts the shown value to the target; nothing to count calls onComplete at once.
    virtual void SetAmountWithAnim(std::function<void()> onComplete);
    virtual void UpdateCurrentAmount(double value);
    virtual void HandleAnimationStart(const std::string& id);
    virtual void HandleAnimationComplete(const std::string& id);

    CollectibleItemPool<CollectibleHudItemBase>& Pool() { return *pool; }

    double currentAmount = 0.0;
    double currentAmountTarget = 0.0;
    Engine::Tween itemReachAnim;

private:
    void OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result);
    void OnEnqueueMenuActivated(bool active);

    Engine::WeakRef<Engine::UI::Canvas> _canvas;
    bool canvasLookedUp_ = false;
    std::map<std::string, std::unique_ptr<AnimationInfo>, std::less<>> animationInfoDict;
    // Completed fly-ins, freed once their own completion has returned.
    std::vector<std::unique_ptr<AnimationInfo>> finishedInfos_;
    bool textShown_ = false;
    Engine::Tween increaseAmountTween;
    Engine::WeakRef<Engine::GameObject> poolContainer_;
    std::unique_ptr<CollectibleItemPool<CollectibleHudItemBase>> pool;
};

}  // namespace UI::Currency
