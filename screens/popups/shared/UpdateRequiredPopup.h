#pragma once

#include <string>
#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace UI::Popups {

// Blocks an outdated build: its one button opens the game's store page, and nothing closes it (no close
// button, no closing back panel), so the game stays here until it is updated.
class UpdateRequiredPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "UpdateRequiredPopup";
    static constexpr std::string_view kStorePagePrefix = "market://details?id=";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> updateButton;

    static std::string StorePageUrl();
    // The update button's action; the popup stays open.
    void OnUpdateClicked();

protected:
    // Wires the update button alone: the popup base's close controls and banner rule stay off.
    void Awake() override;
};

}  // namespace UI::Popups
