#pragma once

namespace UI::Popups::Store {

// The interface dump's short forms of the store: a card as `StoreItem(gold_pack_small, "$0.99", visible)`
// (its product, its price button's text, whether it shows; "locked" while its purchase waits), a
// section as `StoreAreaSection(gold, 3 items)` and the area as `StoreArea(shown in ContainerArea)`.
class StoreDump {
public:
    static void Register();
};

}  // namespace UI::Popups::Store
