#pragma once

namespace UI::Popups::Rating {

// The dump's line for the pre-rating popup.
class PreratingPopupDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Rating
