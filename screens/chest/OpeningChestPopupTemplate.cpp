/*
 * Builds the object trees of the popup and of one reward widget, and registers both builders under
 * the names they are looked up by. Build creates the root, the player with a chest for each listed
 * kind, the rewards' container and the two buttons, then wires them through the popup's public
 * fields. Creation order is also drawing order, with later siblings in front. Parts that must not
 * show at first are created inactive.
 */
#include "screens/chest/OpeningChestPopupTemplate.h"

#include <string>
#include <utility>

#include "core/chests/ChestType.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/BoneAnchor.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonModel.h"
#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineModel.h"
#include "engine/render/TimelineRunner.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/chest/ChestAnimationPlayer.h"
#include "screens/chest/OpeningChestPopup.h"
#include "screens/formation/FormationProvider.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupButtonSize.h"
#include "ui/widgets/ImageWithShadowWidget.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Popups::Chest {

namespace {

using Animation::ChestAnimDetail;
using Engine::UI::UiRect;
using GameSystem::ChestSystem::ChestType;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

// Names both the registered template and the popup's prefab, so the two cannot drift apart.
constexpr const char* kRewardItemTemplate = "RewardItemWidget";
// The kind's name is appended: Level loads "ChestAnimation/Skeletons/Level".
constexpr const char* kSkeletonFolder = "ChestAnimation/Skeletons/";
constexpr const char* kEntranceTimeline = "ChestAnimation/Timelines/ChestEntrance";
constexpr const char* kIdleTimeline = "ChestAnimation/Timelines/ChestIdle";
constexpr const char* kOpeningTimeline = "ChestAnimation/Timelines/ChestOpening";
constexpr const char* kEntranceSignal = "ChestEntranceEnd";
constexpr const char* kOpenSignal = "ChestOpen";
constexpr Engine::Vector2 kChestSize{500.0f, 500.0f};
constexpr Engine::Vector2 kChestPosition{0.0f, -100.0f};

// The look of each kind: its skin, whether it is mirrored and whether it comes in from the left.
struct ChestLook {
    ChestType type;
    const char* skin;
    bool mirrored;
    bool fromLeft;
};
// AddPlayer builds one chest for each row. A kind without a row has no look, and the popup then
// opens it without an animation.
constexpr ChestLook kLooks[] = {
    {ChestType::Small, "Small", false, false},
    {ChestType::Medium, "Medium", false, false},
    {ChestType::Large, "Large", false, false},
    {ChestType::Level, "Level", false, true},
    {ChestType::Star, "Star", true, true},
    {ChestType::PredefinedGiftBox, "PredefinedGiftBox", false, false},
};

// Left inactive and with play-on-enable off, so activating the object is not enough to start the
// effect; it has to be played explicitly.
Engine::ParticleSystem* AddParticle(std::string name, Engine::Transform* parent) {
    auto* particle = Views::AddRect(std::move(name), parent, {300.0f, 300.0f})
                         ->GetGameObject()
                         ->AddComponent<Engine::ParticleSystem>();
    particle->SetPlayOnEnable(false);
    particle->GetGameObject()->SetActive(false);
    return particle;
}

// A shared timeline asset the player alone mutes (its copy, so the resource cache keeps the authored one).
std::shared_ptr<Engine::TimelineModel> Timeline(const char* path) {
    const auto asset = Engine::Resources::Load<Engine::TimelineModel>(path);
    // A path that loads nothing gives null, and the player's timeline field is then null too.
    return asset != nullptr ? std::make_shared<Engine::TimelineModel>(*asset) : nullptr;
}

// The skeleton and the particle share one parent object, so switching that object off hides both.
// The returned detail refers to these components, and the caller files it under the kind.
ChestAnimDetail AddChest(const ChestLook& look, Engine::Transform* parent) {
    UiRect* rect = Views::AddRect("Chest_" + Engine::ToString(look.type), parent, kChestSize);
    auto* skeleton = rect->GetGameObject()->AddComponent<Engine::SkeletonView>();
    skeleton->SetModel(
        Engine::Resources::Load<Engine::SkeletonModel>(kSkeletonFolder + Engine::ToString(look.type)));
    Engine::ParticleSystem* particle = AddParticle("Particle", rect);
    // The rewards of an animated opening start from this particle's position, so moving it also
    // moves the start of their flight.
    particle->GetTransform()->SetLocalPosition({0.0f, 120.0f, 0.0f});
    // The six chests occupy the same place, so all begin hidden.
    rect->GetGameObject()->SetActive(false);
    // Designated initialisers must follow the order in which ChestAnimDetail declares its fields.
    return {.skinName = look.skin,
            .skeletonGraphic = skeleton,
            .particle = particle,
            .isMirroredX = look.mirrored,
            .isEnterFromLeft = look.fromLeft};
}

// The runner, the signal receiver and the player sit on one object, and the effects and chests are
// its children, so moving this rect moves the whole animation.
Animation::ChestAnimationPlayer* AddPlayer(Engine::Transform* parent) {
    UiRect* rect = Views::AddRect("ChestAnimationPlayer", parent, kChestSize);
    rect->SetAnchoredPosition(kChestPosition);
    Engine::GameObject* object = rect->GetGameObject();
    auto* runner = object->AddComponent<Engine::TimelineRunner>();
    auto* reactions = object->AddComponent<Engine::SignalReactions>();
    auto* player = object->AddComponent<Animation::ChestAnimationPlayer>();
    player->playableDirector = runner;
    player->signalReceiver = reactions;
    player->chestEntranceSignal = kEntranceSignal;
    player->chestOpenSignal = kOpenSignal;
    player->entranceTimeline = Timeline(kEntranceTimeline);
    player->idleTimeline = Timeline(kIdleTimeline);
    player->openingTimeline = Timeline(kOpeningTimeline);

    // Back to front: the glow behind the chest, the chests, the burst in front.
    Engine::ParticleSystem* glow = AddParticle("BehindGlowParticle", rect);
    // The glow and the front explosion exist once for all kinds, each with its own anchor, whereas
    // every chest has a particle of its own.
    player->behindGlowParticle = glow;
    player->boneFollowerGraphicBehind = glow->GetGameObject()->AddComponent<Engine::BoneAnchor>();
    // Set replaces an existing entry, so a kind listed twice would leave two chest objects with
    // only the later one reachable through the dictionary.
    for (const ChestLook& look : kLooks) player->chestTypeAnimDetailDict.Set(look.type, AddChest(look, rect));
    Engine::ParticleSystem* explosion = AddParticle("FrontExplosionParticle", rect);
    player->frontExplosionParticle = explosion;
    player->boneFollowerGraphicFront = explosion->GetGameObject()->AddComponent<Engine::BoneAnchor>();
    return player;
}

// The button is returned inactive, because the popup decides when it shows: the open button after
// the entrance, the claim button once the rewards are out or nothing was opened.
Buttons::CustomButton* AddLabelledButton(std::string name, Engine::Transform* parent,
                                         Engine::Vector2 position, std::string term) {
    Buttons::CustomButton* button =
        PopupViews::AddButton(std::move(name), parent, position, kPopupButtonSize);
    // The text starts empty because the localized label on the same object supplies it from the
    // term.
    Engine::UI::TextLabel* label = Views::AddText("Label", button->GetTransform(), kPopupButtonSize, "");
    label->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(std::move(term));
    button->GetGameObject()->SetActive(false);
    return button;
}

}  // namespace

Engine::GameObject* OpeningChestPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(OpeningChestPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<OpeningChestPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(ScreenId::OpeningChestPopup);
    // The popup's Awake builds the pool from the container and prefab name and subscribes to the
    // player and buttons, so these fields must be filled before it runs.
    popup->chestAnimationPlayer = AddPlayer(parent);
    // Created after the player and before the buttons, so flying rewards pass in front of the
    // chest but behind the buttons.
    UiRect* container = Views::Stretch(Views::AddRect("RewardItemContainer", parent, {}));
    popup->rewardItemContainer = container;
    popup->rewardItemPrefab = kRewardItemTemplate;
    popup->chestFormationProvider = ::UI::Data::Formation::FormationProvider::Load();
    // Both buttons share one spot. Open hides the first before the second can appear.
    popup->openButton = AddLabelledButton("OpenButton", parent, {0.0f, -600.0f}, "Common/Open");
    popup->claimButton = AddLabelledButton("ClaimButton", parent, {0.0f, -600.0f}, "Common/Claim");
    return root;
}

// The root has no parent here; the popup hands its container to the pool that uses this template.
Engine::GameObject* OpeningChestPopupTemplate::BuildRewardItem() {
    UiRect* rect = Views::AddRect(kRewardItemTemplate, nullptr, {160.0f, 160.0f});
    auto* item = rect->GetGameObject()->AddComponent<Widgets::RewardItemWidget>();
    // Made before the icon so that it lies behind it.
    Engine::UI::Image* shadow = Views::AddImage("Shadow", rect, {160.0f, 160.0f});
    Engine::UI::Image* icon = Views::AddImage("Icon", rect, {160.0f, 160.0f});
    auto* images = icon->GetGameObject()->AddComponent<::UI::Common::ImageWithShadowWidget>();
    images->SetImages(icon, shadow);
    item->iconImages = images;
    Engine::UI::TextLabel* amount = Views::AddText("AmountText", rect, {160.0f, 60.0f}, "");
    // With centred anchors the root spans -80 to 80, so the amount sits at its lower edge. The
    // mark below, 60 wide and centred at 60, spans 30 to 90 and reaches 10 past the upper right
    // corner.
    amount->Rect()->SetAnchoredPosition({0.0f, -70.0f});
    item->amountText = amount;
    Engine::UI::Image* infinite = Views::AddImage("Infinite", rect, {60.0f, 60.0f});
    infinite->Rect()->SetAnchoredPosition({60.0f, 60.0f});
    infinite->GetGameObject()->SetActive(false);
    // The widget receives the object, not the image, so it can switch the whole mark on or off.
    item->infiniteGO = infinite->GetGameObject();
    return rect->GetGameObject();
}

// Must run before a frame or a pool asks for either name.
void OpeningChestPopupTemplate::Register() {
    Engine::Templates::Register(std::string(OpeningChestPopup::TemplateName), &Build);
    Engine::Templates::Register(kRewardItemTemplate, &BuildRewardItem);
}

}  // namespace UI::Popups::Chest
