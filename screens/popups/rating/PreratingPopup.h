#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace UI::Widgets {
class StarRatingWidget;
}

namespace UI::Popups::Rating {

// The game's own rating question: one to five stars, then submit. A high rating leads to the store's
// review, a low one (or closing) stops asking for it.
class PreratingPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "PreRatingPopup";

    // Set by the template builder.
    Engine::WeakRef<Widgets::StarRatingWidget> starRatingWidget;
    Engine::WeakRef<Buttons::CustomButton> submitButton;

    // -1 while no star is chosen.
    int Rating() const;

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;

private:
    void OnRatingChanged(int rating);
    void Submit();
};

}  // namespace UI::Popups::Rating
