#pragma once

#include <cstdint>

namespace GameSystem::Items {

// A concrete item of one item type over its kind's base (consumable, infinite, progress).
template <class Base, auto Type>
class ItemOfType : public Base {
public:
    explicit ItemOfType(int64_t amount) noexcept : Base(amount) {}
    ItemOfType(int64_t amount, int64_t maxAmount) noexcept : Base(amount, maxAmount) {}

    decltype(Type) ItemType() const override { return Type; }
};

}  // namespace GameSystem::Items
