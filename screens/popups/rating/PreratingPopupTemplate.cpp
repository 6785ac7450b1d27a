/*
 * Builds the pre-rating popup in code and registers the builder under the popup's template name.
 * Build makes the root and the popup component first, then adds the message, the star row and the
 * buttons under the root, and stores the parts in the popup's weak references that PreratingPopup
 * works with.
 */
#include "screens/popups/rating/PreratingPopupTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/rating/PreratingPopup.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/popups/PopupButtonSize.h"
#include "ui/toggles/CustomToggle.h"
#include "ui/widgets/StarRatingWidget.h"

namespace UI::Popups::Rating {

namespace {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
using Engine::UI::UiRect;

constexpr int kStarCount = 5;
constexpr Engine::Vector2 kStarSize{120.0f, 120.0f};
// From centre to centre, so stars 120 wide have gaps of 20 between them.
constexpr float kStarSpacing = 140.0f;

Toggles::CustomToggle* AddStar(int rating, Engine::Transform* row) {
    UiRect* rect = Views::AddRect("Star" + std::to_string(rating), row, kStarSize);
    // Star 3 is the middle one: rating 1 lands at -280, 3 at 0 and 5 at 280. The 3 fits a count of
    // five and has to change along with kStarCount.
    rect->SetAnchoredPosition({(static_cast<float>(rating) - 3.0f) * kStarSpacing, 0.0f});
    Engine::GameObject* object = rect->GetGameObject();
    // The empty star takes the presses; the check is the lit star over it.
    auto* background = object->AddComponent<Engine::UI::Image>();
    auto* control = object->AddComponent<Engine::UI::Toggle>();
    control->SetTargetGraphic(background);
    control->SetGraphic(Views::AddImage("Check", rect, kStarSize));
    auto* star = object->AddComponent<Toggles::CustomToggle>();
    star->toggle = control;
    star->swipeEnabled = false;
    return star;
}

}  // namespace

Engine::GameObject* PreratingPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(PreratingPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = PopupViews::AddTitledPopup<PreratingPopup>(
        *root, ScreenId::PreRatingPopup, {860.0f, 760.0f}, {0.0f, 280.0f}, {760.0f, 110.0f});
    Views::AddTerm("Message", parent, {0.0f, 140.0f}, {760.0f, 140.0f}, "PreRating/Message");

    // Five times 140 makes the row 700 wide, and the outer stars reach 340 to either side of its
    // middle.
    UiRect* row = Views::AddRect("StarRating", parent, {kStarSpacing * kStarCount, kStarSize.y});
    auto* stars = row->GetGameObject()->AddComponent<Widgets::StarRatingWidget>();
    // Added from the lowest rating up, because PreratingPopup::Rating takes the widget's index
    // plus one as the rating. Another order would make a star give a different rating from the one
    // in its name.
    for (int rating = 1; rating <= kStarCount; ++rating) stars->stars.emplace_back(AddStar(rating, row));
    popup->starRatingWidget = stars;

    popup->submitButton = PopupViews::AddButtonWithText("SubmitButton", parent, {0.0f, -230.0f},
                                                        kPopupButtonSize, "PreRating/Submit");
    popup->closeButton = PopupViews::AddButton("CloseButton", parent, {380.0f, 330.0f}, {100.0f, 100.0f});
    popup->hasCloseButton = true;
    return root;
}

void PreratingPopupTemplate::Register() {
    // Passes Build on as a function; nothing is built here. The name is also the one Build gives
    // the root object.
    Engine::Templates::Register(std::string(PreratingPopup::TemplateName), &Build);
}

}  // namespace UI::Popups::Rating
