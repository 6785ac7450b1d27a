#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "core/pools/APoolBase.h"
#include "core/pools/GenericPool.h"
#include "engine/log/Log.h"

namespace GameSystem::PoolSystem {

// A typed pool that is set up once with Initialize. Each pooled kind has an empty subclass of its own
// (`class ComboTextPool : public APool<ComboText> {};`), which is what the hub keys and names it by.
//
// Misuse is logged to the engine's error log: using the pool before Initialize ("Pool of type {0} is not
// initialized!"; the operation then does nothing, Get returns null and counts are 0) and a second
// Initialize ("Pool of type {0} is already initialized."; the first set-up stays).
template <PoolObject T>
class APool : public APoolBase {
public:
    using CreateFunc = typename GenericPool<T>::CreateFunc;
    using Action = typename GenericPool<T>::Action;

    // Copies of a registered template. A missing template logs an error and leaves the pool
    // uninitialised.
    void Initialize(std::string poolTemplate, Engine::Transform* root = nullptr, int prefillAmount = -1,
                    int capacity = -1, int maxSize = -1, bool collectionCheck = true) {
        if (AlreadyInitialized()) return;
        if (PoolDetail::TemplateIsMissing(poolTemplate)) {
            Engine::Log::Error(
                fmt::format("Pool of type {0} failed to initialize: the given template is missing.", Hash()));
            return;
        }
        Adopt(std::make_unique<GenericPool<T>>(std::move(poolTemplate), root, prefillAmount, capacity,
                                               maxSize, collectionCheck));
    }

    // Objects made and handled by the caller's four actions.
    void Initialize(CreateFunc createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy,
                    Engine::Transform* root = nullptr, int prefillAmount = -1, int capacity = -1,
                    int maxSize = -1, bool collectionCheck = true) {
        if (AlreadyInitialized()) return;
        Adopt(std::make_unique<GenericPool<T>>(std::move(createFunc), std::move(actionOnGet),
                                               std::move(actionOnRelease), std::move(actionOnDestroy), root,
                                               prefillAmount, capacity, maxSize, collectionCheck));
    }

    T* Get() { return CheckInitialized() ? pool_->Get() : nullptr; }
    void Release(T* object) {
        if (CheckInitialized()) pool_->Release(object);
    }
    int GetCountActive() { return CheckInitialized() ? pool_->GetCountActive() : 0; }
    int GetCountInactive() { return CheckInitialized() ? pool_->GetCountInactive() : 0; }
    int GetCountAll() { return CheckInitialized() ? pool_->GetCountAll() : 0; }
    void Fill(int amount) {
        if (CheckInitialized()) pool_->Fill(amount);
    }
    void Clear() {
        if (CheckInitialized()) pool_->Clear();
    }

    // Destroys the stored copies and forgets the set-up; Initialize may run again.
    void Dispose() override {
        if (!CheckInitialized()) return;
        const auto pool = std::move(pool_);
        isInitialized_ = false;
        pool->Dispose();
    }

protected:
    APool() = default;

private:
    bool AlreadyInitialized() const {
        if (!isInitialized_) return false;
        Engine::Log::Error(fmt::format("Pool of type {0} is already initialized.", Hash()));
        return true;
    }
    bool CheckInitialized() const {
        if (isInitialized_) return true;
        Engine::Log::Error(fmt::format("Pool of type {0} is not initialized!", Hash()));
        return false;
    }
    void Adopt(std::unique_ptr<GenericPool<T>> pool) {
        pool_ = std::move(pool);
        isInitialized_ = true;
    }

    std::unique_ptr<GenericPool<T>> pool_;
    bool isInitialized_ = false;
};

}  // namespace GameSystem::PoolSystem
