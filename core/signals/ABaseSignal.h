#pragma once

#include <string_view>

#include "core/signals/ISignal.h"

namespace Vantor::Utils {

class SignalHub;

// Common base of the six signal shapes. The hub stamps the class's name constant on each instance it
// creates, so Hash costs one load.
class ABaseSignal : public ISignal {
public:
    std::string_view Hash() const final { return hash_; }

protected:
    ABaseSignal() = default;
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

private:
    friend class SignalHub;

    // The hub empties an instance instead of destroying it, so that a hub emptied by a listener never
    // frees the signal whose dispatch is still running.
    virtual void ClearListeners() = 0;

    std::string_view hash_;
};

}  // namespace Vantor::Utils
