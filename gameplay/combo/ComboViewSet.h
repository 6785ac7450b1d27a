#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/pools/Pools.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/WeakRef.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// One kind of combo view: its pool and the views of it on screen, keyed by their object's instance id.
template <class View, class Pool>
class ComboViewSet {
public:
    static constexpr int OnScreenCapacity = 8;

    void Initialize(const Engine::TemplateRef& viewTemplate, Engine::Transform* root, int prefill, int capacity,
                    int maxSize) {
        onScreen_.reserve(OnScreenCapacity);
        pool_ = PoolSystem::Pools::Get<Pool>();
        pool_->Initialize(viewTemplate.Name(), root, prefill, capacity, maxSize, true);
    }

    // A view from the pool, entered as on screen; null when the pool gives none (it logs why).
    View* Take() {
        View* view = pool_ ? pool_->Get() : nullptr;
        if (view != nullptr) onScreen_.insert_or_assign(view->GetGameObject()->InstanceId(), Engine::WeakRef<View>(view));
        return view;
    }

    // Back to the pool, once: a view no longer on screen is left alone.
    void Return(View* view) {
        if (view == nullptr || onScreen_.erase(view->GetGameObject()->InstanceId()) == 0) return;
        pool_->Release(view);
    }

    // Every view on screen stops and goes back to the pool.
    void ReturnAll() {
        for (View* view : TakeOnScreen()) {
            view->Dispose();
            pool_->Release(view);
        }
    }

    // The owner goes away: the views on screen are destroyed and the pool with its stored copies.
    void Destroy() {
        for (View* view : TakeOnScreen()) {
            view->Dispose();
            Engine::Destroy(view->GetGameObject());
        }
        if (pool_) PoolSystem::Pools::Dispose<Pool>();
        pool_.reset();
    }

    int OnScreenCount() const { return static_cast<int>(onScreen_.size()); }

private:
    // Empties the on-screen map first, so that a completion running meanwhile finds nothing to return.
    std::vector<View*> TakeOnScreen() {
        std::vector<View*> views;
        for (const auto& [id, ref] : onScreen_)
            if (View* view = ref.Get()) views.push_back(view);
        onScreen_.clear();
        return views;
    }

    std::shared_ptr<Pool> pool_;
    std::unordered_map<int, Engine::WeakRef<View>> onScreen_;
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
