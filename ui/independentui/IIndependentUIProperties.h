#pragma once

#include "engine/Forward.h"

namespace UI::IndependentUI {

// Where an independent piece is to be shown, and whether a show may repeat while it is shown.
class IIndependentUIProperties {
public:
    virtual ~IIndependentUIProperties() = default;

    // True: refuse a show while the piece is already shown.
    virtual bool CheckForAlreadyShown() const = 0;
    virtual Engine::Transform* Parent() const = 0;
    virtual void SetParent(Engine::Transform* parent) = 0;
};

}  // namespace UI::IndependentUI
