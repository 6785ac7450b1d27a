#pragma once

#include "ui/framework/properties/WindowProperties.h"
#include "ui/popups/PopupBase.h"

namespace UI::Popups::LevelFail {

// Base of the three popups that close a lost level: the fail popup and the redirect and out-of-lives
// popups after it.
class AFinishFailPopup : public PopupBase<Vantor::UIFramework::WindowProperties> {};

}  // namespace UI::Popups::LevelFail
