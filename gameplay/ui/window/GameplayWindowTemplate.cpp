/*
 * Builds the gameplay window and the banner panel as object trees in code and registers both
 * builders under their template names. Register loads the layout once and each builder keeps its
 * own copy, so building a window reads no asset. Build adds the window component first, then
 * stores each part in its public fields as the part is made. The target types collected while
 * building the widgets go to the intro panel, which is therefore built after them.
 */
#include "gameplay/ui/window/GameplayWindowTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/finder/FinderWidget.h"
#include "gameplay/rockets/RocketWidget.h"
#include "gameplay/ui/intro/IntroPanel.h"
#include "gameplay/ui/panels/BannerPanel.h"
#include "gameplay/ui/panels/DifficultyVisualController.h"
#include "gameplay/ui/panels/TransitionPanel.h"
#include "gameplay/ui/widgets/HeartWidget.h"
#include "gameplay/ui/widgets/HintWidget.h"
#include "gameplay/ui/widgets/LevelTimerWidget.h"
#include "gameplay/ui/widgets/MistakeWidget.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "gameplay/ui/window/GameplayWindow.h"
#include "gameplay/ui/window/GameplayWindowLayout.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"
#include "ui/popups/RectResizeRelay.h"

namespace UI::Windows::Gameplay {

namespace {

namespace Views = ::GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::GameObject;
using Engine::UI::UiRect;
using GameSystem::RevovaZevuvi::ObjectType;

constexpr float kTargetsStripHeight = 160.0f;
constexpr Engine::Vector2 kSettingsButtonSize{150.0f, 150.0f};
// The retry sits left of the settings button.
constexpr Engine::Vector2 kRetryButtonOffset{-170.0f, 0.0f};
constexpr Engine::Vector2 kLevelTextSize{400.0f, 100.0f};
constexpr Engine::Color kBarColor{0.0f, 0.0f, 0.0f, 0.5f};

// On an axis whose two anchors differ, the size is added to the span between them, so 0 fills it:
// anchors {0, 0} to {1, 1} with size {0, 0} cover the parent. Where the anchors coincide, it is
// the plain size.
UiRect* AddRect(std::string name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 size) {
    UiRect* rect = Views::AddRect(std::move(name), parent, size);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    return rect;
}

// A bar along the top (y anchor 1) or the bottom (0) edge, drawn in the normal and the hard look.
UiRect* AddBar(std::string name, Engine::Transform* parent, float edge, float height) {
    // The edge serves as both anchor and pivot, so the bar grows inward: at edge 1 it hangs down
    // from the top, at edge 0 it stands up from the bottom.
    UiRect* bar = AddRect(std::move(name), parent, {0.0f, edge}, {1.0f, edge}, {0.5f, edge}, {0.0f, height});
    bar->GetGameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    for (const char* look : {"NormalBg", "HardBg"}) {
        // The zero size is only a starting value; Stretch then ties the image to the bar's whole
        // area, so it follows the bar's height.
        Engine::UI::Image* image = Views::AddImage(look, bar, {0.0f, 0.0f});
        image->SetColor(kBarColor);
        Views::Stretch(image->Rect());
    }
    return bar;
}

// The screens' fades, on a canvas group of the root.
template <class TController>
void AddFades(GameObject& root, TController& controller) {
    // The group goes on before the transitions, so it is already on the root when they are
    // attached. They share one duration and differ only in the last argument: false for opening,
    // true for closing.
    root.AddComponent<Engine::UI::CanvasGroup>();
    using Vantor::UIFramework::SimpleFadeTransition;
    controller.SetAnimIn(SimpleFadeTransition::AddTo(root, GameplayWindowTemplate::FadeDuration, false));
    controller.SetAnimOut(SimpleFadeTransition::AddTo(root, GameplayWindowTemplate::FadeDuration, true));
}

// Builds the widget the slot names under its area and places it; returns its target type for the
// strip's widgets, None for the others.
ObjectType BuildWidget(const WidgetSlot& slot, const GameplayWindowLayout& layout, UiRect& widgets,
                       UiRect& targets) {
    using Kind = WidgetSlot::Kind;
    // Dereferenced without a check because the loaded layout has already dropped names that Parse
    // does not know. A layout made any other way has to go through Validated first.
    const WidgetSlot::Parsed parsed = *WidgetSlot::Parse(slot.name);
    GameSystem::RevovaZevuvi::UI::WidgetBase* widget = nullptr;
    // There is a case for each Kind. A new Kind needs one too, since the pointer starts null and
    // is dereferenced right after the switch.
    switch (parsed.kind) {
        case Kind::Target:
            // Targets are the one kind placed under the strip, so they move with its slides; the
            // others sit in the widget area.
            widget =
                ::UI::Widgets::TargetWidget::Build(&targets, parsed.targetType, layout.foundColor.ToColor());
            break;
        case Kind::Heart:
            widget = ::UI::Widgets::HeartWidget::Build(&widgets);
            break;
        case Kind::Mistake:
            widget = ::UI::Widgets::MistakeWidget::Build(&widgets);
            break;
        case Kind::Hint:
            widget = ::UI::Widgets::HintWidget::Build(&widgets);
            break;
        case Kind::Timer:
            widget = ::UI::Widgets::LevelTimerWidget::Build(&widgets, layout.timerEffectGroupCount);
            break;
        case Kind::Rocket:
            widget = GameSystem::RevovaZevuvi::RocketSystem::RocketWidget::Build(&widgets);
            break;
        case Kind::Finder:
            widget = GameSystem::RevovaZevuvi::FinderSystem::FinderWidget::Build(&widgets);
            break;
    }
    if (auto* rect = dynamic_cast<UiRect*>(widget->GetTransform())) rect->SetAnchoredPosition(slot.position);
    return parsed.targetType;
}

std::vector<Engine::ParticleSystem*> AddSideParticles(Engine::Transform* parent, const char* kind) {
    std::vector<Engine::ParticleSystem*> particles;
    // With kind "Star" this makes "StarLeft" at x anchor 0 and "StarRight" at 1, both at half
    // height. They have zero size because only their position matters.
    for (const auto& [side, x] : {std::pair{"Left", 0.0f}, std::pair{"Right", 1.0f}}) {
        UiRect* rect =
            AddRect(std::string(kind) + side, parent, {x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});
        auto* particle = rect->GetGameObject()->AddComponent<Engine::ParticleSystem>();
        // The effects wait for the window's side rocket handler instead of playing whenever the
        // window is activated.
        particle->SetPlayOnEnable(false);
        particles.push_back(particle);
    }
    return particles;
}

}  // namespace

void GameplayWindowTemplate::Register() {
    const GameplayWindowLayout layout = GameplayWindowLayout::Load();
    // The layout is captured by value because the builders outlive this call and its local
    // variable.
    Engine::Templates::Register(std::string(Name), [layout] { return Build(layout); });
    Engine::Templates::Register(std::string(BannerPanelName), [layout] { return BuildBannerPanel(layout); });
}

GameObject* GameplayWindowTemplate::Build(const GameplayWindowLayout& layout) {
    // GameplayWindow's Awake reads targetsRect and gathers the child widgets, and neither exists
    // when the component is added. It must not run before the tree is complete, so the scope spans
    // the whole build.
    Engine::Lifecycle::BuildScope scope;
    UiRect* root =
        AddRect(std::string(Name), nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    GameObject* rootObject = root->GetGameObject();
    auto* window = rootObject->AddComponent<GameplayWindow>();
    window->Properties()->SetScreenId(::UI::ScreenId::GameplayWindow);
    window->Properties()->SetWindowQueuePriority(Vantor::UIFramework::WindowPriority::ForceForeground);
    window->Properties()->SetHideOnForegroundLost(true);
    AddFades(*rootObject, *window);
    // Must be on the root by the time the window wakes: Awake looks for it once and subscribes to
    // resizes only if it is there.
    rootObject->AddComponent<::UI::Popups::RectResizeRelay>();
    // Copied to the window because CheckBanner reads them long after the build, without access to
    // the layout.
    window->defaultHeight = layout.defaultHeight;
    window->portraitHeight = layout.portraitHeight;
    window->landscapeHeight = layout.landscapeHeight;

    // CheckBanner later reads both bars' heights back from these rects as the map's margins, so
    // the layout values reach the camera this way.
    window->topPanelRect = AddBar("TopPanel", root, 1.0f, layout.topPanelHeight);
    window->bottomPanelRect = AddBar("BottomPanel", root, 0.0f, layout.bottomPanelHeight);
    window->widgetsRect = AddRect("Widgets", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    // The same offset CheckBanner sets without a banner, so the area is already right before the
    // first check.
    window->widgetsRect->SetOffsetMin({0.0f, layout.defaultHeight});
    // The pivot is on the strip's lower edge and the anchors on the top of the screen, so at the
    // parked y of 20 the strip spans 20 to 180 units above the top edge, out of view.
    window->targetsRect =
        AddRect("Targets", root, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, kTargetsStripHeight});
    // Awake records this as the resting position that the strip slides back to.
    window->targetsRect->SetAnchoredPosition(layout.targetsPosition);
    // Keeps the order of the layout's widgets and skips those that are not targets: Zibbet, heart,
    // Cat gives the cards Zibbet, Cat.
    std::vector<ObjectType> cardTypes;
    for (const WidgetSlot& slot : layout.widgets) {
        const ObjectType target = BuildWidget(slot, layout, *window->widgetsRect, *window->targetsRect);
        if (target != ObjectType::None) cardTypes.push_back(target);
    }

    // Anchored to the top right corner by its centre, so the layout needs negative coordinates to
    // bring it on screen.
    UiRect* settings =
        AddRect("SettingsButton", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, kSettingsButtonSize);
    settings->SetAnchoredPosition(layout.settingsButtonPosition);
    auto* settingsImage = settings->GetGameObject()->AddComponent<Engine::UI::Image>();
    window->settingsButton = settings->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    window->settingsButton->SetCustomButtonType(::UI::Buttons::CustomButtonType::Settings);
    window->settingsButton->SetBackgroundGraphic(settingsImage);
    UiRect* retry =
        AddRect("RetryButton", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, kSettingsButtonSize);
    // Both buttons are 150 wide and their centres are 170 apart, which leaves a gap of 20. With
    // settings at x -100, the retry is centred at -270.
    retry->SetAnchoredPosition(layout.settingsButtonPosition + kRetryButtonOffset);
    auto* retryImage = retry->GetGameObject()->AddComponent<Engine::UI::Image>();
    window->retryButton = retry->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    window->retryButton->SetCustomButtonType(::UI::Buttons::CustomButtonType::InGameRetry);
    window->retryButton->SetBackgroundGraphic(retryImage);
    // Left empty here; On_UIOpen writes the level number each time the window opens.
    window->levelText = Views::AddText("LevelText", root, kLevelTextSize, "");
    auto* levelRect = static_cast<UiRect*>(window->levelText->GetTransform());
    // Both anchors move to the top centre. As they coincide, the label keeps its 400 by 100 size
    // and only its reference point changes.
    levelRect->SetAnchorMin({0.5f, 1.0f});
    levelRect->SetAnchorMax({0.5f, 1.0f});
    levelRect->SetAnchoredPosition(layout.levelTextPosition);

    // Covers the whole window, so the side anchors of its children fall on the left and right
    // screen edges.
    UiRect* side = AddRect("SideParticles", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    window->starSideParticles = AddSideParticles(side, "Star");
    window->pufSideParticles = AddSideParticles(side, "Puf");

    // Needs the finished strip and the complete card list, so it comes after the widget loop. The
    // list is moved in and is not to be used afterwards.
    window->introPanel =
        GameSystem::RevovaZevuvi::UI::IntroPanel::Build(root, window->targetsRect, root,
                                                        {.cardTypes = std::move(cardTypes),
                                                         .cellSize = layout.introCellSize,
                                                         .spacingData = layout.spacingData,
                                                         .widgetTransforms = layout.widgetTransforms,
                                                         .endIconPositionY = layout.endIconPositionY});
    window->transitionPanel = GameSystem::RevovaZevuvi::UI::TransitionPanel::Build(root);
    rootObject->AddComponent<GameSystem::RevovaZevuvi::UI::DifficultyVisualController>()->Register();
    return rootObject;
}

GameObject* GameplayWindowTemplate::BuildBannerPanel(const GameplayWindowLayout& layout) {
    Engine::Lifecycle::BuildScope scope;
    // Built with no parent and with the layout's heights, which the window later reads from the
    // live panel when it reports the map's lower margin.
    auto* panel = GameSystem::RevovaZevuvi::UI::BannerPanel::Build(nullptr, layout.bannerPortraitHeight,
                                                                   layout.bannerLandscapeHeight);
    panel->Properties()->SetScreenId(::UI::ScreenId::BannerPanel);
    AddFades(*panel->GetGameObject(), *panel);
    return panel->GetGameObject();
}

}  // namespace UI::Windows::Gameplay
