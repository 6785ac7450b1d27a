/*
 * Builds the rating popup's object tree and registers the builder under the popup's template name,
 * which the root object is also given. The popup component goes on the root first, because the
 * close button is then stored in it; the title comes last and is not kept by the popup. The popup
 * class adds no behaviour, so closing is left to its base.
 */
#include "screens/standins/PreRatingPopupTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/standins/PreRatingPopup.h"

namespace UI::StandIns {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCloseButtonPosition{330.0f, 330.0f};
constexpr Engine::Vector2 kTitleSize{600.0f, 100.0f};
constexpr Engine::Vector2 kTitlePosition{0.0f, 150.0f};

}  // namespace

Engine::GameObject* PreRatingPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(PreRatingPopup::TemplateName));
    auto* popup = root->AddComponent<PreRatingPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(::UI::ScreenId::PreRatingPopup);
    // The button and the flag are separate members of the popup, so both are set here.
    popup->closeButton =
        PopupViews::AddButton("CloseButton", root->GetTransform(), kCloseButtonPosition, kCloseButtonSize);
    popup->hasCloseButton = true;
    GameSystem::RevovaZevuvi::UI::WidgetViews::AddTerm("Title", root->GetTransform(), kTitlePosition,
                                                       kTitleSize, "Screens/PreRatingPopup");
    return root;
}

void PreRatingPopupTemplate::Register() {
    Engine::Templates::Register(std::string(PreRatingPopup::TemplateName), &Build);
}

}  // namespace UI::StandIns
