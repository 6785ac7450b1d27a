#pragma once

#include "engine/objects/Component.h"

namespace UI::Presentation {

// Locks the screen to portrait on phones and lets tablets turn to landscape too, once when created.
class OrientationManager : public Engine::Component {
public:
    // A tablet's screen diagonal, in inches.
    static constexpr float kTabletDiagonalInches = 7.0f;

    // The screen's diagonal from its pixels and its raw dots per inch is at least 7 inches; a screen
    // that reports 0 dots per inch is a phone.
    static bool IsTablet();

protected:
    void Awake() override;
};

}  // namespace UI::Presentation
