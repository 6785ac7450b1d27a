#pragma once

// Typed marks attached to a static class or a member (the save mark with its key name and database,
// the remote-configuration mark, a legacy-save mark...). Each mark is a plain struct defined by the
// subsystem that reads it; at most one mark of each type is kept (a second Attach replaces it).

#include <any>
#include <utility>
#include <vector>

namespace Engine {

class Attributes {
public:
    template <class A>
    void Attach(A attribute) {
        for (auto& a : items_) {
            if (a.type() == typeid(A)) {
                a = std::move(attribute);
                return;
            }
        }
        items_.emplace_back(std::move(attribute));
    }

    template <class A>
    const A* Find() const noexcept {
        for (const auto& a : items_)
            if (const auto* found = std::any_cast<A>(&a)) return found;
        return nullptr;
    }

    template <class A>
    bool Has() const noexcept {
        return Find<A>() != nullptr;
    }

private:
    std::vector<std::any> items_;
};

}  // namespace Engine
