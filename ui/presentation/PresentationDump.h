#pragma once

namespace UI::Presentation {

// The dump's lines for the shine sweep and the rect follower.
class PresentationDump {
public:
    static void Register();
};

}  // namespace UI::Presentation
