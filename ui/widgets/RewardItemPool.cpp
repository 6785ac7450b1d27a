/*
 * Fits a general object pool to reward items held by weak reference. The pool calls back into this
 * class to make, show, hide and destroy copies, and those steps are passed on to the widget's own
 * hooks. Get and Release first drop stored copies whose objects are gone.
 */
#include "ui/widgets/RewardItemPool.h"

#include <exception>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Widgets {

// The callbacks capture this, so the pool cannot be copied. They call virtual methods, so a
// subclass can replace each step.
RewardItemPool::RewardItemPool(std::string sourceObject, Engine::Transform* container, int size, int maxSize,
                               bool collectionChecks)
    : sourceObject_(std::move(sourceObject)),
      container_(container),
      collectionChecks_(collectionChecks),
      size_(size),
      maxSize_(maxSize),
      pool_([this] { return CreatePooledItem(); }, [this](auto& item) { OnTakeFromPool(item); },
            [this](auto& item) { OnReturnedToPool(item); }, [this](auto& item) { OnDestroyPoolObject(item); },
            collectionChecks, size, maxSize) {}

// The inner Get takes a weak reference from the pool, the outer one resolves it.
RewardItemWidget* RewardItemPool::Get() {
    ForgetDestroyedCopies();
    RewardItemWidget* item = pool_.Get().Get();
    if (item == nullptr)
        ::Common::AppLog::Error("The reward item template " + sourceObject_ + " gave no reward item", "Get");
    return item;
}

void RewardItemPool::Release(RewardItemWidget* item) {
    if (item == nullptr) return;
    ForgetDestroyedCopies();
    pool_.Release(Engine::WeakRef<RewardItemWidget>(item));
}

void RewardItemPool::ForgetDestroyedCopies() {
    // Without this a stored reference to a destroyed copy could be handed out as null although the
    // template works.
    pool_.DropStoredIf([](const Engine::WeakRef<RewardItemWidget>& item) { return item.Get() == nullptr; });
}

Engine::WeakRef<RewardItemWidget> RewardItemPool::CreatePooledItem() {
    RewardItemWidget* item = nullptr;
    // A failure becomes an empty reference. It leaves two error lines: the cause here, then the
    // null result in Get.
    try {
        item =
            Engine::Templates::Instantiate(sourceObject_, container_.Get())->GetComponent<RewardItemWidget>();
    } catch (const std::exception& e) {
        ::Common::AppLog::Error("The reward item template " + sourceObject_ + " cannot be made: " + e.what(),
                                "CreatePooledItem");
    }
    if (item != nullptr) item->OnCreatedFromPool();
    return Engine::WeakRef<RewardItemWidget>(item);
}

void RewardItemPool::OnTakeFromPool(Engine::WeakRef<RewardItemWidget>& item) {
    if (RewardItemWidget* widget = item.Get()) widget->OnTakeFromPool();
}

void RewardItemPool::OnReturnedToPool(Engine::WeakRef<RewardItemWidget>& item) {
    if (RewardItemWidget* widget = item.Get()) widget->OnReturnToPool();
}

void RewardItemPool::OnDestroyPoolObject(Engine::WeakRef<RewardItemWidget>& item) {
    // A copy already destroyed with its container needs nothing more.
    if (RewardItemWidget* widget = item.Get()) Engine::Destroy(widget->GetGameObject());
}

}  // namespace UI::Widgets
