#pragma once

#include <type_traits>

#include "engine/objects/Object.h"

namespace Engine {

// A reference to an engine object (or to an interface of one) that reads empty once the object is
// destroyed. Holds the generation-counted handle, so a later object in the same slot never matches.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}                                          // NOLINT: reads like a null pointer
    WeakRef(T* target) : target_(target), handle_(HandleOf(target)) {}  // NOLINT: as easy as a pointer

    T* Get() const { return target_ != nullptr && Object::IsAlive(handle_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = WeakRef(); }
    ObjectHandle Handle() const { return handle_; }

private:
    static ObjectHandle HandleOf(T* target) {
        if (target == nullptr) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return target->Handle();
        } else {
            const Object* object = dynamic_cast<const Object*>(target);
            return object != nullptr ? object->Handle() : ObjectHandle{};
        }
    }

    T* target_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace Engine
