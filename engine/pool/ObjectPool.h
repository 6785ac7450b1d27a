#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// A store of reusable objects with four actions: create (when the store is empty), get (on every
// object handed out), release (on every object given back) and destroy (on objects the store drops).
//
//   Get      hands out the last stored object, or creates one; then runs the get action.
//   Release  runs the release action, then stores the object while fewer than maxSize are stored,
//            otherwise runs the destroy action on it. With the collection check on, giving back an
//            object that is already stored throws std::logic_error before any action runs.
//   Clear    runs the destroy action on every stored object and forgets them; objects handed out are
//            not touched. Dispose does the same.
//
// The destructor forgets the stored objects without the destroy action: whoever owns the objects (the
// scene, say) frees them. Main thread only.
template <class T>
class ObjectPool {
public:
    using CreateFunc = std::function<T()>;
    using Action = std::function<void(T&)>;

    // Throws std::invalid_argument for a missing create action, a negative capacity or a maximum size
    // below 1. `defaultCapacity` only reserves room for that many stored objects.
    explicit ObjectPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (!create_) throw std::invalid_argument("An object pool needs a create action");
        if (defaultCapacity < 0) throw std::invalid_argument("Pool capacity must not be negative");
        if (maxSize <= 0) throw std::invalid_argument("Pool max size must be greater than 0");
        stored_.reserve(static_cast<size_t>(std::min(defaultCapacity, maxSize)));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T element;
        if (stored_.empty()) {
            element = create_();
            ++countAll_;
        } else {
            element = std::move(stored_.back());
            stored_.pop_back();
        }
        if (onGet_) onGet_(element);
        return element;
    }

    void Release(T element) {
        if (collectionCheck_ && std::find(stored_.begin(), stored_.end(), element) != stored_.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (onRelease_) onRelease_(element);
        if (static_cast<int>(stored_.size()) < maxSize_) {
            stored_.push_back(std::move(element));
        } else {
            DestroyOne(element);
        }
    }

    void Clear() {
        std::vector<T> dropped;
        dropped.swap(stored_);
        for (T& element : dropped) DestroyOne(element);
    }
    void Dispose() { Clear(); }

    // Forgets stored objects that no longer exist (destroyed by their owner while stored), without the
    // destroy action; they leave CountAll as well. Returns how many were dropped.
    template <class Predicate>
    int DropStoredIf(Predicate gone) {
        const auto end = std::remove_if(stored_.begin(), stored_.end(), gone);
        const int dropped = static_cast<int>(stored_.end() - end);
        stored_.erase(end, stored_.end());
        countAll_ -= dropped;
        return dropped;
    }

    // Every object created and not destroyed: handed out plus stored.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int CountInactive() const { return static_cast<int>(stored_.size()); }

private:
    void DestroyOne(T& element) {
        --countAll_;
        if (onDestroy_) onDestroy_(element);
    }

    CreateFunc create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> stored_;
};

}  // namespace Engine
