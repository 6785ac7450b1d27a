#pragma once

#include <string_view>

#include "core/signals/ISignal.h"

namespace Vantor::Utils {

class SignalHub;

// Common base of the six signal shapes. Each instance carries its class's name constant, given by the
// class's constructor, so Hash costs one load wherever the instance was made.
class ABaseSignal : public ISignal {
public:
    std::string_view Hash() const final { return hash_; }

protected:
    explicit ABaseSignal(std::string_view hash) noexcept : hash_(hash) {}
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

private:
    friend class SignalHub;

    // The hub empties an instance instead of destroying it, so that a hub emptied by a listener never
    // frees the signal whose dispatch is still running.
    virtual void ClearListeners() = 0;

    const std::string_view hash_;
};

}  // namespace Vantor::Utils
