/*
 * Builds the popup's object tree in code and stores the parts the popup works with in the
 * component's references. Build makes the root and the component first, then the background, the
 * ribbon, the body and the buttons, while the small helpers create one kind of child each and
 * return it for wiring. Register hands Build to the template registry under the popup's name,
 * which has to happen before a frame that lists the popup is created. The object names matter too,
 * because buttons are found by their path under the root.
 */
#include "screens/popups/levelend/LevelSuccessPopupTemplate.h"

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/levelend/LevelSuccessPopup.h"
#include "screens/popups/levelend/StarToggle.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupButtonSize.h"
#include "ui/widgetlibrary/UIParticleEffect.h"

namespace UI::Popups::LevelSuccess {

namespace {

using Engine::UI::UiRect;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

// AddStar lays its row out around index 1 as the middle, so another count needs new positions
// there as well.
constexpr int kStarCount = 3;
constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};

// Returns the rect it was given, so that a child can be created, placed and stored in one
// expression.
UiRect* Placed(UiRect* rect, Engine::Vector2 anchoredPosition) {
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

Engine::UI::TextLabel* AddLocalizedText(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                                        std::string term) {
    // The text starts empty because the wording belongs to the LocalizedLabel on the same object,
    // which holds the term.
    Engine::UI::TextLabel* label = Views::AddText(std::move(name), parent, size, "");
    label->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(std::move(term));
    return label;
}

// A body button with its own fade group, so that it fades out with the body while sitting on the root.
Buttons::CustomButton* AddBodyButton(std::string name, Engine::Transform* parent, Engine::Vector2 position) {
    Buttons::CustomButton* button =
        PopupViews::AddButton(std::move(name), parent, position, kPopupButtonSize);
    button->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    return button;
}

Buttons::CustomButton* AddLabelledButton(std::string name, Engine::Transform* parent,
                                         Engine::Vector2 position, std::string term) {
    Buttons::CustomButton* button = AddBodyButton(std::move(name), parent, position);
    AddLocalizedText("Label", button->GetTransform(), kPopupButtonSize, std::move(term));
    return button;
}

StarToggle* AddStar(int index, Engine::Transform* parent) {
    // Index 0 lands at x -170, index 1 at 0 and index 2 at 170, with the middle star raised by 30.
    UiRect* rect = Placed(Views::AddRect("Star" + std::to_string(index), parent, {140.0f, 140.0f}),
                          {(static_cast<float>(index) - 1.0f) * 170.0f, index == 1 ? 30.0f : 0.0f});
    Engine::GameObject* object = rect->GetGameObject();
    auto* toggle = object->AddComponent<Engine::UI::Toggle>();
    toggle->SetGraphic(Views::AddImage("Check", rect, {140.0f, 140.0f}));
    // The star only displays a result, so presses and swipes are both turned off; its state is set
    // from code.
    toggle->SetInteractable(false);
    auto* star = object->AddComponent<StarToggle>();
    star->toggle = toggle;
    star->swipeEnabled = false;
    auto* particle = Views::AddRect("Particle", rect, {200.0f, 200.0f})
                         ->GetGameObject()
                         ->AddComponent<Engine::ParticleSystem>();
    particle->SetPlayOnEnable(false);
    star->particle = particle;
    return star;
}

// The effect component sits on a stretched holder and the particle system on a child of it. The
// emitter does not play on enable, so opening the popup alone does not start it.
Kelmwick::UI::Widgets::UIParticleEffect* AddConfetti(Engine::Transform* parent) {
    UiRect* rect = Views::Stretch(Views::AddRect("Confetti", parent, {}));
    auto* emitter = Views::AddRect("ConfettiParticle", rect, {1080.0f, 400.0f})
                        ->GetGameObject()
                        ->AddComponent<Engine::ParticleSystem>();
    emitter->SetPlayOnEnable(false);
    emitter->GetTransform()->SetLocalPosition({0.0f, 900.0f, 0.0f});
    auto* effect = rect->GetGameObject()->AddComponent<Kelmwick::UI::Widgets::UIParticleEffect>();
    effect->SetPlayDuration(2.0f);
    return effect;
}

}  // namespace

Engine::GameObject* LevelSuccessPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(LevelSuccessPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<LevelSuccessPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->Properties()->SetIsDarkenBackgroundActive(true);
    popup->Properties()->SetHideOnForegroundLost(true);
    popup->SetScreenId(ScreenId::LevelSuccessPopup);

    // Background and content are separate fade groups under the root, not nested, so each can be
    // faded without the other. The darkness itself is the 0.6 alpha of the dim image; the group's
    // alpha stays free for the fade and ends at 1 after the entry.
    Engine::UI::CanvasGroup* bg = Views::AddFadeGroup("Background", parent, {});
    Views::Stretch(static_cast<UiRect*>(bg->GetTransform()));
    Engine::UI::Image* dim = Views::AddImage("Dim", bg->GetTransform(), {});
    Views::Stretch(dim->Rect());
    dim->SetColor(kDimColor);
    popup->bg = bg;

    UiRect* ribbon = Placed(Views::AddImage("Ribbon", parent, {860.0f, 200.0f})->Rect(), {0.0f, 560.0f});
    popup->ribbon = ribbon;
    // Both titles have the same size and the same place on the ribbon, and both are left active
    // here; Build does not know yet whether the level was a hard one.
    popup->text = AddLocalizedText("Title", ribbon, {760.0f, 120.0f}, "Screens/LevelSuccessPopup");
    popup->hardText = AddLocalizedText("HardTitle", ribbon, {760.0f, 120.0f}, "LevelSuccess/HardTitle");

    Engine::UI::CanvasGroup* content = Views::AddFadeGroup("Content", parent, {});
    Views::Stretch(static_cast<UiRect*>(content->GetTransform()));
    popup->content = content;
    popup->confettiEffect = AddConfetti(content->GetTransform());
    UiRect* starRow =
        Placed(Views::AddRect("Stars", content->GetTransform(), {540.0f, 200.0f}), {0.0f, 330.0f});
    // Stars are added in index order, so stars[0] is the left one and stars[2] the right one.
    for (int i = 0; i < kStarCount; ++i) popup->stars.emplace_back(AddStar(i, starRow));

    UiRect* rewards =
        Placed(Views::AddRect("RewardsContainer", content->GetTransform(), {500.0f, 200.0f}), {0.0f, 60.0f});
    popup->rewardsContainer = rewards;
    Placed(Views::AddImage("GoldIcon", rewards, {120.0f, 120.0f})->Rect(), {-130.0f, 0.0f});
    // The earned and the doubled amount share one size and one position, so swapping them does not
    // move the number. The doubled one starts inactive, otherwise the two texts would lie on top
    // of each other.
    popup->extraGoldAmount = Views::AddText("ExtraGoldAmount", rewards, {260.0f, 120.0f}, "");
    popup->extraGoldAmount->Rect()->SetAnchoredPosition({80.0f, 0.0f});
    popup->doubleExtraGoldAmount = Views::AddText("DoubleExtraGoldAmount", rewards, {260.0f, 120.0f}, "");
    popup->doubleExtraGoldAmount->Rect()->SetAnchoredPosition({80.0f, 0.0f});
    popup->doubleExtraGoldAmount->GetGameObject()->SetActive(false);

    // The buttons hang on the root and not on the content, which keeps their paths short, as in
    // LevelSuccessPopup/ClaimButton. Fading the content group therefore does not reach them; their
    // own groups have to be faded along with it.
    Buttons::CustomButton* extraGold = AddBodyButton("ExtraGoldButton", parent, {0.0f, -220.0f});
    popup->extraGoldButton = extraGold;
    Placed(Views::AddImage("AdIcon", extraGold->GetTransform(), {70.0f, 70.0f})->Rect(), {-90.0f, 0.0f});
    popup->extraGoldButtonDoubledAmount =
        Views::AddText("DoubledAmount", extraGold->GetTransform(), {160.0f, 100.0f}, "");
    popup->extraGoldButtonDoubledAmount->Rect()->SetAnchoredPosition({40.0f, 0.0f});
    popup->claimButton = AddLabelledButton("ClaimButton", parent, {0.0f, -370.0f}, "Common/Claim");
    // Home and next share a row at x -170 and 170. Home keeps its left place while the next button
    // is hidden.
    popup->homeButton = AddLabelledButton("HomeButton", parent, {-170.0f, -540.0f}, "LevelSuccess/Home");
    popup->nextLevelButton =
        AddLabelledButton("NextButton", parent, {170.0f, -540.0f}, "LevelSuccess/NextLevel");
    // Shown once the remote configuration says so.
    popup->nextLevelButton->GetGameObject()->SetActive(false);
    popup->closeButton = AddBodyButton("CloseButton", parent, {420.0f, 820.0f});
    // AddBodyButton makes the button in the common popup size, so the smaller square is set
    // afterwards.
    static_cast<UiRect*>(popup->closeButton->GetTransform())->SetSizeDelta(kCloseButtonSize);
    popup->hasCloseButton = true;
    return root;
}

void LevelSuccessPopupTemplate::Register() {
    // Only the function is handed over here.
    Engine::Templates::Register(std::string(LevelSuccessPopup::TemplateName), &Build);
}

}  // namespace UI::Popups::LevelSuccess
