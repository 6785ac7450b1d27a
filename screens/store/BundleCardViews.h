#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace UI::Buttons {
class IAPPriceButton;
}  // namespace UI::Buttons

namespace UI::Popups::Store {

class BundleItem;

// The parts of the store's cards that the store and the level-fail offer strip both build.
class BundleCardViews {
public:
    static constexpr const char* PriceButtonName = "PriceButton";
    static constexpr const char* BoosterCellTemplate = "BundleBoosterItemReward";
    static constexpr const char* PriceTerm = "Store/Price";
    static constexpr Engine::Vector2 PriceButtonSize{220.0f, 80.0f};

    // A price button whose label term shows "{[PRICE]}"; not interactable until a price is known.
    static Buttons::IAPPriceButton* AddPriceButton(Engine::Transform* parent, Engine::Vector2 position,
                                                   Engine::Vector2 size = PriceButtonSize,
                                                   std::string name = PriceButtonName,
                                                   std::string term = PriceTerm);
    // A bundle card's views on `card` (title, artwork, backgrounds, gold line, reward cells, price
    // button), wired into `item`.
    static void AddBundleCard(BundleItem& item, Engine::UI::UiRect& card);
    // The template of a booster's cell.
    static void RegisterBoosterCell();
};

}  // namespace UI::Popups::Store
