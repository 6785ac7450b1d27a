#pragma once

#include <memory>
#include <utility>

namespace Kelmwick::DaduzidozURE::Modules {

// Held by an adapter: service callbacks it wraps do nothing once the adapter (and so the guard) is
// gone, for answers that arrive after it.
class AliveGuard {
public:
    template <class F>
    auto Wrap(F callback) const {
        return [alive = std::weak_ptr<const bool>(alive_), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules
