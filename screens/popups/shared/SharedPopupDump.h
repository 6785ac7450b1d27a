#pragma once

namespace UI::Popups::Shared {

// The dump's lines for the buy-booster, more-lives and retry-confirmation popups.
class SharedPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Shared
