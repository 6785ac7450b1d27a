#pragma once

#include "economy/store/BundleItem.h"

namespace UI::Windows::MainMenu::StorePanel {

// A bundle card of the store list; it draws as every bundle card does.
class StoreBundleItem : public Popups::Store::BundleItem {};

}  // namespace UI::Windows::MainMenu::StorePanel
