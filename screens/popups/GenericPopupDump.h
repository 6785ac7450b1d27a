#pragma once

namespace UI::Popups {

// The dump's lines for the reward and loading popups.
class GenericPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups
