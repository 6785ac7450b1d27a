#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/store/BundleItem.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumMacro.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace UI::Windows::MainMenu::StorePanel {

// The free-revive tooltip's look.
ENGINE_ENUM(ToolTipType, int32_t, (Yellow, 0), (LightBlue, 1))

// The free-revive tooltip's pictures and text colour of one look.
struct ToolTipSpriteData {
    std::shared_ptr<Engine::Sprite> leftRightImage;
    std::shared_ptr<Engine::Sprite> centerSprite;
    Engine::Color fontColor;
};

// A pack's bundle card in the level-fail offer strip, with the free-revive tooltip over it: buying the
// pack also continues the level.
class BannerOfferBundleItem : public Popups::Store::BundleItem {
public:
    static constexpr float TooltipAppearDuration = 0.45f;

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::UiRect> freeReviveRoot;
    Engine::WeakRef<Engine::UI::Image> freeReviveCenterImage;
    std::vector<Engine::WeakRef<Engine::UI::Image>> freeReviveLeftRightImages;
    Engine::WeakRef<Engine::UI::TextLabel> text;
    std::map<ToolTipType, ToolTipSpriteData> toolTipSpriteTable;

    // Raised once the purchase has started.
    Engine::Event<> BuyButtonClicked;

    // A type missing from the table is logged and changes nothing.
    void SetReviveToolTipType(ToolTipType type);
    // The free-revive tooltip shrinks to nothing at once.
    void Hide();
    // The free-revive tooltip grows from nothing, ease out-back.
    void PlayFreeReviveAppearAnimation();

    // The look last applied; empty before.
    std::optional<ToolTipType> ReviveToolTipType() const { return toolTipType_; }

protected:
    void OnBuyButtonClicked() override;

private:
    // The tooltip's scale tween stopped and its scale at 0; null without a tooltip.
    Engine::Transform* ResetTooltip() const;

    std::optional<ToolTipType> toolTipType_;
};

}  // namespace UI::Windows::MainMenu::StorePanel
