/*
 * Builds the reward popup's object tree in code and registers that builder under the popup's
 * template name. Build creates the root, adds the RewardClaimPopup component to it, then makes the
 * children one after another and stores a pointer to each in the component's fields, so the popup
 * reaches its parts without searching by name. Parts that must not show at first are switched off
 * here, before the popup is ever opened.
 */
#include "gameplay/ui/rewardclaim/RewardClaimPopupTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopup.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/popups/PopupButtonSize.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

// The amount text's own look, and the look it takes from the double text once doubled.
constexpr const char* kAmountMaterial = "RewardAmount";
constexpr const char* kDoubleMaterial = "RewardDouble";
constexpr Engine::Color kAmountColor{1.0f, 0.85f, 0.3f, 1.0f};

Engine::UI::UiRect* Placed(Engine::UI::UiRect* rect, Engine::Vector2 anchoredPosition) {
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

// An effect drawn in the interface; it plays when the popup says so.
Engine::ParticleSystem* AddEffect(std::string name, Engine::Transform* parent, Engine::Vector2 anchoredPosition) {
    // Placed hands its rect back, which lets the position be set in the middle of this chain
    // before going on to the game object.
    auto* effect = Placed(WidgetViews::AddRect(std::move(name), parent, {300.0f, 300.0f}), anchoredPosition)
                       ->GetGameObject()
                       ->AddComponent<Engine::ParticleSystem>();
    // The double effect's object stays active in the tree, so without this it would play as soon
    // as the popup appeared.
    effect->SetPlayOnEnable(false);
    return effect;
}

}  // namespace

Engine::GameObject* RewardClaimPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(RewardClaimPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<RewardClaimPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(::UI::ScreenId::RewardClaimPopup);

    Engine::UI::CanvasGroup* background = WidgetViews::AddFadeGroup("Background", parent, {0.0f, 0.0f});
    // The cast is unchecked: it relies on AddFadeGroup giving its object a UiRect as transform.
    WidgetViews::Stretch(static_cast<Engine::UI::UiRect*>(background->GetTransform()));
    popup->background = background;

    Engine::UI::Image* congrats = WidgetViews::AddImage("Congrats", parent, {600.0f, 150.0f});
    Placed(congrats->Rect(), {0.0f, 450.0f});
    popup->congrats = congrats->GetTransform();

    Engine::UI::Image* image = WidgetViews::AddImage("RewardImage", parent, {300.0f, 300.0f});
    Placed(image->Rect(), {0.0f, 100.0f});
    popup->rewardImage = image;
    popup->glowEffect = AddEffect("GlowEffect", parent, {0.0f, 100.0f});
    // Switched off as a whole, so the popup has to activate the object before the glow can show.
    popup->glowEffect->GetGameObject()->SetActive(false);

    Engine::UI::TextLabel* amount = WidgetViews::AddText("RewardAmountText", parent, {300.0f, 120.0f}, "");
    Placed(amount->Rect(), {0.0f, -100.0f});
    amount->SetFontMaterial(kAmountMaterial);
    amount->SetColor(kAmountColor);
    popup->rewardAmountText = amount;

    Engine::UI::TextLabel* doubled = WidgetViews::AddText("RewardDoubleText", parent, {300.0f, 120.0f}, "x2");
    doubled->SetFontMaterial(kDoubleMaterial);
    // Hidden until the reward is doubled; its font material is the one the amount text then takes
    // over.
    doubled->GetGameObject()->SetActive(false);
    popup->rewardDoubleText = doubled;
    popup->doubleEffect = AddEffect("DoubleEffect", parent, {0.0f, -100.0f});

    // The two buttons mirror each other about the centre, 170 to either side at the same height.
    popup->collectButton =
        PopupViews::AddButton("CollectButton", parent, {-170.0f, -350.0f}, ::UI::Popups::kPopupButtonSize);
    popup->claimButton =
        PopupViews::AddButton("ClaimButton", parent, {170.0f, -350.0f}, ::UI::Popups::kPopupButtonSize);
    return root;
}

void RewardClaimPopupTemplate::Register() {
    // Registering passes the address of Build, so the tree is made when the template is
    // instantiated and not here.
    Engine::Templates::Register(std::string(RewardClaimPopup::TemplateName), &Build);
}

}  // namespace GameSystem::RevovaZevuvi::UI
