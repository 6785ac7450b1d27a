/*
 * Builds the object trees of the no-ads and limited-offer popups and registers both builders under
 * their template names. A builder makes the root, puts the popup component on it, then adds the
 * children and stores them in the component's public fields, which is how the popup reaches them
 * later. The child names count as well, since buttons are found by paths such as
 * "NoAdsPopup/NoAdsOnlyButton".
 */
#include "screens/popups/offers/OfferPopupTemplates.h"

#include <string>
#include <utility>

#include "economy/buttons/IAPPriceButton.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/offers/LimitedOfferPopup.h"
#include "screens/popups/offers/NoAdsPopup.h"
#include "screens/store/BundleCardViews.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::Popups::Offers {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::Transform;
using Engine::Vector2;

// Measured from the panel's centre, the sizes and positions fit together: the close button ends at
// 400 + 50 = 450 and 500 + 50 = 550, exactly the panel's corner. A change to one value needs a
// look at the others.
constexpr Vector2 kPanelSize{900.0f, 1100.0f};
constexpr Vector2 kTitleSize{760.0f, 120.0f};
constexpr Vector2 kTitlePosition{0.0f, 440.0f};
constexpr Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Vector2 kCloseButtonPosition{400.0f, 500.0f};
// Lines centred at -210 and 210 leave a gap between the columns: the right one spans 20 to 400,
// the left one -400 to -20.
constexpr Vector2 kLineSize{380.0f, 90.0f};
constexpr Vector2 kAmountSize{160.0f, 70.0f};
constexpr Vector2 kGlowSize{700.0f, 700.0f};
constexpr Vector2 kNoAdsOnlyButton{-210.0f, -330.0f};
constexpr Vector2 kNoAdsWithRewardButton{210.0f, -330.0f};
constexpr Vector2 kBuyButton{0.0f, -250.0f};
constexpr Vector2 kRejectButton{0.0f, -420.0f};
constexpr const char* kPriceTerm = "Offers/Price";

// The caller has to name the popup type, as no argument reveals it; the component comes back so
// that the builder can fill its fields.
template <class TPopup>
TPopup* AddPopup(Engine::GameObject& root, ::UI::ScreenId id) {
    return PopupViews::AddTitledPopup<TPopup>(root, id, kPanelSize, kTitlePosition, kTitleSize);
}

// Text parameters are set on the localizing component, not on the label, so this fetches it from
// the label's own object.
Engine::UI::LocalizedLabel* Localizer(Engine::UI::TextLabel* label) {
    return label->GetGameObject()->GetComponent<Engine::UI::LocalizedLabel>();
}

// Unlike a store card's, an offer's button takes presses from the start: the popup locks it itself
// while it waits for a price or an answer.
Buttons::IAPPriceButton* AddPriceButton(std::string name, Transform* parent, Vector2 position) {
    Buttons::IAPPriceButton* button =
        Store::BundleCardViews::AddPriceButton(parent, position, kPopupButtonSize, std::move(name), kPriceTerm);
    button->SetInteractable(true);
    return button;
}

// The text starts empty because the amount is not known while the template is built; the popup
// fills it through the stored label.
Engine::UI::TextLabel* AddAmount(std::string name, Transform* parent, Vector2 position) {
    Engine::UI::TextLabel* text = Views::AddText(std::move(name), parent, kAmountSize, "");
    text->Rect()->SetAnchoredPosition(position);
    return text;
}

}  // namespace

Engine::GameObject* OfferPopupTemplates::BuildNoAdsPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(NoAds::NoAdsPopup::TemplateName));
    Transform* parent = root->GetTransform();
    // Added before the children, so that each of them can be stored in the component as soon as it
    // exists.
    auto* popup = AddPopup<NoAds::NoAdsPopup>(*root, ::UI::ScreenId::NoAdsPopup);
    Engine::UI::Image* glow = Views::AddImage("Glow", parent, kGlowSize);
    glow->Rect()->SetAnchoredPosition({0.0f, 120.0f});
    popup->glow = glow->GetTransform();
    popup->closeButton = PopupViews::AddButton("CloseButton", parent, kCloseButtonPosition, kCloseButtonSize);
    popup->hasCloseButton = true;
    Views::AddTerm("NoAdsOnlyText", parent, {-210.0f, -150.0f}, kLineSize, "Offers/NoAdsOnly");
    Views::AddTerm("NoAdsWithRewardText", parent, {210.0f, -150.0f}, kLineSize, "Offers/NoAdsWithReward");
    // Both amounts belong to the rewarded column at 210: centred at 130 and 290 and 160 wide, they
    // meet at 210 without overlapping.
    popup->rewardAmountText = AddAmount("HintAmountText", parent, {130.0f, -50.0f});
    popup->goldAmountText = AddAmount("GoldAmountText", parent, {290.0f, -50.0f});
    popup->noAdsOnlyButton = AddPriceButton("NoAdsOnlyButton", parent, kNoAdsOnlyButton);
    popup->noAdsWithRewardButton = AddPriceButton("NoAdsWithRewardButton", parent, kNoAdsWithRewardButton);
    return root;
}

// This popup gets no close button, so closeButton and hasCloseButton stay as they were; the reject
// button is the way out without buying.
Engine::GameObject* OfferPopupTemplates::BuildLimitedOfferPopup() {
    Engine::GameObject* root =
        PopupViews::AddPopupRoot(std::string(LimitedOffer::LimitedOfferPopup::TemplateName));
    Transform* parent = root->GetTransform();
    auto* popup = AddPopup<LimitedOffer::LimitedOfferPopup>(*root, ::UI::ScreenId::LimitedOfferPopup);
    // Both terms are listed because the popup gives its gold amount to the entries of this list; a
    // term left out would get no number.
    popup->paramManagers = {
        Localizer(
            Views::AddTerm("OfferText", parent, {0.0f, 150.0f}, {760.0f, 200.0f}, "Offers/LimitedOfferText")),
        Localizer(
            Views::AddTerm("CoinText", parent, {0.0f, -50.0f}, {300.0f, 90.0f}, "Offers/LimitedOfferCoin")),
    };
    popup->buyNoAdsButton = AddPriceButton("BuyButton", parent, kBuyButton);
    Buttons::CustomButton* reject =
        PopupViews::AddButton("RejectButton", parent, kRejectButton, kPopupButtonSize);
    // A child of the button with no offset and the button's own size, so the text covers the
    // button and moves along with it.
    Views::AddTerm("Label", reject->GetTransform(), {}, kPopupButtonSize, "Offers/NoThanks");
    popup->rejectButton = reject;
    return root;
}

// Hands over the builders without running them. It has to happen before a frame is created that
// refers to these popups by template name.
void OfferPopupTemplates::Register() {
    Engine::Templates::Register(std::string(NoAds::NoAdsPopup::TemplateName), &BuildNoAdsPopup);
    Engine::Templates::Register(std::string(LimitedOffer::LimitedOfferPopup::TemplateName),
                                &BuildLimitedOfferPopup);
}

}  // namespace UI::Popups::Offers
