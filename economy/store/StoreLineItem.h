#pragma once

#include <memory>
#include <vector>

#include "economy/store/AStoreUIItem.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Windows::MainMenu::StorePanel {

// A gold line of the store list: the pack's gold and a pile picture growing with its place in the list.
class StoreLineItem : public AStoreUIItem {
public:
    // Set by the template builder.
    Engine::WeakRef<Engine::UI::TextLabel> rewardText;
    Engine::WeakRef<Engine::UI::Image> image;
    // One per place in the section; a place beyond the list takes the last.
    std::vector<std::shared_ptr<Engine::Sprite>> goldSprites;

protected:
    void OnInitialized() override {}
    void UpdateVisuals(const StoreItemInfo& entry) override;
    // The pile follows the new place.
    void OnSectionIndexChanged() override;

private:
    void ShowGoldSprite();
};

}  // namespace UI::Windows::MainMenu::StorePanel
