/*
 * Assembles the menu's currency bar and the two items that fly into it from code. Registration
 * stores one builder per template name, and the counters keep the coin and heart names so that
 * their items come from the same registrations. Building the bar nests each counter under its own
 * pressable area, wires the counter to its labels, icon and effect, then puts the reward
 * controller on the same object and points it back at the counter. The panel component comes last
 * and takes the sliding bar and the lives area. One shared lives status goes from registration
 * through each build into the lives counter.
 */
#include "economy/currency/CurrencyPanelTemplate.h"

#include <string>
#include <utility>

#include "economy/currency/CollectibleHudItemData.h"
#include "economy/currency/CurrencyPanel.h"
#include "economy/currency/GoldCollectibleHudItem.h"
#include "economy/currency/GoldCurrencyHudRewardController.h"
#include "economy/currency/HealthCollectibleHudItem.h"
#include "economy/currency/HealthCollectibleHudItemData.h"
#include "economy/currency/HealthCurrencyHudRewardController.h"
#include "economy/currency/MenuGoldCollectibleHud.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"
#include "ui/widgets/TimerText.h"

namespace UI::Currency {

namespace {

using Engine::GameObject;
using Engine::UI::UiRect;

constexpr float kFadeSeconds = 0.25f;
// The two areas sit at x 150 and 450, so with this width of 260 they leave 40 units between them;
// a wider counter needs new positions as well.
constexpr Engine::Vector2 kCounterSize{260.0f, 90.0f};
constexpr Engine::Vector2 kIconSize{80.0f, 80.0f};
constexpr Engine::Vector2 kTextSize{160.0f, 60.0f};
constexpr Engine::Vector2 kItemSize{64.0f, 64.0f};
// The coin's and the heart's own "Play" animation.
constexpr float kPlayClipSeconds = 0.5f;
// The term of the lives counter at its maximum.
constexpr const char* kFullLivesTerm = "Common/Full";
// Items start this far (canvas units) around the grant.
constexpr Engine::Vector2 kSpawnPosGaps{60.0f, 60.0f};

// Creating the object with UiRect makes that its transform, which is what the cast relies on. A
// null parent yields a root object, as the item templates need.
UiRect* AddRect(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                Engine::Vector2 position = {}) {
    auto* rect = static_cast<UiRect*>(GameObject::Create<UiRect>(std::move(name), parent)->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::UI::TextLabel* AddText(std::string name, Engine::Transform* parent, Engine::Vector2 position) {
    auto* text = AddRect(std::move(name), parent, kTextSize, position)
                     ->GetGameObject()
                     ->AddComponent<Engine::UI::TextLabel>();
    // The labels lie over the counter's pressable area; as raycast targets they would catch
    // presses meant for it.
    text->SetRaycastTarget(false);
    return text;
}

// Pass true for an effect that runs as soon as its object is enabled, like an item's trail, and
// false for one that waits to be played, like the arrival effect.
Engine::ParticleSystem* AddEffect(std::string name, Engine::Transform* parent, bool playOnEnable) {
    auto* effect =
        AddRect(std::move(name), parent, kIconSize)->GetGameObject()->AddComponent<Engine::ParticleSystem>();
    effect->SetPlayOnEnable(playOnEnable);
    return effect;
}

// The icon the items fly to, and the effect its arrivals play.
void AddIcon(MenuCollectibleHudBase& counter, std::string name) {
    // Taking the offsets as centres, the icon spans -130 to -50 and so starts at the left edge of
    // the 260 wide counter, while a label at x 40 spans -40 to 120 and stays clear of it.
    UiRect* icon = AddRect(std::move(name), counter.GetTransform(), kIconSize, {-90.0f, 0.0f});
    icon->GetGameObject()->AddComponent<Engine::UI::Image>();
    counter.itemReachAnimTarget = icon;
    counter.itemReachedParticle = AddEffect("ItemReachedParticle", icon, false);
}

// Shared by the coin and the heart, which differ only in component type and template name. The
// root has no parent here.
template <class TItem>
GameObject* BuildItem(std::string_view name) {
    UiRect* root = AddRect(std::string(name), nullptr, kItemSize);
    GameObject* object = root->GetGameObject();
    auto* item = object->AddComponent<TItem>();
    item->image = object->AddComponent<Engine::UI::Image>();
    item->image->SetRaycastTarget(false);
    auto* clips = object->AddComponent<Engine::ClipPlayer>();
    // The clip has to carry the item class's own animation name, since that constant is the link
    // between the two.
    clips->SetClip({std::string(CollectibleHudItemBase::PlayAnimName), kPlayClipSeconds, false});
    item->animator = clips;
    // The trail starts with the object. The coin then switches it off and on at the stages of its
    // flight, while the heart leaves it as set here.
    item->particleSystems.push_back(AddEffect("Trail", root, true));
    return object;
}

// A clear pressable area over the counter; the press names its button type and the screens decide.
::UI::Buttons::CustomButton* AddCounterArea(std::string name, Engine::Transform* bar,
                                            Engine::Vector2 position, ::UI::Buttons::CustomButtonType type) {
    UiRect* area = AddRect(std::move(name), bar, kCounterSize, position);
    auto* areaImage = area->GetGameObject()->AddComponent<Engine::UI::Image>();
    // Alpha 0 keeps the area invisible, yet the image is still there as the button's graphic to
    // receive the press.
    areaImage->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto* button = area->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    button->SetBackgroundGraphic(areaImage);
    button->SetCustomButtonType(type);
    return button;
}

void AddGoldCounter(Engine::Transform* bar) {
    // A press opens the store.
    Engine::Transform* area =
        AddCounterArea("GoldArea", bar, {150.0f, 0.0f}, ::UI::Buttons::CustomButtonType::CurrencyPanelGoldHud)
            ->GetTransform();
    UiRect* rect = AddRect("GoldHud", area, kCounterSize);
    GameObject* object = rect->GetGameObject();
    auto* counter = object->AddComponent<Gold::MenuGoldCollectibleHud>();
    counter->itemTemplate = std::string(CurrencyPanelTemplate::CoinTemplate);
    counter->displayOption = CollectibleHudBase::DisplayOption::Dot;
    counter->spawnPosGaps = kSpawnPosGaps;
    AddIcon(*counter, "GoldIcon");
    counter->totalAmountText = AddText("GoldAmountText", rect, {40.0f, 0.0f});
    auto* controller = object->AddComponent<RewardControllers::GoldCurrencyHudRewardController>();
    controller->_currencyHudWidget = counter;
    controller->itemData = Gold::CollectibleHudItemData::Load();
}

// Returns the outer area, not the counter inside it, so that whoever hides the result removes the
// press target together with the display.
GameObject* AddLivesCounter(Engine::Transform* bar, std::shared_ptr<const ILivesStatus> lives) {
    // A press asks for more lives; the screens decide whether any are missing.
    Engine::Transform* area = AddCounterArea("HealthArea", bar, {450.0f, 0.0f},
                                             ::UI::Buttons::CustomButtonType::CurrencyPanelHealthHud)
                                  ->GetTransform();
    UiRect* rect = AddRect("HealthHud", area, kCounterSize);
    GameObject* object = rect->GetGameObject();
    auto* counter = object->AddComponent<MenuHealthCollectibleHud>();
    counter->itemTemplate = std::string(CurrencyPanelTemplate::HeartTemplate);
    counter->livesStatus = std::move(lives);
    counter->spawnPosGaps = kSpawnPosGaps;
    AddIcon(*counter, "HealthIcon");
    // The number sits on the icon, so the icon must already have been added. The same label fills
    // both the lives counter's own field and the one inherited from the common counter.
    Engine::UI::TextLabel* amount = AddText("HealthAmountText", counter->itemReachAnimTarget.Get(), {});
    counter->amountText = amount;
    counter->totalAmountText = amount;
    Engine::UI::TextLabel* timer = AddText("TimerText", rect, {40.0f, 0.0f});
    counter->timerText = timer->GetGameObject()->AddComponent<Widgets::TimerText>();
    // Shares its position with the timer; the counter's refresh has to show at most one of the
    // two. The infinity sign and the number overlap on the icon in the same way.
    Engine::UI::TextLabel* full = AddText("FullText", rect, {40.0f, 0.0f});
    full->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(kFullLivesTerm);
    counter->fullText = full->GetGameObject();
    counter->infinitySign =
        AddRect("InfinitySign", counter->itemReachAnimTarget.Get(), kIconSize)->GetGameObject();
    counter->plus = AddRect("Plus", rect, {40.0f, 40.0f}, {110.0f, 0.0f})->GetGameObject();
    auto* controller = object->AddComponent<RewardControllers::HealthCurrencyHudRewardController>();
    controller->_currencyHudWidget = counter;
    controller->itemData = Gold::HealthCollectibleHudItemData::Load();
    return area->GetGameObject();
}

}  // namespace

GameObject* CurrencyPanelTemplate::Build(const std::shared_ptr<const ILivesStatus>& lives) {
    GameObject* root = GameObject::Create<UiRect>(std::string(PanelName));
    auto* rootRect = static_cast<UiRect*>(root->GetTransform());
    // The panel covers the full width and the top sixteenth of its parent: at a height of 1920
    // that is 120 units, enough for the 90 high counters. The zero size delta adds nothing to the
    // anchored area.
    rootRect->SetAnchorMin({0.0f, 0.9375f});
    rootRect->SetAnchorMax({1.0f, 1.0f});
    rootRect->SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::UI::CanvasGroup>();
    // A separate child for the slide: the panel moves this rect's x while the fades work on the
    // root, so the two animations don't touch the same object.
    UiRect* bar = AddRect("Bar", rootRect, {0.0f, 0.0f});
    bar->SetAnchorMin({0.0f, 0.0f});
    bar->SetAnchorMax({1.0f, 1.0f});
    AddGoldCounter(bar);
    GameObject* healthArea = AddLivesCounter(bar, lives);

    auto* panel = root->AddComponent<CurrencyPanel>();
    panel->Properties()->SetPriority(Vantor::UIFramework::PanelPriority::None);
    panel->rect = bar;
    panel->healthArea = healthArea;
    // Both fades live on the root and differ in their flag: false for the opening one, true for
    // the closing one.
    panel->SetAnimIn(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kFadeSeconds, false));
    panel->SetAnimOut(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kFadeSeconds, true));
    return root;
}

GameObject* CurrencyPanelTemplate::BuildCoin() {
    return BuildItem<Gold::GoldCollectibleHudItem>(CoinTemplate);
}

GameObject* CurrencyPanelTemplate::BuildHeart() {
    return BuildItem<Gold::HealthCollectibleHudItem>(HeartTemplate);
}

void CurrencyPanelTemplate::Register(std::shared_ptr<const ILivesStatus> lives) {
    // The lambda holds its own shared pointer, so the lives status stays alive as long as the
    // registration does, and each bar built from it reads the same status.
    Engine::Templates::Register(std::string(PanelName), [lives] { return Build(lives); });
    Engine::Templates::Register(std::string(CoinTemplate), &BuildCoin);
    Engine::Templates::Register(std::string(HeartTemplate), &BuildHeart);
}

}  // namespace UI::Currency
