/*
 * Connects the game's signals to its screens. Awake creates the screen frame and the independent
 * UIs, registers the text dump sections and subscribes the handlers; Start then arranges the
 * scrolling menu. From there the handlers do the work: they open a window or panel on the frame at
 * once, or wrap the popup in a process for the menu queue through EnqueuePopupToMenuProcessQueue.
 * Without a frame the direct routes log and ignore the request, while queueing throws. The end of
 * loading also passes through here, where a version check decides whether the managers may start.
 */
#include "composition/ui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "composition/managers/AppManager.h"
#include "core/audio/AudioEnum.h"
#include "core/audio/AudioManager.h"
#include "core/data/IAPFailureReason.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/managers/RemoteConfig.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/sprites/SpriteDatabase.h"
#include "economy/currency/CurrencyHudDump.h"
#include "economy/signals/RewardScreenSignals.h"
#include "economy/signals/StoreSignals.h"
#include "engine/loop/Application.h"
#include "engine/math/Vector2.h"
#include "engine/numbers/NumberParse.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDump.h"
#include "features/progress/ProgressManager.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupProperties.h"
#include "screens/chest/OpeningChestPopupDump.h"
#include "screens/chest/OpeningChestPopupProperties.h"
#include "screens/menu/FeatureLockedInformationPanelProperties.h"
#include "screens/menu/HomeDump.h"
#include "screens/menu/MainMenuDump.h"
#include "screens/menu/MainMenuScrollLayer.h"
#include "screens/menu/NavigationPanel.h"
#include "screens/popups/GenericPopupDump.h"
#include "screens/popups/levelend/BannerOfferUIDump.h"
#include "screens/popups/levelend/LevelFailDump.h"
#include "screens/popups/levelend/LevelSuccessPopupDump.h"
#include "screens/popups/rating/PreratingPopupDump.h"
#include "screens/popups/shared/BuyBoosterPopupProps.h"
#include "screens/popups/offers/OfferPopupDump.h"
#include "screens/popups/settings/SettingsPopupDump.h"
#include "screens/popups/shared/SharedPopupDump.h"
#include "screens/popups/store/PurchaseCompletePopupProps.h"
#include "screens/popups/store/PurchaseStatusPopupDump.h"
#include "screens/signals/FeatureLockedSignals.h"
#include "screens/store/StorePopupProps.h"
#include "screens/store/StoreDump.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopupDump.h"
#include "ui/buttons/CustomButtonDump.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/forcedpopups/ForcedPopupManager.h"
#include "ui/forcedpopups/IPopupEnforcer.h"
#include "ui/framework/AdvancedImageDump.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameDump.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/properties/PanelPriority.h"
#include "ui/framework/properties/WindowProperties.h"
#include "ui/independentui/IIndependentUI.h"
#include "ui/independentui/IIndependentUIProperties.h"
#include "ui/menuqueue/MenuProcessData.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"
#include "ui/popups/RewardPopupProperties.h"
#include "ui/presentation/PresentationDump.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgetlibrary/EffectWidgetsDump.h"
#include "ui/widgetlibrary/ProgressWidgetDump.h"
#include "ui/widgetlibrary/WidgetLibraryDump.h"
#include "ui/widgets/WidgetDump.h"

namespace UI {

namespace {

using ::Common::AppLog;
using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppState;
using MenuProcessQueueSystem::MenuProcessPriority;
using Vantor::UIFramework::IWindowProperties;
using Vantor::UIFramework::UIFrame;
using Vantor::Utils::Signals;

// A version number: two to four parts of non-negative integers ("1.4", "1.4.2.7"); empty otherwise.
std::optional<std::vector<int32_t>> ParseVersion(const std::string& text) {
    // The result is meant for comparison, not display: missing parts are filled in at the end, so
    // the original text cannot be rebuilt from it.
    const std::vector<std::string> parts = Engine::Text::Split(text, ".");
    // Refuses "7" as well as "1.2.3.4.5".
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    std::vector<int32_t> numbers;
    for (const std::string& part : parts) {
        const auto number = Engine::Numbers::TryParseInt32(part);
        // The digit check is stricter than number parsing: a part such as "+4" or " 4" is refused
        // whatever the parser makes of it.
        if (!number || *number < 0 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        numbers.push_back(*number);
    }
    // A missing part counts below 0, so "1.4" is older than "1.4.0".
    numbers.resize(4, -1);
    // There are four entries here whatever the input length: "1.4" gives 1, 4, -1, -1 and "1.4.0"
    // gives 1, 4, 0, -1. Vectors of equal length can then be compared part by part from the left.
    return numbers;
}

// The queue priority of each popup that may be forced, and whether it keeps the properties it was
// forced with.
struct ForcedPopupRoute {
    ScreenId screenId;
    MenuProcessPriority priority;
    // When false, the popup is queued with null properties and whatever the sender attached is
    // dropped.
    bool keepsProperties;
};
// The complete set of popups that OnForcedPopup accepts; a popup without a row is logged and not
// shown. The priority is not always named after the screen: ProfileCreatePopup queues as
// ProfileFramePopup, and it is also the one row that drops its properties.
constexpr ForcedPopupRoute kForcedPopupRoutes[] = {
    {ScreenId::DailyRewardPopup, MenuProcessPriority::DailyRewardPopup, true},
    {ScreenId::ProfileCreatePopup, MenuProcessPriority::ProfileFramePopup, false},
    {ScreenId::WheelPopup, MenuProcessPriority::WheelPopup, true},
    {ScreenId::LimitedOfferPopup, MenuProcessPriority::LimitedOfferPopup, true},
    {ScreenId::ConnectionLostPopup, MenuProcessPriority::ConnectionLostPopup, true},
    {ScreenId::DailyTaskPopup, MenuProcessPriority::DailyTaskPopup, true},
    {ScreenId::WinStreakJoinablePopup, MenuProcessPriority::WinStreakEvent, true},
    {ScreenId::WinStreakSuccessPopup, MenuProcessPriority::WinStreakEventSuccess, true},
};

// The frame looks screens up by text, so the enumerator's name has to equal the name under which
// the screen is registered.
std::string Id(ScreenId id) { return Engine::ToString(id); }

// A store opened over another screen closes after a purchase.
template <class TCaller>
void OpenStorePopup(UIFrame& frame, TCaller caller, std::function<void()> purchaseAction) {
    // The caller is a ScreenId on one route and a custom screen name on the other; the template
    // hands either type on to StorePopupProps unchanged.
    frame.OpenWindow(Id(ScreenId::StorePopup),
                     std::make_shared<Popups::Store::StorePopupProps>(
                         true, std::move(caller), std::move(purchaseAction), ScreenId::StorePopup));
}

// With full or unlimited lives there is nothing to refill, so the press on the health display does
// nothing at all.
void OpenMoreLivesUnlessFull(UIFrame& frame) {
    using GameSystem::Managers::PlayerHealthManager;
    if (PlayerHealthManager::IsPlayerMaxHealth() || PlayerHealthManager::IsPlayerUnlimitedHealth()) return;
    frame.OpenWindow(Id(ScreenId::MoreLivesPopup));
}

// What a press of a button type opens; the types without a row are their buttons' own business.
struct ButtonRoute {
    Buttons::CustomButtonType type;
    // A plain function pointer, which keeps the table constexpr. The lambdas below may therefore
    // capture nothing and must get the frame as their argument.
    void (*open)(UIFrame& frame);
};
// The retry button opens the confirmation popup and does not restart the level by itself. The gold
// display opens the store with no purchase action, and the health display goes through a function
// because it has a condition to check first.
constexpr ButtonRoute kButtonRoutes[] = {
    {Buttons::CustomButtonType::Settings,
     [](UIFrame& frame) { frame.OpenWindow(Id(ScreenId::SettingsPopup)); }},
    {Buttons::CustomButtonType::Languages,
     [](UIFrame& frame) { frame.OpenWindow(Id(ScreenId::LanguagesPopup)); }},
    {Buttons::CustomButtonType::InGameRetry,
     [](UIFrame& frame) { frame.OpenWindow(Id(ScreenId::ConfirmationPopup)); }},
    {Buttons::CustomButtonType::CurrencyPanelGoldHud,
     [](UIFrame& frame) { OpenStorePopup(frame, ScreenId::CurrencyPanel, nullptr); }},
    {Buttons::CustomButtonType::CurrencyPanelHealthHud, &OpenMoreLivesUnlessFull},
};

}  // namespace

// The order matters: the frame comes first because the independent UIs are placed under its canvas
// and the dump registration needs it. The handlers are subscribed after that, so they find the
// screens in place when a signal arrives.
void UIManager::Awake() {
    ::Common::SpriteDatabase::Initialize();
    // Missing settings do not stop the start: uiFrame_ stays empty, the subscriptions are still
    // made, and the handlers report the missing frame when they are asked for a screen.
    if (defaultUISettings != nullptr)
        uiFrame_ = defaultUISettings->CreateUIInstance(true);
    else
        AppLog::Error("The screen settings are missing: no screen frame is created", "Awake");
    CreateIndependentUIs();
    RegisterDumpSections();

    // Further routes to the economy and feature screens join these lists at their places.
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &UIManager::OnAppStateChanged);
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayStateChanged>(), &UIManager::OnGameplayStateChanged);
    Subscribe(Signals::Get<::Common::ButtonClicked>(), &UIManager::OnButtonClicked);
    Subscribe(Signals::Get<::Common::LoadingFinished>(), &UIManager::OnLoadingFinished);
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(), &UIManager::OnAllManagersInitialized);
    Subscribe(Signals::Get<::Common::PlayerNoHealth>(), &UIManager::OnPlayerNoHealth);
    Subscribe(Signals::Get<::Common::StoreOutOfStock>(), &UIManager::OnStoreOutOfStock);
    Subscribe(Signals::Get<::Common::StoreNeedGold>(), &UIManager::OnStoreNeedGold);
    Subscribe(Signals::Get<GameSystem::Modules::InAppPurchasing::PurchaseIAPStarted>(),
              &UIManager::OnPurchaseIAPStarted);
    Subscribe(Signals::Get<UI::Common::RequestCloseStoreWaitingForPurchase>(),
              &UIManager::OnRequestCloseStoreWaitingForPurchase);
    Subscribe(Signals::Get<UI::Common::OpenPurchaseCompletedPopup>(),
              &UIManager::OnOpenPurchaseCompletedPopup);
    Subscribe(Signals::Get<UI::Common::OpenStorePopup>(), &UIManager::OnOpenStorePopup);
    Subscribe(Signals::Get<UI::Common::OpenBuyBoosterPopup>(), &UIManager::OnOpenBuyBoosterPopup);
    Subscribe(Signals::Get<UI::Common::OpenStorePopupWithCustomScreenName>(),
              &UIManager::OnOpenStorePopupWithCustomScreenName);
    Subscribe(Signals::Get<UI::Common::OpenPurchaseCancelledPopup>(),
              &UIManager::OnOpenPurchaseCancelledPopup);
    Subscribe(Signals::Get<::Common::NotificationPermissionRequestAccepted>(),
              &UIManager::OnNotificationPermissionRequestAccepted);
    Subscribe(Signals::Get<UI::Common::OpenForcedPopup>(), &UIManager::OnForcedPopup);
    Subscribe(Signals::Get<::Common::ChestToBeOpened>(), &UIManager::OnChestToBeOpened);
    Subscribe(Signals::Get<::Common::OpenChestInstant>(), &UIManager::OnOpenChestInstant);
    Subscribe(Signals::Get<::Common::RewardGiven>(), &UIManager::OnRewardGiven);
    Subscribe(Signals::Get<UI::Common::BlockUserInput>(), &UIManager::OnBlockUserInput);
    Subscribe(Signals::Get<UI::Common::ForceResetBlockUserInput>(), &UIManager::OnForceResetBlockUserInput);

    // Dispatch calls its listeners before it returns. A request sent from inside one of them
    // reaches the handlers subscribed above this line, but not those below, such as the
    // independent UI and ShowPopup routes. Moving a subscription across this line changes what
    // such a listener can ask for.
    Signals::Get<UI::Common::AllUIInstancesCreated>().Dispatch();

    Subscribe(Signals::Get<UI::Common::RequestIndependentUIShow>(), &UIManager::OnRequestIndependentUIShow);
    Subscribe(Signals::Get<UI::Common::RequestIndependentUIHide>(), &UIManager::OnRequestIndependentUIHide);
    Subscribe(Signals::Get<::Common::RewardClaimed>(), &UIManager::OnRewardClaimed);
    Subscribe(Signals::Get<UI::Common::ShowPopup>(), &UIManager::OnShowPopup);
    Subscribe(Signals::Get<::Common::BannerStateUpdated>(), &UIManager::OnBannerStateUpdated);
    Subscribe(Signals::Get<UI::Common::RequestLoadingPopup>(), &UIManager::OnRequestLoadingPopup);
    Subscribe(Signals::Get<::Common::RequestFeatureLockedInfo>(), &UIManager::OnRequestFeatureLockedInfo);
    Subscribe(Signals::Get<UI::Common::FeatureLockedAnimationFinished>(), &UIManager::OnFeatureLockedAnimationFinished);
}

// Fills independentUIs_, which the show and hide requests search by template name. The UIs are
// made once, here, and start out inactive.
void UIManager::CreateIndependentUIs() {
    UIFrame* frame = uiFrame_.Get();
    // Null when there is no frame or the frame has no canvas; the clones are then instantiated
    // without a parent.
    Engine::Transform* canvas = frame != nullptr && frame->MainCanvas() != nullptr ? frame->MainCanvas()->GetTransform() : nullptr;
    // A bad entry is logged and skipped, so that the rest of the creation (and the boot waiting for it)
    // goes on.
    for (const Engine::TemplateRef& uiTemplate : independentUITemplates) {
        const std::string& name = uiTemplate.Name();
        // The first template of a name wins. This is tested before instantiating, so a repeated
        // entry leaves no stray object behind.
        if (independentUIs_.contains(name)) {
            AppLog::Error(fmt::format("An independent UI named {} exists already; the repeated template is skipped", name),
                          "Awake");
            continue;
        }
        Engine::GameObject* clone = nullptr;
        // The try covers the instantiation alone, so an exception costs this one template and the
        // loop continues.
        try {
            clone = Engine::Templates::Instantiate(name, canvas);
        } catch (const std::exception& e) {
            AppLog::Error(fmt::format("The independent UI template {} cannot be made: {}", name, e.what()), "Awake");
            continue;
        }
        // Switched off at once, before the component is even looked for, so the UI does not appear
        // until it is asked to show.
        clone->SetActive(false);
        auto* ui = clone->GetComponent<IndependentUI::IIndependentUI>();
        if (ui == nullptr) {
            AppLog::Error(fmt::format("The independent UI template {} has no independent UI component; it is skipped", name),
                          "Awake");
            // Without the component nothing would ever refer to this clone again, and it would
            // stay under the canvas.
            Engine::DestroyImmediate(clone);
            continue;
        }
        // The map keeps a plain pointer; the object belongs to the scene and not to this map.
        independentUIs_.emplace(name, ui);
    }
}

// Searches this manager's own scene root by root and returns the first match, or null. It walks
// the hierarchy on each call, which suits its two users, the dump sections, but not code that runs
// often.
template <class T>
const T* UIManager::FindInScene() const {
    for (const Engine::GameObject* root : GetGameObject()->GetScene().GetRootGameObjects())
        if (const T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Sections and forms are tried with their order in mind: the specific popup forms are registered
// ahead of the general ones. A new popup form belongs in the upper group.
void UIManager::RegisterDumpSections() {
    // Before the frame's window form, which would describe the chest popup as any window.
    Popups::Chest::OpeningChestPopupDump::Register();
    Popups::GenericPopupDump::Register();
    Popups::LevelFail::BannerOfferUIDump::Register();
    Popups::Shared::SharedPopupDump::Register();
    Popups::Store::PurchaseStatusPopupDump::Register();
    Popups::Offers::OfferPopupDump::Register();
    Popups::Settings::SettingsPopupDump::Register();
    Popups::LevelFail::LevelFailDump::Register();
    Popups::LevelSuccess::LevelSuccessPopupDump::Register();
    Popups::Rating::PreratingPopupDump::Register();
    SDKBinding::Notification::NotificationPermissionRequestPopupDump::Register();
    Windows::MainMenu::HomeDump::Register();
    Windows::MainMenu::MainMenuDump::Register();
    Popups::Store::StoreDump::Register();
    Presentation::PresentationDump::Register();
    // Needs a live frame and is left out without one; the other forms are registered either way.
    if (UIFrame* frame = uiFrame_.Get()) Vantor::UIFramework::UIFrameDump::Register(*frame);
    Buttons::CustomButtonDump::Register();
    Widgets::WidgetLibraryDump::Register();
    Widgets::ProgressWidgetDump::Register();
    Widgets::WidgetDump::Register();
    Common::AdvancedImageDump::Register();
    Currency::CurrencyHudDump::Register();
    Kelmwick::UI::Widgets::EffectWidgetsDump::Register();
    // The sections stay registered independently of this object, so they hold a weak reference.
    // Once the manager is gone Get returns null and each section prints its placeholder text.
    const Engine::WeakRef<UIManager> self(this);
    // Lists the current input blockers in the order they were added. A blocker "Shop" followed by
    // one without an id prints as "blockers: Shop, (no id)"; repeated ids are printed repeatedly,
    // since each one has to be released.
    Engine::UI::UiDump::RegisterSection("Input", [self] {
        const UIManager* ui = self.Get();
        if (ui == nullptr || ui->menuProcessQueue_.empty()) return std::string("blockers: -\n");
        std::string ids;
        for (const auto& id : ui->menuProcessQueue_) ids += (ids.empty() ? "" : ", ") + id.value_or("(no id)");
        return "blockers: " + ids + "\n";
    });
    // Finds the queue manager at the time of the dump, so it need not exist when the section is
    // registered. The last line shows a dash until some process has been dequeued.
    Engine::UI::UiDump::RegisterSection("Menu queue", [self] {
        const UIManager* ui = self.Get();
        const auto* queue = ui != nullptr ? ui->FindInScene<MenuProcessQueueSystem::MenuProcessQueueManager>() : nullptr;
        if (queue == nullptr) return std::string("no menu process queue\n");
        const auto& last = queue->LastDequeuedData();
        return "state: " + Engine::ToString(queue->State()) + "\nwaiting: " + std::to_string(queue->PendingCount()) +
               "\nlast: " + (last != nullptr ? last->Id().value_or("(no id)") : std::string("-")) + "\n";
    });
    // Each enforcer is printed as its screen with its priority in brackets; a manager without
    // enforcers gives a dash, which differs from having no manager at all.
    Engine::UI::UiDump::RegisterSection("Forced popups", [self] {
        const UIManager* ui = self.Get();
        const auto* forced = ui != nullptr ? ui->FindInScene<ForcedPopupSystem::ForcedPopupManager>() : nullptr;
        if (forced == nullptr) return std::string("no forced-popup manager\n");
        std::string enforcers;
        for (const ForcedPopupSystem::IPopupEnforcer* enforcer : forced->PopupEnforcers())
            enforcers += (enforcers.empty() ? "" : ", ") + Id(enforcer->ScreenId()) + " (" +
                         Engine::ToString(enforcer->PopupPriority()) + ")";
        return "enforcers: " + (enforcers.empty() ? std::string("-") : enforcers) + "\n";
    });
}

// Sets up the menu pages after Awake has built the frame. If the frame or the settings are missing
// there is nothing to arrange; the missing frame has been logged by FrameFor.
void UIManager::Start() {
    UIFrame* frame = FrameFor("Start");
    if (frame == nullptr || defaultUISettings == nullptr) return;
    // A menu that does not scroll uses the home window instead, which OnAppStateChanged shows, so
    // the scroll layer is hidden and the rest of the setup is skipped.
    if (!defaultUISettings->MenuConfigurations().scrollable) {
        frame->HidePanelParaLayer(Vantor::UIFramework::PanelPriority::MainMenuScroll);
        return;
    }
    frame->ShowPanelParaLayer(Vantor::UIFramework::PanelPriority::MainMenuScroll);
    const auto& pages = defaultUISettings->MenuConfigurations().scrollableMenuConfigurations;
    // Done before the scroll layer is initialised, because that layer is given the number of pages
    // and a starting index, and both refer to the order set here.
    OrderMenuPages(*frame, pages);
    // A scrolling menu needs its navigation panel: the lookup throws when it is not registered.
    Vantor::UIFramework::IPanelController* navigationPanel = frame->GetPanel(Id(ScreenId::NavigationPanel));
    // A panel registered under this name but of another class is left as it is, without navigation
    // entries.
    if (auto* navigation = dynamic_cast<Windows::MainMenu::NavigationPanel*>(navigationPanel))
        navigation->Initialize(pages.GetNavigationMenuMetas(), pages.startingIndex);
    using Windows::MainMenu::MainMenuScrollLayer;
    // The layer gets the same starting index as the navigation panel, so the highlighted entry and
    // the visible page agree.
    if (auto* scrollLayer = frame->GetGameObject()->GetComponentInChildren<MainMenuScrollLayer>(true))
        scrollLayer->Initialize(static_cast<int>(pages.screenConfigurations.size()), pages.startingIndex);
    else
        AppLog::Error("The frame has no paged menu scroll layer; the menu pages do not scroll", "Start");
}

// Moves the page panels under the container of the MainMenuScroll priority and numbers them in the
// order of the configuration.
void UIManager::OrderMenuPages(UIFrame& frame,
                               const Vantor::UIFramework::ScrollableMenuConfigurations& pages) {
    // A page's index is its place under the scroll content, so the content holds them, and only them, in
    // page order, whatever container their templates chose.
    Vantor::UIFramework::PanelUILayer* panelLayer = frame.PanelLayer();
    // Without a panel layer, or below without a scroll container, the pages simply stay where
    // their templates put them.
    if (panelLayer == nullptr) return;
    const auto& containers = panelLayer->PriorityLayers().ParaLayerLookup();
    const auto content = containers.find(Vantor::UIFramework::PanelPriority::MainMenuScroll);
    if (content == containers.end() || content->second == nullptr) return;
    // Counts the pages actually placed, not the configured ones.
    int index = 0;
    for (const auto& page : pages.screenConfigurations) {
        const std::string& name = page.screenPrefab.Name();
        auto* controller =
            frame.IsScreenRegistered(name) ? dynamic_cast<Engine::Component*>(frame.GetPanel(name)) : nullptr;
        // Null for an unregistered name, which is tested first because the lookup throws for it,
        // and also for a controller that is not a component and so has no transform to move.
        if (controller == nullptr) {
            AppLog::Error(
                fmt::format("The menu page {} is not a registered panel; the pages after it move up", name),
                "Start");
            continue;
        }
        controller->GetTransform()->SetParent(content->second, false);
        // The index advances only for a placed page, so no gap appears: with pages A, B and C
        // where B is not registered, A gets 0 and C gets 1.
        controller->GetTransform()->SetSiblingIndex(index++);
    }
}

// The counterpart of the Initialize call at the start of Awake.
void UIManager::OnDestroy() { ::Common::SpriteDatabase::Dispose(); }

// Reports the update popup while it holds up the start. Once loadingFinishCalled_ is set the
// managers have been told to start, so the answer is empty from then on, whatever is open.
std::optional<ScreenId> UIManager::BlockingPopup() const {
    const UIFrame* frame = uiFrame_.Get();
    if (loadingFinishCalled_ || frame == nullptr || !frame->IsScreenOpened(Id(ScreenId::UpdateRequiredPopup)))
        return std::nullopt;
    return ScreenId::UpdateRequiredPopup;
}

// Null for an unknown name, including templates that CreateIndependentUIs skipped. Callers have to
// test the result.
IndependentUI::IIndependentUI* UIManager::GetIndependentUI(const std::string& name) const {
    const auto found = independentUIs_.find(name);
    return found != independentUIs_.end() ? found->second : nullptr;
}

// The common entry of the handlers: it returns the frame, or logs once under the given operation
// name and returns null. Callers then just leave, so a missing frame costs the request and not the
// program.
UIFrame* UIManager::FrameFor(const char* operation) const {
    UIFrame* frame = uiFrame_.Get();
    if (frame == nullptr) AppLog::Error("There is no screen frame; the request is ignored", operation);
    return frame;
}

// Wraps a popup in a process that the menu queue runs when its turn comes. The process ends when
// the popup has finished closing, not when it opens, which is what keeps queued popups from
// overlapping. Two nested steps do this: execute decides whether the window is free, and open
// shows it and arranges for the completion to be called.
void UIManager::EnqueuePopupToMenuProcessQueue(MenuProcessPriority menuProcessPriority, const std::string& screenId,
                                               std::shared_ptr<IWindowProperties> windowProperties) {
    UIFrame* frame = uiFrame_.Get();
    // Throws where the direct routes log and return, so a caller of this method needs a frame to
    // exist.
    if (frame == nullptr) throw std::logic_error("There is no screen frame to queue " + screenId + " in");
    // The result is dropped. The lookup is made here so that a screen the frame cannot find comes
    // to light at the request, and not later when the queue reaches it.
    frame->GetWindow(screenId);
    // Created empty and shared between the process data and the opening step. Nothing in this
    // method fills it, so the code that runs the process has to store its function there before
    // the popup closes; calling it empty would throw std::bad_function_call.
    auto completion = std::make_shared<std::function<void()>>();
    // Captures the frame reference and the values it needs but not this manager, and resolves the
    // frame again when it runs, since any amount of time may pass in the queue.
    auto open = [frameRef = uiFrame_, screenId, windowProperties, completion] {
        UIFrame* target = frameRef.Get();
        if (target == nullptr) throw std::logic_error("The screen frame is gone");
        Vantor::UIFramework::IWindowController* window = target->GetWindow(screenId);
        // Registered before the window is opened, so that a popup which closes during its own
        // opening still ends the process. It fires once, because the same window may be opened
        // again later for another reason.
        const Engine::ListenerToken closed =
            window->OutTransitionFinished().AddOnce([completion](Vantor::UIFramework::IUIScreenController*) { (*completion)(); });
        // Null properties select the overload without properties, as for the popups that
        // OnShowPopup queues.
        const bool opened = windowProperties != nullptr ? target->OpenWindow(screenId, windowProperties) : target->OpenWindow(screenId);
        // The listener has to go before the completion is called: left in place, it would run this
        // process's completion a second time when the same window next closes.
        if (!opened) {
            // A refused popup never closes: its process ends now.
            window->OutTransitionFinished().Remove(closed);
            (*completion)();
        }
    };
    // This is the step the queue calls. It either opens the popup straight away or puts the
    // opening off until the showing one has closed.
    auto execute = [frameRef = uiFrame_, screenId, open] {
        UIFrame* target = frameRef.Get();
        if (target == nullptr) throw std::logic_error("The screen frame is gone");
        // Opened again while it shows, the popup would take over the showing one's properties: it waits
        // until that one has closed. One whose close has just ended (inactive) is no longer showing.
        Vantor::UIFramework::IWindowController* window = target->GetWindow(screenId);
        // The window interface does not give access to the game object, so the cast is needed to
        // ask whether it is active.
        const auto* component = dynamic_cast<const Engine::Component*>(window);
        if (target->IsScreenOpened(screenId) && component != nullptr &&
            component->GetGameObject()->ActiveSelf()) {
            window->OutTransitionFinished().AddOnce(
                [open](Vantor::UIFramework::IUIScreenController*) { open(); });
            // The completion has not been called, so the process remains unfinished through both
            // closings: that of the popup already showing and that of its own.
            return;
        }
        open();
    };
    // The screen name doubles as the id of the process, which is what the "Menu queue" dump prints
    // as the last one.
    auto data = Systems::MenuProcessQueueSystem::MenuProcessData::Create(screenId, menuProcessPriority, std::move(execute),
                                                                          completion);
    // Handed over by signal, so this class does not depend on the queue manager's object or on
    // where it sits in the scene.
    Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(std::move(data));
}

// Rebuilds the visible set for the new state: everything is hidden first, then the screens of that
// state are shown. Showing before hiding would remove the new screens again.
void UIManager::OnAppStateChanged(AppState /*previous*/, AppState current) {
    UIFrame* frame = FrameFor("OnAppStateChanged");
    if (frame == nullptr) return;
    if (current == AppState::Gameplay) {
        HideAllVisibleButTheBanner(*frame);
        frame->ShowScreen(Id(ScreenId::GameplayWindow));
    } else if (current == AppState::Menu) {
        HideAllVisibleButTheBanner(*frame);
        // No null test is needed, because the frame was created from these settings in Awake and
        // the method has left already if there is no frame.
        const auto& menu = defaultUISettings->MenuConfigurations();
        // The scrolling menu shows all its pages together, as they lie side by side in the scroll
        // content; the plain menu has the home window alone.
        if (menu.scrollable) {
            // Page and navigation templates are named like their controller classes.
            for (const auto& page : menu.scrollableMenuConfigurations.screenConfigurations)
                frame->ShowScreen(page.screenPrefab.Name());
            frame->ShowPanel(menu.scrollableMenuConfigurations.navigationPanel.Name());
        } else {
            frame->ShowScreen(Id(ScreenId::HomeWindow));
        }
        frame->ShowPanel(Id(ScreenId::CurrencyPanel));
        // The manager pointer is set once all managers are initialised; before that, or if the
        // feature is not active, the panel is left out.
        if (progressManager_ != nullptr && progressManager_->IsActive()) frame->ShowPanel(Id(ScreenId::ProgressPanel));
    }
    // Outside the branches, so it is shown for the remaining states too, such as Loading. It comes
    // last because hiding everything would otherwise take it away.
    frame->ShowScreen(Id(ScreenId::CollectionProgressPanel));
}

// Opens the popup that belongs to the end of a level. The success and pre-fail steps also play a
// sound; FinishFail itself plays none.
void UIManager::OnGameplayStateChanged(GameplayState /*previous*/, GameplayState current) {
    UIFrame* frame = FrameFor("OnGameplayStateChanged");
    if (frame == nullptr) return;
    switch (current) {
        case GameplayState::FinishSuccess:
            frame->OpenWindow(Id(ScreenId::LevelSuccessPopup));
            Audio::AudioManager::PlaySound(Audio::AudioEnum::LevelSuccess);
            break;
        case GameplayState::PreFail:
            Audio::AudioManager::PlaySound(Audio::AudioEnum::LevelFail);
            frame->OpenWindow(Id(ScreenId::FinishFailPopup));
            break;
        case GameplayState::FinishFail: {
            // With the lives feature switched off the player can go on regardless of the count.
            // With it on, a player with no lives and no unlimited period gets the out-of-lives
            // popup instead of the redirect one.
            const bool canPlayOn = !GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive ||
                                   GameSystem::Managers::PlayerHealthManager::PlayerHasHealthOrUnlimited();
            frame->OpenWindow(Id(canPlayOn ? ScreenId::FinishFailRedirectPopup : ScreenId::FinishFailOutOfLivesPopup));
            break;
        }
        // The other states are not screen changes for this class and pass without a log entry.
        default:
            break;
    }
}

// Looks the type up before asking for the frame, so a button that has no route logs nothing even
// when the frame is missing.
void UIManager::OnButtonClicked(Buttons::CustomButtonType type) {
    const auto* route = std::find_if(std::begin(kButtonRoutes), std::end(kButtonRoutes),
                                     [type](const ButtonRoute& r) { return r.type == type; });
    if (route == std::end(kButtonRoutes)) return;
    if (UIFrame* frame = FrameFor("OnButtonClicked")) route->open(*frame);
}

// True when the running application is older than the remotely required version. In all doubtful
// cases the answer is false, so a bad or absent remote value does not lock players out.
bool UIManager::IsUpdateRequired() {
    const std::string& required = GameSystem::RemoteConfigNS::RemoteConfig::ForceUpdateBuildVersion;
    // An empty setting means that no version is demanded; it is not an error and is not logged.
    if (required.empty()) return false;
    const std::string& current = Engine::Application::Version();
    const auto requiredVersion = ParseVersion(required);
    const auto currentVersion = ParseVersion(current);
    // Either side may be unreadable, such as a version with a letter suffix, and both are named in
    // the message because the code does not say which one failed.
    if (!requiredVersion || !currentVersion) {
        // Cut: the required version is a remote text of any length.
        AppLog::Error(fmt::format("Version check skipped: cannot compare the application version '{:.64}' with the "
                                  "required version '{:.64}'",
                                  current, required),
                      "OnLoadingFinished");
        return false;
    }
    // Compares number by number from the left. Current "1.4.2" against required "1.10.0" is
    // decided at 4 < 10 and needs the update, where a comparison of the texts would say the
    // opposite. Equal versions need none.
    return *currentVersion < *requiredVersion;
}

// The gate between loading and the start of the managers. It refuses a second call, stops for a
// required update, and otherwise tells the application object to go on.
void UIManager::OnLoadingFinished() {
    // The managers start once per game scene: a second start would initialise every one of them again.
    if (loadingFinishCalled_) {
        AppLog::Error("Loading has finished already: the second LoadingFinished is refused", "OnLoadingFinished");
        return;
    }
    // Returns without setting loadingFinishCalled_, so the managers stay unstarted, BlockingPopup
    // reports the popup while it is open, and a later LoadingFinished repeats the version check.
    if (IsUpdateRequired()) {
        AppLog::Info(fmt::format("The application must be updated to {:.64}: {} opened",
                                 GameSystem::RemoteConfigNS::RemoteConfig::ForceUpdateBuildVersion.Get(),
                                 Id(ScreenId::UpdateRequiredPopup)),
                     "OnLoadingFinished");
        OpenScreen("OnLoadingFinished", ScreenId::UpdateRequiredPopup);
        return;
    }
    // This failure leaves the flag unset too, so a later signal is not refused as a repetition.
    if (appManager == nullptr) {
        AppLog::Error("The application object is missing: the managers cannot start", "OnLoadingFinished");
        return;
    }
    // Set before the call, so that a LoadingFinished raised while the managers are starting is
    // already refused.
    loadingFinishCalled_ = true;
    appManager->LoadingFinished();
}

// Kept for OnAppStateChanged, which decides with it whether the progress panel is shown. The
// result may be null when there is no such manager, and is tested there.
void UIManager::OnAllManagersInitialized() {
    progressManager_ = GameSystem::Managers::AppManager::TryGetManager<GameSystem::RevovaZevuvi::ProgressSystem::ProgressManager>();
}

// For handlers that open one window without properties. The caller's name is passed through so
// that a missing frame is logged under the handler and not under this helper.
void UIManager::OpenScreen(const char* caller, ScreenId id) {
    if (UIFrame* frame = FrameFor(caller)) frame->OpenWindow(Id(id));
}

void UIManager::OnPlayerNoHealth() {
    OpenScreen("OnPlayerNoHealth", ScreenId::MoreLivesPopup);
}

void UIManager::OnStoreOutOfStock() {
    OpenScreen("OnStoreOutOfStock", ScreenId::StoreOutOfStockPopup);
}

void UIManager::OnStoreNeedGold() {
    OpenScreen("OnStoreNeedGold", ScreenId::StoreNeedGoldPopup);
}

// The popup does not depend on the product. It stays until a close request arrives or
// OnOpenPurchaseCancelledPopup takes it down.
void UIManager::OnPurchaseIAPStarted(std::string /*productId*/) {
    OpenScreen("OnPurchaseIAPStarted", ScreenId::WaitingForPurchasePopup);
}

// Serves the signal and is also called directly by OnOpenPurchaseCancelledPopup.
void UIManager::OnRequestCloseStoreWaitingForPurchase() {
    if (UIFrame* frame = FrameFor("OnRequestCloseStoreWaitingForPurchase"))
        frame->CloseWindow(Id(ScreenId::WaitingForPurchasePopup), true);
}

// Opens the popup directly, except when one is already open in the menu. Opening it again would
// replace the showing popup's close action, so the new one goes through the queue and each action
// gets its own popup.
void UIManager::OnOpenPurchaseCompletedPopup(std::function<void()> closeAction) {
    UIFrame* frame = FrameFor("OnOpenPurchaseCompletedPopup");
    if (frame == nullptr) return;
    auto properties = std::make_shared<Popups::Store::PurchaseCompletePopupProps>(std::move(closeAction));
    const std::string id = Id(ScreenId::PurchaseCompletedPopup);
    // A missing application object counts as not being in gameplay, so the check for an open popup
    // still applies.
    const bool inGameplay = appManager != nullptr && appManager->CurrentAppState() == AppState::Gameplay;
    // In the menu a second one waits for the first.
    if (!inGameplay && frame->IsScreenOpened(id))
        EnqueuePopupToMenuProcessQueue(MenuProcessPriority::Popups, id, std::move(properties));
    else
        frame->OpenWindow(id, std::move(properties));
}

void UIManager::OnOpenStorePopup(ScreenId callerScreen, std::function<void()> purchaseAction) {
    if (UIFrame* frame = FrameFor("OnOpenStorePopup"))
        OpenStorePopup(*frame, callerScreen, std::move(purchaseAction));
}

void UIManager::OnOpenBuyBoosterPopup(std::function<void(int32_t)> closeAction) {
    if (UIFrame* frame = FrameFor("OnOpenBuyBoosterPopup"))
        frame->OpenWindow(Id(ScreenId::BuyBoosterPopup),
                          std::make_shared<Popups::Shared::BuyBoosterPopupProps>(std::move(closeAction)));
}

// Differs from OnOpenStorePopup in the type of the caller alone: a free text for places that have
// no ScreenId.
void UIManager::OnOpenStorePopupWithCustomScreenName(std::string customScreenName,
                                                     std::function<void()> purchaseAction) {
    if (UIFrame* frame = FrameFor("OnOpenStorePopupWithCustomScreenName"))
        OpenStorePopup(*frame, std::move(customScreenName), std::move(purchaseAction));
}

// Ends a purchase that did not go through normally: the waiting popup is closed first, then the
// reason picks what follows.
void UIManager::OnOpenPurchaseCancelledPopup(GameSystem::Modules::InAppPurchasing::IAPFailureReason reason) {
    using GameSystem::Modules::InAppPurchasing::IAPFailureReason;
    UIFrame* frame = FrameFor("OnOpenPurchaseCancelledPopup");
    if (frame == nullptr) return;
    // Before the switch, so it also happens for None, where nothing else is opened; otherwise the
    // player would be left behind the waiting popup.
    OnRequestCloseStoreWaitingForPurchase();
    switch (reason) {
        // The store already knows this transaction, so the player sees the completed popup and not
        // a failure.
        case IAPFailureReason::DuplicateTransaction:
            // Fresh properties without a follow-up: the last purchase's must not run again.
            frame->OpenWindow(Id(ScreenId::PurchaseCompletedPopup),
                              std::make_shared<Popups::Store::PurchaseCompletePopupProps>());
            break;
        case IAPFailureReason::LostConnection:
            frame->OpenWindow(Id(ScreenId::StoreConnectionLostPopup));
            break;
        case IAPFailureReason::PurchaseCancelled:
            frame->OpenWindow(Id(ScreenId::PurchaseCancelledPopup));
            break;
        case IAPFailureReason::None:
            break;
    }
}

// Queued, so it waits its turn among the menu popups instead of covering one that is open.
void UIManager::OnNotificationPermissionRequestAccepted() {
    EnqueuePopupToMenuProcessQueue(MenuProcessPriority::Popups, Id(ScreenId::NotificationPermissionRequestPopup), nullptr);
}

// Forced popups are not opened here; they enter the menu queue with the priority from
// kForcedPopupRoutes, so several forced at once appear one after another.
void UIManager::OnForcedPopup(ScreenId screenId, std::shared_ptr<Vantor::UIFramework::WindowProperties> properties) {
    const auto* route = std::find_if(std::begin(kForcedPopupRoutes), std::end(kForcedPopupRoutes),
                                     [screenId](const ForcedPopupRoute& r) { return r.screenId == screenId; });
    // A popup that is to be forced needs a row in the table; without one the request ends here and
    // the queue is not touched.
    if (route == std::end(kForcedPopupRoutes)) {
        AppLog::Error("Unhandled case at OnForcedPopup for : " + Id(screenId), "OnForcedPopup");
        return;
    }
    EnqueuePopupToMenuProcessQueue(route->priority, Id(screenId), route->keepsProperties ? std::move(properties) : nullptr);
}

// menuProcessQueue_ is the list of input blockers, not the queue of menu popups. It may hold the
// same id several times, and each release removes one: block A, block A, release A leaves the
// input blocked. Requests without an id match one another. Releasing an id that is not in the list
// changes nothing.
void UIManager::OnBlockUserInput(std::optional<std::string> id, bool block) {
    // Taken before the list changes, so that AfterBlockListChange can tell a real change of state
    // from one more or one less blocker.
    const bool wasBlocked = !menuProcessQueue_.empty();
    if (block) {
        menuProcessQueue_.push_back(std::move(id));
    } else if (const auto found = std::find(menuProcessQueue_.begin(), menuProcessQueue_.end(), id);
               found != menuProcessQueue_.end()) {
        // Erases the first match alone; the other holders of the same id keep their block.
        menuProcessQueue_.erase(found);
    }
    AfterBlockListChange(wasBlocked);
}

// Drops all blockers at once, whoever set them. A release that arrives afterwards finds nothing
// and is harmless.
void UIManager::OnForceResetBlockUserInput() {
    const bool wasBlocked = !menuProcessQueue_.empty();
    menuProcessQueue_.clear();
    AfterBlockListChange(wasBlocked);
}

// Acts on the change between blocked and free, not on each request: going from one blocker to two,
// or from two to one, does nothing here.
void UIManager::AfterBlockListChange(bool wasBlocked) {
    const bool blocked = !menuProcessQueue_.empty();
    if (blocked == wasBlocked) return;
    // The frame is updated before the signal goes out, so listeners find the new state in force.
    // The signal is sent even if there is no frame to block.
    if (UIFrame* frame = FrameFor("BlockUserInput")) frame->BlockUserInput(blocked);
    Signals::Get<UI::Common::BlockUserInputStatusChanged>().Dispatch(blocked);
}

// Independent UIs live outside the frame's windows and panels, so they are found by template name
// in independentUIs_ and need no frame at this point.
void UIManager::OnRequestIndependentUIShow(std::string name, std::shared_ptr<IndependentUI::IIndependentUIProperties> properties) {
    IndependentUI::IIndependentUI* ui = GetIndependentUI(name);
    if (ui == nullptr) {
        AppLog::Error("Invalid independent ui show request. UI name: " + name, "OnRequestIndependentUIShow");
        return;
    }
    ui->Show(std::move(properties));
}

// Hides the UI but keeps the object and its map entry, so the same name can be shown again.
void UIManager::OnRequestIndependentUIHide(std::string name) {
    IndependentUI::IIndependentUI* ui = GetIndependentUI(name);
    if (ui == nullptr) {
        AppLog::Error("Invalid independent ui hide request. UI name: " + name, "OnRequestIndependentUIHide");
        return;
    }
    ui->Hide();
}

// The reward and the position its image starts from travel in the popup's properties, because the
// popup may open long after the signal.
void UIManager::OnRewardClaimed(GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward reward,
                                Engine::Vector2 rewardImageStartPosition) {
    EnqueuePopupToMenuProcessQueue(
        MenuProcessPriority::RewardClaimPopup, Id(ScreenId::RewardClaimPopup),
        std::make_shared<GameSystem::RevovaZevuvi::UI::RewardClaimPopupProperties>(std::move(reward), rewardImageStartPosition));
}

// The chest waits for its turn in the menu queue; OnOpenChestInstant opens the same popup without
// waiting.
void UIManager::OnChestToBeOpened(GameSystem::ChestSystem::ChestType chestType) {
    EnqueuePopupToMenuProcessQueue(MenuProcessPriority::ChestPopup, Id(ScreenId::OpeningChestPopup),
                                   std::make_shared<Popups::Chest::OpeningChestPopupProperties>(chestType));
}

// Bypasses the queue, so it does not wait for popups that are already lined up, and a missing
// frame is logged here instead of thrown.
void UIManager::OnOpenChestInstant(GameSystem::ChestSystem::ChestType chestType) {
    if (UIFrame* frame = FrameFor("OnOpenChestInstant"))
        frame->OpenWindow(Id(ScreenId::OpeningChestPopup),
                          std::make_shared<Popups::Chest::OpeningChestPopupProperties>(chestType));
}

// Each call makes its own properties object, so rewards given in quick succession are shown one
// popup at a time and are not merged.
void UIManager::OnRewardGiven(std::string title,
                              std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> rewardMetas,
                              std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo) {
    EnqueuePopupToMenuProcessQueue(
        MenuProcessPriority::MenuRewards, Id(ScreenId::GenericRewardPopup),
        std::make_shared<Popups::RewardPopupProperties>(std::move(title), std::move(rewardMetas), std::move(diffInfo)));
}

// The flag chooses between waiting and opening at once. It also decides what a missing frame does:
// the queued route throws, the direct one logs.
void UIManager::OnShowPopup(ScreenId screenId, bool enqueue) {
    if (enqueue) {
        EnqueuePopupToMenuProcessQueue(MenuProcessPriority::Popups, Id(screenId), nullptr);
    } else if (UIFrame* frame = FrameFor("OnShowPopup")) {
        frame->OpenWindow(Id(screenId));
    }
}

// Used at each change of application state. The hiding takes the banner along with everything
// else, so it is shown again if it was last reported as visible.
void UIManager::HideAllVisibleButTheBanner(UIFrame& frame) const {
    frame.HideAllVisible(true);
    // The ad binding may have announced the banner of the new state before this manager heard of it.
    if (bannerShown_) frame.ShowPanel(Id(ScreenId::BannerPanel));
}

void UIManager::OnBannerStateUpdated(bool shown) {
    // Stored before the frame is looked up, so the state is remembered even if it cannot be shown
    // now, and the next change of application state goes by it.
    bannerShown_ = shown;
    UIFrame* frame = FrameFor("OnBannerStateUpdated");
    if (frame == nullptr) return;
    if (shown)
        frame->ShowPanel(Id(ScreenId::BannerPanel));
    else
        frame->HidePanel(Id(ScreenId::BannerPanel));
}

// One signal both opens and closes the popup. Requests are not counted, so a single false closes
// it however many times it was asked for.
void UIManager::OnRequestLoadingPopup(bool show) {
    UIFrame* frame = FrameFor("OnRequestLoadingPopup");
    if (frame == nullptr) return;
    if (show)
        frame->OpenWindow(Id(ScreenId::LoadingPopup));
    else
        frame->CloseWindow(Id(ScreenId::LoadingPopup), true);
}

void UIManager::OnRequestFeatureLockedInfo(std::string textToShow, Engine::Vector2 anchoredPosition) {
    UIFrame* frame = FrameFor("OnRequestFeatureLockedInfo");
    if (frame == nullptr) return;
    // Built before the branch, since both ways need the same text and position: as the payload of
    // the replay signal, or as the properties of a newly shown panel.
    auto properties =
        std::make_shared<Windows::MainMenu::FeatureLockedInformationPanelProperties>(std::move(textToShow), anchoredPosition);
    // An open tooltip replays with the new text.
    if (frame->IsPanelOpen(Id(ScreenId::FeatureLockedInformationPanel)))
        Signals::Get<UI::Common::RequestFeatureLockedAnimation>().Dispatch(std::move(properties));
    else
        frame->ShowPanel(Id(ScreenId::FeatureLockedInformationPanel), std::move(properties));
}

// Closes the panel when its animation has ended, so the next request finds it closed and shows it
// anew instead of replaying.
void UIManager::OnFeatureLockedAnimationFinished() {
    if (UIFrame* frame = FrameFor("OnFeatureLockedAnimationFinished"))
        frame->HidePanel(Id(ScreenId::FeatureLockedInformationPanel));
}

}  // namespace UI
