#pragma once

#include <string_view>

#include "ui/popups/PopupBase.h"

namespace UI::StandIns {

// The offer to rate the game, a stand-in until "Device services": its title, and it only closes.
class PreRatingPopup : public Popups::PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "PreRatingPopup";
};

}  // namespace UI::StandIns
