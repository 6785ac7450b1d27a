#pragma once

namespace UI::Popups::Settings {

// The dump's lines for the settings and languages popups.
class SettingsPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Settings
