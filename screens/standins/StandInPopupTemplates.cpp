#include "screens/standins/StandInPopupTemplates.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/standins/NoAdsPopup.h"
#include "screens/standins/PreRatingPopup.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::StandIns {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCloseButtonPosition{330.0f, 330.0f};
constexpr Engine::Vector2 kTitleSize{600.0f, 100.0f};
constexpr Engine::Vector2 kTitlePosition{0.0f, 150.0f};

// TPopup has to be a component with the popup base's properties, screen id and close button
// members. The id is passed in separately from the template name, so a builder must give the pair
// that belongs together.
template <class TPopup>
TPopup* AddPopup(Engine::GameObject& root, ::UI::ScreenId id) {
    auto* popup = root.AddComponent<TPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(id);
    popup->closeButton =
        PopupViews::AddButton("CloseButton", root.GetTransform(), kCloseButtonPosition, kCloseButtonSize);
    popup->hasCloseButton = true;
    return popup;
}

}  // namespace

// Adds no title: the close button is the only child attached here.
Engine::GameObject* StandInPopupTemplates::BuildNoAdsPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(NoAdsPopup::TemplateName));
    AddPopup<NoAdsPopup>(*root, ::UI::ScreenId::NoAdsPopup);
    return root;
}

Engine::GameObject* StandInPopupTemplates::BuildPreRatingPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(PreRatingPopup::TemplateName));
    AddPopup<PreRatingPopup>(*root, ::UI::ScreenId::PreRatingPopup);
    GameSystem::RevovaZevuvi::UI::WidgetViews::AddTerm("Title", root->GetTransform(), kTitlePosition,
                                                       kTitleSize, "Screens/PreRatingPopup");
    return root;
}

void StandInPopupTemplates::Register() {
    Engine::Templates::Register(std::string(NoAdsPopup::TemplateName), &BuildNoAdsPopup);
    Engine::Templates::Register(std::string(PreRatingPopup::TemplateName), &BuildPreRatingPopup);
}

}  // namespace UI::StandIns
