#pragma once

#include <string>

#include "economy/store/BundleItemReward.h"

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Windows::MainMenu::StorePanel {
struct BoosterItemInfo;
}  // namespace UI::Windows::MainMenu::StorePanel

namespace UI::Popups::Store {

// A booster's cell of a bundle card: its icon and "x" with the amount.
class BundleBoosterItemReward : public BundleItemReward {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> iconImage;

    // An active cell shows the booster's icon and "x" followed by amount.
    void UpdateVisual(bool isActive, const Windows::MainMenu::StorePanel::BoosterItemInfo* boosterItemInfo,
                      const std::string& amount);
};

}  // namespace UI::Popups::Store
