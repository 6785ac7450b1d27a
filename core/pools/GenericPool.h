#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/pools/IPoolObject.h"
#include "core/pools/Pools.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WeakRef.h"
#include "engine/pool/ObjectPool.h"
#include "engine/reflect/TypeName.h"

namespace GameSystem::PoolSystem {

namespace PoolDetail {
// A template that names nothing registered cannot be copied.
inline bool TemplateIsMissing(const std::string& poolTemplate) {
    return poolTemplate.empty() || !Engine::Templates::Contains(poolTemplate);
}
inline int OrDefault(int value, int fallback) {
    return value == -1 ? fallback : value;
}
}  // namespace PoolDetail

// Copies of one template, each with its component T, kept inactive under `root` while stored. The
// template is a registered template name whose root object carries a T.
//
// Stored copies are held weakly: a copy that its owner destroys while it waits in the pool (the level
// that holds the root goes away) is forgotten, never handed out again.
template <PoolObject T>
class GenericPool {
public:
    using CreateFunc = std::function<T*()>;
    using Action = std::function<void(T*)>;

    // -1 for a size takes the current Pools default. A missing template logs an error and builds no
    // pool (every operation then does nothing and counts are 0).
    GenericPool(std::string poolTemplate, Engine::Transform* root = nullptr, int prefillAmount = -1,
                int capacity = -1, int maxSize = -1, bool collectionCheck = true)
        : root_(root), template_(std::move(poolTemplate)) {
        if (PoolDetail::TemplateIsMissing(template_)) {
            Engine::Log::Error(fmt::format("GenericPool of {} has no template; no pool was created.",
                                           Engine::DemangledTypeName(typeid(T))));
            return;
        }
        Build([this] { return CreateCopy(); },
              [](T* copy) {
                  copy->GetTransform()->SetParent(nullptr, true);
                  copy->GetGameObject()->SetActive(true);
              },
              [this](T* copy) {
                  copy->GetGameObject()->SetActive(false);
                  copy->GetTransform()->SetParent(root_.Get());
              },
              [](T* copy) { Engine::Destroy(copy->GetGameObject()); }, prefillAmount, capacity, maxSize,
              collectionCheck);
    }

    GenericPool(CreateFunc createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy,
                Engine::Transform* root = nullptr, int prefillAmount = -1, int capacity = -1,
                int maxSize = -1, bool collectionCheck = true)
        : root_(root) {
        Build(std::move(createFunc), std::move(actionOnGet), std::move(actionOnRelease),
              std::move(actionOnDestroy), prefillAmount, capacity, maxSize, collectionCheck);
    }

    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;

    // A stored copy or a new one, then its OnGet().
    T* Get() {
        if (!pool_) return nullptr;
        DropDestroyed();
        T* object = pool_->Get().Get();
        if (object != nullptr) object->OnGet();
        return object;
    }

    // OnRelease(), then back to the store (or destroyed when the store is full). Releasing a copy that is
    // already stored throws std::logic_error when the collection check is on.
    void Release(T* object) {
        if (!pool_) return;
        if (object == nullptr) throw std::invalid_argument("Cannot release a null object to a pool");
        DropDestroyed();
        object->OnRelease();
        pool_->Release(Stored(object));
    }

    int GetCountActive() {
        DropDestroyed();
        return pool_ ? pool_->CountActive() : 0;
    }
    int GetCountInactive() {
        DropDestroyed();
        return pool_ ? pool_->CountInactive() : 0;
    }
    int GetCountAll() {
        DropDestroyed();
        return pool_ ? pool_->CountAll() : 0;
    }

    // Takes `amount` copies out and puts them all back, without the OnGet/OnRelease hooks.
    void Fill(int amount) {
        if (!pool_ || amount <= 0) return;
        DropDestroyed();
        std::vector<Stored> taken;
        taken.reserve(static_cast<size_t>(amount));
        try {
            for (int i = 0; i < amount; ++i) taken.push_back(pool_->Get());
        } catch (...) {
            for (Stored& copy : taken) pool_->Release(std::move(copy));
            throw;
        }
        for (Stored& copy : taken) pool_->Release(std::move(copy));
    }

    // Destroys the stored copies; copies handed out stay with their holders.
    void Clear() {
        if (!pool_) return;
        DropDestroyed();
        pool_->Clear();
    }
    void Dispose() {
        if (!pool_) return;
        DropDestroyed();
        pool_->Dispose();
    }

private:
    using Stored = Engine::WeakRef<T>;

    void Build(CreateFunc create, Action onGet, Action onRelease, Action onDestroy, int prefillAmount,
               int capacity, int maxSize, bool collectionCheck) {
        prefillAmount = PoolDetail::OrDefault(prefillAmount, Pools::DefaultPrefillAmount);
        capacity = PoolDetail::OrDefault(capacity, Pools::DefaultCapacity);
        maxSize = PoolDetail::OrDefault(maxSize, Pools::DefaultMaxSize);
        pool_.emplace([create = std::move(create)] { return Stored(create()); }, OnLive(std::move(onGet)),
                      OnLive(std::move(onRelease)), OnLive(std::move(onDestroy)), collectionCheck, capacity,
                      maxSize);
        if (prefillAmount > 0) Fill(prefillAmount);
    }

    // An action of the caller runs only on copies that still exist.
    static typename Engine::ObjectPool<Stored>::Action OnLive(Action action) {
        if (!action) return {};
        return [action = std::move(action)](Stored& copy) {
            if (T* object = copy.Get()) action(object);
        };
    }

    T* CreateCopy() {
        Engine::InstantiateOptions options;
        options.parent = root_.Get();
        options.active = false;
        Engine::GameObject* copy = Engine::Templates::Instantiate(template_, options);
        T* component = copy->GetComponent<T>();
        if (component == nullptr) {
            Engine::DestroyImmediate(copy);
            throw std::runtime_error(fmt::format("Template '{}' has no {} on its root", template_,
                                                 Engine::DemangledTypeName(typeid(T))));
        }
        return component;
    }

    void DropDestroyed() {
        if (pool_) pool_->DropStoredIf([](const Stored& copy) { return copy.Get() == nullptr; });
    }

    std::optional<Engine::ObjectPool<Stored>> pool_;
    Engine::WeakRef<Engine::Transform> root_;
    std::string template_;
};

}  // namespace GameSystem::PoolSystem
