#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// What a tween animates, as an opaque key for killing "every tween of this object". The address alone
// identifies it; an object id (never reused) also tells apart two objects that lived at one address.
struct TweenTarget {
    const void* address = nullptr;
    std::optional<std::int64_t> objectId;

    TweenTarget() = default;
    TweenTarget(const void* address) : address(address) {}  // NOLINT(google-explicit-constructor)
    TweenTarget(const void* address, std::int64_t objectId) : address(address), objectId(objectId) {}

    bool IsSet() const { return address != nullptr; }
    // Same address, and the same object id when both keys carry one.
    bool Matches(const TweenTarget& other) const {
        return address == other.address && (!objectId || !other.objectId || *objectId == *other.objectId);
    }
};

}  // namespace Engine
