/*
 * Teaches the interface dump to print the store's cards, sections and area as one short line each.
 * Register hands over one formatter per type, and the dump calls it with the live object, so the
 * text shows the state at the time of the dump.
 */
#include "screens/store/StoreDump.h"

#include <fmt/format.h>

#include <string>

#include "economy/buttons/IAPPriceButton.h"
#include "economy/store/AStoreUIItem.h"
#include "economy/store/StoreArea.h"
#include "economy/store/StoreAreaSection.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"

namespace UI::Popups::Store {

namespace {

// A card without a price button, or a button without a label, gives an empty text, so the card is
// still dumped.
std::string PriceText(const Windows::MainMenu::StorePanel::AStoreUIItem& item) {
    const Buttons::IAPPriceButton* button = item.iapPriceButton.Get();
    const Engine::UI::TextLabel* label = button != nullptr ? button->Text() : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace

void StoreDump::Register() {
    Engine::UI::UiDump::RegisterFor<Windows::MainMenu::StorePanel::AStoreUIItem>(
        "StoreItem", [](const Windows::MainMenu::StorePanel::AStoreUIItem& item) {
            // The lock is added only while a purchase waits, as in `StoreItem(gold_pack_small,
            // "0.99$", visible, locked)`.
            return fmt::format("StoreItem({}, \"{}\", {}{})", item.ProductId(), PriceText(item),
                               item.GetGameObject()->ActiveSelf() ? "visible" : "hidden",
                               item.IsPurchasing() ? ", locked" : "");
        });
    Engine::UI::UiDump::RegisterFor<StoreAreaSection>(
        "StoreAreaSection", [](const StoreAreaSection& section) {
            return fmt::format("StoreAreaSection({}, {} items)", section.placementId, section.Items().size());
        });
    Engine::UI::UiDump::RegisterFor<StoreArea>("StoreArea", [](const StoreArea& area) {
        // An area without a parent is printed as `shown in -`.
        const Engine::Transform* parent = area.GetTransform()->Parent();
        return fmt::format("StoreArea(shown in {})",
                           parent != nullptr ? parent->GetGameObject()->Name() : "-");
    });
}

}  // namespace UI::Popups::Store
