#pragma once

#include <memory>

#include "ui/Forward.h"

namespace UI::IndependentUI {

// A piece of interface outside the screen frame's layers, shown inside whatever parent a caller names.
class IIndependentUI {
public:
    virtual ~IIndependentUI() = default;

    virtual void Show(std::shared_ptr<IIndependentUIProperties> properties) = 0;
    virtual void Hide() = 0;
};

}  // namespace UI::IndependentUI
