#pragma once

#include <string_view>

namespace Vantor::Utils {

// Every signal: the hub finds a signal by its Hash, the namespace-qualified class name
// ("Common.LoadingFinished").
class ISignal {
public:
    virtual ~ISignal() = default;
    virtual std::string_view Hash() const = 0;
};

}  // namespace Vantor::Utils
