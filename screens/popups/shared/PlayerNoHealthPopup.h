#pragma once

#include <string_view>

#include "ui/popups/PopupBase.h"

namespace UI::Popups::Shared {

// Tells the player that no life is left; it only closes. Nothing in the game opens it.
class PlayerNoHealthPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "PlayerNoHealthPopup";
};

}  // namespace UI::Popups::Shared
