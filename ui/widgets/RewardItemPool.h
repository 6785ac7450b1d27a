#pragma once

#include <string>

#include "engine/objects/WeakRef.h"
#include "engine/pool/ObjectPool.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Widgets {

class RewardItemWidget;

// Copies of a reward item template under one container, reused: a new copy starts hidden, a taken one
// is shown at rest, a returned one is hidden. Copies destroyed with their container are forgotten.
class RewardItemPool {
public:
    // `sourceObject` names a registered template whose root holds a RewardItemWidget. Throws
    // std::invalid_argument for a negative size or a maximum size below 1.
    RewardItemPool(std::string sourceObject, Engine::Transform* container, int size = 10, int maxSize = 10,
                   bool collectionChecks = true);
    virtual ~RewardItemPool() = default;
    RewardItemPool(const RewardItemPool&) = delete;
    RewardItemPool& operator=(const RewardItemPool&) = delete;

    // A shown copy; null, with an error line, when the template cannot be made.
    RewardItemWidget* Get();
    // Throws std::logic_error for a copy already returned (with the collection checks on).
    void Release(RewardItemWidget* item);

    int Size() const { return size_; }
    int MaxSize() const { return maxSize_; }
    bool CollectionChecks() const { return collectionChecks_; }
    const std::string& SourceObject() const { return sourceObject_; }
    Engine::ObjectPool<Engine::WeakRef<RewardItemWidget>>& Pool() { return pool_; }

protected:
    virtual Engine::WeakRef<RewardItemWidget> CreatePooledItem();
    virtual void OnReturnedToPool(Engine::WeakRef<RewardItemWidget>& item);
    virtual void OnTakeFromPool(Engine::WeakRef<RewardItemWidget>& item);
    virtual void OnDestroyPoolObject(Engine::WeakRef<RewardItemWidget>& item);

private:
    void ForgetDestroyedCopies();

    std::string sourceObject_;
    Engine::WeakRef<Engine::Transform> container_;
    bool collectionChecks_;
    int size_;
    int maxSize_;
    Engine::ObjectPool<Engine::WeakRef<RewardItemWidget>> pool_;
};

}  // namespace UI::Widgets
