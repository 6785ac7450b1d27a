#pragma once

namespace Vantor::UIFramework {

class UIFrame;

// The frame's part of the interface dump: a short form per screen controller
// ("Window(SettingsPopup, visible)", "Panel(CurrencyPanel, hidden)") and a section with the current
// window, the history, the window queue and the windows in transition.
class UIFrameDump {
public:
    static void Register(UIFrame& frame);
};

}  // namespace Vantor::UIFramework
