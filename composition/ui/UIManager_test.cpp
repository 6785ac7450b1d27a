/*
 * Drives the screen manager the way the game does, by dispatching signals and changing the
 * application state, and checks which screens open, in which order, with which properties and at
 * which queue priority. Small recording screens stand in for most real ones and append their ids
 * to a shared list as they open; the fixture also records queued processes and input-block
 * changes. A test builds the scene first, then dispatches, then drains the list so that the next
 * expectation starts empty. The purchase tests add stepped time for fades and real button clicks.
 * The boot tests run a whole game start to check the forced-update gate and the single start of
 * the managers.
 */
#include "composition/ui/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "composition/managers/AppManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioTable.h"
#include "core/data/DiffInfo.h"
#include "core/data/IAPFailureReason.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/managers/AppState.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/signals/RewardScreenSignals.h"
#include "economy/signals/StoreSignals.h"
#include "engine/audio/AudioMixer.h"
#include "engine/events/Subscription.h"
#include "engine/loop/Application.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupProperties.h"
#include "screens/chest/OpeningChestPopupProperties.h"
#include "screens/menu/FeatureLockedInformationPanelProperties.h"
#include "screens/popups/shared/BuyBoosterPopupProps.h"
#include "screens/popups/store/PurchaseCompletePopupProps.h"
#include "screens/popups/store/PurchaseStatusPopupTemplates.h"
#include "screens/signals/FeatureLockedSignals.h"
#include "screens/store/StorePopupProps.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/forcedpopups/ForcedPopupManager.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/APanelController.h"
#include "ui/framework/controllers/AWindowController.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/framework/properties/PanelProperties.h"
#include "ui/framework/properties/WindowProperties.h"
#include "ui/independentui/AIndependentUIPanel.h"
#include "ui/menuqueue/MenuProcessData.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"
#include "ui/popups/RewardPopupProperties.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI {
namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppManager;
using GameSystem::Managers::AppState;
using MenuProcessQueueSystem::MenuProcessPriority;
using MenuProcessQueueSystem::MenuProcessQueueManager;
using Vantor::UIFramework::UIFrame;
using Vantor::UIFramework::UISettings;
using Vantor::UIFramework::WindowProperties;
using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

// What the test screens report as they open.
std::vector<std::string>& Opened() {
    // One list serves every screen object, because the screens are made by template factories that
    // hold no reference to the test. It outlives a single test, so SetUp and TearDown both clear
    // it.
    static std::vector<std::string> opened;
    return opened;
}

// The sounds heard so far (the music is left out).
std::string SoundsSoFar() {
    // Joins the clips in the order the mixer recorded them, each with a leading plus sign, and
    // gives an empty string when no sound was played. One LevelFail clip gives "+LevelFail".
    std::string clips;
    for (const Engine::AudioMixerEntry& entry : Engine::AudioMixer::Entries())
        if (entry.source == "SoundController") clips += "+" + entry.clip;
    return clips;
}

// Adds the recording to a window or a panel base without changing anything else about it. The
// entry is the screen's id followed by the sounds already heard, so the text itself tells the
// order: "FinishFailPopup+LevelFail" means the sound came before the popup, and a bare
// "LevelSuccessPopup" means nothing had played yet.
template <class Base>
class Recording : public Base {
protected:
    // The base is a template parameter, so the inherited ScreenIdAsString has to be reached
    // through this.
    void On_UIOpen() override { Opened().push_back(this->ScreenIdAsString() + SoundsSoFar()); }
};
using TestWindow = Recording<Vantor::UIFramework::AWindowController<>>;
using TestPanel = Recording<Vantor::UIFramework::APanelController<>>;

// A popup that takes only its own properties, so that plain ones are refused.
class WheelProperties : public WindowProperties {
public:
    // The type name that tells these properties from plain ones. The wheel window takes this type,
    // and the queue test passes it a plain WindowProperties to provoke the wrong-type refusal.
    static constexpr std::string_view FullName = "UI.WheelProperties";
    std::string_view FullTypeName() const override { return FullName; }
};
using WheelWindow = Recording<Vantor::UIFramework::AWindowController<WheelProperties>>;

// The test keeps its own pointer to the object it dispatches and changes checkForAlreadyShown
// between two show requests, so the fields are public and the getter reads the current value each
// time.
class PieceProperties : public IndependentUI::IIndependentUIProperties {
public:
    bool CheckForAlreadyShown() const override { return checkForAlreadyShown; }
    Engine::Transform* Parent() const override { return parent; }
    void SetParent(Engine::Transform* value) override { parent = value; }
    bool checkForAlreadyShown = false;
    Engine::Transform* parent = nullptr;
};

// Counts how often the show and hide hooks really ran. A refused show request leaves the count as
// it was, which the active flag of the object alone could not reveal.
class TestPiece : public IndependentUI::AIndependentUIPanel<PieceProperties> {
public:
    int shown = 0;
    int hidden = 0;

protected:
    void OnShown() override { ++shown; }
    void OnHidden() override { ++hidden; }
};

// Registers a factory under the id's name, the same name the settings later list. The factory
// captures the id and the popup flag by value because it runs after this function has returned,
// when the frame makes its screens.
template <class Controller>
void RegisterScreen(ScreenId id, bool popup) {
    Engine::Templates::Register(Engine::ToString(id), [id, popup] {
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>(Engine::ToString(id));
        auto* controller = root->AddComponent<Controller>();
        // A compile-time branch: panels are not window controllers, so the call on their
        // properties is dropped for them and the popup argument has no effect.
        if constexpr (std::is_base_of_v<Vantor::UIFramework::IWindowController, Controller>)
            controller->Properties()->SetIsPopup(popup);
        return root;
    });
}

// Used twice by RegisterTestScreens, once to register the templates and once to list them in the
// settings, so an id added here becomes known to the frame without further work. RacePopup is left
// out of all the lists, and a later test relies on the frame not knowing it.
const std::vector<ScreenId> kPopups = {
    ScreenId::LevelSuccessPopup, ScreenId::FinishFailPopup, ScreenId::FinishFailRedirectPopup,
    ScreenId::FinishFailOutOfLivesPopup, ScreenId::MoreLivesPopup, ScreenId::UpdateRequiredPopup, ScreenId::LoadingPopup,
    ScreenId::DailyRewardPopup, ScreenId::ProfileCreatePopup, ScreenId::LimitedOfferPopup, ScreenId::ConnectionLostPopup,
    ScreenId::DailyTaskPopup, ScreenId::WinStreakJoinablePopup, ScreenId::WinStreakSuccessPopup,
    ScreenId::NotificationPermissionRequestPopup, ScreenId::SettingsPopup, ScreenId::LanguagesPopup,
    ScreenId::RewardClaimPopup,
    ScreenId::BuyBoosterPopup, ScreenId::OpeningChestPopup, ScreenId::GenericRewardPopup,
    ScreenId::ConfirmationPopup};
// The purchase status popups are the game's own.
const std::vector<ScreenId> kStatusPopups = {
    ScreenId::WaitingForPurchasePopup,  ScreenId::StoreNeedGoldPopup,     ScreenId::StoreOutOfStockPopup,
    ScreenId::StoreConnectionLostPopup, ScreenId::PurchaseCompletedPopup, ScreenId::PurchaseCancelledPopup};
// Panels get a different controller base and are checked with IsPanelOpen; they never become the
// current window.
const std::vector<ScreenId> kPanels = {ScreenId::CurrencyPanel, ScreenId::ProgressPanel, ScreenId::CollectionProgressPanel,
                                       ScreenId::BannerPanel, ScreenId::FeatureLockedInformationPanel};

// The frame template and small screens for every id the manager opens, and the settings listing them.
std::shared_ptr<const UISettings> RegisterTestScreens() {
    // The templates must be registered under the names that the returned settings list. The
    // settings object itself holds just names, so it can be filled in any order relative to the
    // registrations.
    Vantor::UIFramework::UIFrameTemplate::Register();
    Popups::Store::PurchaseStatusPopupTemplates::Register();
    UISettings::Values values;
    for (ScreenId id : kPopups) RegisterScreen<TestWindow>(id, true);
    // Only the names are added for these: their templates come from the
    // PurchaseStatusPopupTemplates call above, not from RegisterScreen.
    for (ScreenId id : kStatusPopups) values.screensToRegister.emplace_back(Engine::ToString(id));
    // The wheel is kept out of kPopups because it needs a controller with its own properties type.
    RegisterScreen<WheelWindow>(ScreenId::WheelPopup, true);
    RegisterScreen<TestWindow>(ScreenId::StorePopup, true);
    RegisterScreen<TestWindow>(ScreenId::GameplayWindow, false);
    RegisterScreen<TestWindow>(ScreenId::HomeWindow, false);
    for (ScreenId id : kPanels) RegisterScreen<TestPanel>(id, false);
    for (ScreenId id : kPopups) values.screensToRegister.emplace_back(Engine::ToString(id));
    values.screensToRegister.emplace_back("WheelPopup");
    values.screensToRegister.emplace_back("StorePopup");
    values.screensToRegister.emplace_back("GameplayWindow");
    for (ScreenId id : kPanels) values.screensToRegister.emplace_back(Engine::ToString(id));
    // The home window reaches the frame through the menu configuration and is therefore absent
    // from the list of screens to register.
    values.menuConfigurations.menuScreen = Engine::TemplateRef("HomeWindow");
    // A usable independent piece: a rect with the piece component on its root. The template name
    // is also the name by which show and hide requests find it.
    Engine::Templates::Register("StoreArea", [] {
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("StoreArea");
        root->AddComponent<TestPiece>();
        return root;
    });
    // An object that can be made but carries no piece component, for the test of templates that
    // are skipped.
    Engine::Templates::Register("PlainObject", [] { return Engine::GameObject::Create("PlainObject"); });
    return std::make_shared<const UISettings>(std::move(values));
}

// The manager with the application object, the queue and the forced popups, as the game scene holds
// them; the block status changes and queued processes are recorded.
class UIManagerTest : public Engine::Testing::EngineTest {
protected:
    // The subscriptions are made before Build, because the manager announces the created screens
    // during its own creation; a later subscription would miss that and leave the counter at 0.
    void SetUp() override {
        EngineTest::SetUp();
        Opened().clear();
        Engine::AudioMixer::SetRecording(true);
        subscriptions.push_back(Signals::Get<UI::Common::BlockUserInputStatusChanged>().Subscribe(
            [this](bool blocked) { statusChanges.push_back(blocked); }));
        // Records the process next to the real queue, which receives the same signal. Both share
        // the object, so a test can look at its priority and id or run its step itself.
        subscriptions.push_back(Signals::Get<UI::Common::EnqueueMenuProcess>().Subscribe(
            [this](std::shared_ptr<Systems::MenuProcessQueueSystem::MenuProcessData> data) { queued.push_back(std::move(data)); }));
        subscriptions.push_back(Signals::Get<UI::Common::AllUIInstancesCreated>().Subscribe([this] { ++created; }));
    }
    // The handlers capture this fixture, so the subscriptions end first; no signal sent while the
    // engine is torn down can then reach them.
    void TearDown() override {
        subscriptions.clear();
        Opened().clear();
        EngineTest::TearDown();
    }

    // Builds the part of the game scene that the tests need. The manager's fields are filled after
    // AddComponent but inside the build scope, and the creation has run by the time Build returns:
    // a test sees created at 1 without stepping a frame. Keep the assignments inside the scope,
    // since the screens are built from these settings.
    void Build(std::vector<Engine::TemplateRef> independent = {}) {
        const auto settings = RegisterTestScreens();
        Audio::AudioManager::Create(*Audio::AudioTable::Load());
        Engine::Lifecycle::BuildScope scope;
        app = Engine::GameObject::Create("AppManager")->AddComponent<AppManager>();
        manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->appManager = app;
        manager->defaultUISettings = settings;
        manager->independentUITemplates = std::move(independent);
        // The queue and the forced-popup manager follow the manager, in the order in which they
        // are meant to hear a state change.
        queue = Engine::GameObject::Create("MenuProcessQueueManager")->AddComponent<MenuProcessQueueManager>();
        Engine::GameObject::Create("ForcedPopupManager")->AddComponent<ForcedPopupSystem::ForcedPopupManager>();
    }
    // Usable after Build only; it dereferences both the manager and its frame.
    UIFrame& Frame() const { return *manager->Frame(); }
    // The properties object the window holds now.
    const void* ShownProperties(const std::string& id) const {
        // The two test window types share no properties type, so the wheel is tried first and the
        // rest are taken as TestWindow; the reference cast throws std::bad_cast for another kind
        // of window. The result is an untyped address, enough to compare identity with the object
        // a test passed in. Callers that read fields cast it back and assert its FullTypeName
        // before they do.
        const auto* window = Frame().GetWindow(id);
        if (const auto* wheel = dynamic_cast<const WheelWindow*>(window)) return wheel->Properties().get();
        return dynamic_cast<const TestWindow&>(*window).Properties().get();
    }
    // Hands out the names gathered since the last call and leaves the list empty, so an
    // expectation covers just the steps between two calls. Calling it and ignoring the result
    // discards what the preparation opened.
    std::vector<std::string> TakeOpened() { return std::exchange(Opened(), {}); }
    // Makes a request that carries an id. The request without an id is dispatched directly in the
    // one test that needs it.
    static void Block(const char* id, bool block) { Signals::Get<UI::Common::BlockUserInput>().Dispatch(std::string(id), block); }
    // Treats a frame without a blocker object as not blocked, so the tests can ask before anything
    // has blocked input.
    bool BlockerActive() const { return Frame().InputBlocker() != nullptr && Frame().InputBlocker()->ActiveSelf(); }

    // Raw pointers into the scene that Build fills; the game objects own the components, and the
    // pointers are null until then.
    AppManager* app = nullptr;
    UIManager* manager = nullptr;
    MenuProcessQueueManager* queue = nullptr;
    // One entry for each announced change, true for blocked and false for free. Requests that
    // leave the list empty or non-empty as it was add nothing.
    std::vector<bool> statusChanges;
    std::vector<std::shared_ptr<Systems::MenuProcessQueueSystem::MenuProcessData>> queued;
    int created = 0;
    std::vector<Engine::Subscription> subscriptions;
};

// Follows the application through loading, menu, level and menu again, and compares the exact
// order of opening. The window comes first in both the menu and the level, then the panels.
TEST_F(UIManagerTest, TheMenuAndTheLevelScreensFollowTheApplicationState) {
    Build();
    EXPECT_EQ(created, 1);
    StepFrame();
    // The menu does not scroll: its container is off from the first frame.
    const auto& containers = Frame().PanelLayer()->PriorityLayers().ParaLayerLookup();
    // The container still exists in the lookup; only its object is inactive, so at() finds it.
    EXPECT_FALSE(containers.at(Vantor::UIFramework::PanelPriority::MainMenuScroll)->GetGameObject()->ActiveSelf());
    app->ChangeCurrentAppState(AppState::Loading);
    // Nothing has drained the list since SetUp, so this covers the creation, the first frame and
    // the change to Loading together: one panel in all.
    EXPECT_EQ(TakeOpened(), Strings{"CollectionProgressPanel"});

    // The progress feature is not active: its panel stays hidden.
    app->ChangeCurrentAppState(AppState::Menu);
    EXPECT_EQ(TakeOpened(), (Strings{"HomeWindow", "CurrencyPanel", "CollectionProgressPanel"}));
    EXPECT_EQ(Frame().GetCurrentWindowId(), "HomeWindow");
    EXPECT_TRUE(Frame().IsPanelOpen("CurrencyPanel"));
    EXPECT_FALSE(Frame().IsPanelOpen("ProgressPanel"));

    // Entering the level replaces the menu: the currency panel closes, while the collection panel
    // is opened again and appears a second time in the record.
    app->ChangeCurrentAppState(AppState::Gameplay);
    EXPECT_EQ(TakeOpened(), (Strings{"GameplayWindow", "CollectionProgressPanel"}));
    EXPECT_EQ(Frame().GetCurrentWindowId(), "GameplayWindow");
    EXPECT_FALSE(Frame().IsPanelOpen("CurrencyPanel"));
    EXPECT_TRUE(Frame().IsPanelOpen("CollectionProgressPanel"));

    // A repeated Menu rebuilds the menu screens.
    app->ChangeCurrentAppState(AppState::Menu);
    app->ChangeCurrentAppState(AppState::Menu);
    EXPECT_EQ(TakeOpened(), (Strings{"HomeWindow", "CurrencyPanel", "CollectionProgressPanel", "HomeWindow", "CurrencyPanel",
                                     "CollectionProgressPanel"}));
}

// Sends each end state straight through the signal, with no level running, and compares both the
// opened ids and the sounds. For success the popup's entry has no sound suffix although
// "+LevelSuccess" has been heard afterwards, so the popup came first. For the pre-fail state the
// suffix is there, so the sound came first.
TEST_F(UIManagerTest, LevelEndsOpenTheirPopupsWithTheirSoundsAndNoLivesOpenTheLivesPopup) {
    struct Case {
        const char* name;
        GameplayState state;
        bool livesActive;
        int64_t lives;
        Strings opened;  // with the sounds played before each opened
        const char* sounds;
    };
    const std::vector<Case> cases = {
        {"success: the popup, then its sound", GameplayState::FinishSuccess, true, 5, {"LevelSuccessPopup"}, "+LevelSuccess"},
        {"pre-fail: the sound, then the popup", GameplayState::PreFail, true, 5, {"FinishFailPopup+LevelFail"}, "+LevelFail"},
        {"fail with lives off", GameplayState::FinishFail, false, 0, {"FinishFailRedirectPopup"}, ""},
        {"fail with a life left", GameplayState::FinishFail, true, 1, {"FinishFailRedirectPopup"}, ""},
        {"fail without lives", GameplayState::FinishFail, true, 0, {"FinishFailOutOfLivesPopup"}, ""},
        {"other states open nothing", GameplayState::UserControl, true, 0, {}, ""},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the switch and the saved lives are global, so each case sets them anew instead of
        // inheriting them from the case before.
        GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = c.livesActive;
        GameSystem::SaveSystem::GlobalSaveData::Health = GameSystem::Items::PlayerHealth(c.lives);
        // The mixer keeps its entries between cases; without the clear, the sound of the success
        // case would show up in the text expected for the pre-fail case.
        Engine::AudioMixer::Clear();
        TakeOpened();
        Signals::Get<GameSystem::Gameplay::GameplayStateChanged>().Dispatch(GameplayState::UserControl, c.state);
        EXPECT_EQ(TakeOpened(), c.opened);
        EXPECT_EQ(SoundsSoFar(), c.sounds);
        // Leaves no window behind, so that the popup of the next case opens on an empty frame.
        Frame().CloseAllWindows(false);
    }
    Signals::Get<::Common::PlayerNoHealth>().Dispatch();
    EXPECT_EQ(TakeOpened(), Strings{"MoreLivesPopup"});
}

// Checks the route from a button type to its screen. For the lives counter the route depends on
// the saved lives: 4 opens the lives popup and the full 5 does not. A type without a route, here
// PlayButton, opens nothing.
TEST_F(UIManagerTest, ButtonPressesOpenTheirScreensAndTheLivesCounterOnlyWhileALifeIsMissing) {
    using Buttons::CustomButtonType;
    struct Case {
        const char* name;
        CustomButtonType type;
        int64_t lives;
        bool unlimited;
        Strings opened;
    };
    const std::vector<Case> cases = {
        {"the in-level retry", CustomButtonType::InGameRetry, 5, false, {"ConfirmationPopup"}},
        {"a settings button", CustomButtonType::Settings, 5, false, {"SettingsPopup"}},
        {"the settings' languages button", CustomButtonType::Languages, 5, false, {"LanguagesPopup"}},
        {"the lives counter with a life missing", CustomButtonType::CurrencyPanelHealthHud, 4, false,
         {"MoreLivesPopup"}},
        {"the lives counter at full lives", CustomButtonType::CurrencyPanelHealthHud, 5, false, {}},
        {"the lives counter with unlimited lives", CustomButtonType::CurrencyPanelHealthHud, 0, true, {}},
        {"a type without a route", CustomButtonType::PlayButton, 0, false, {}},
    };
    Build();
    GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSystem::SaveSystem::GlobalSaveData::Health = GameSystem::Items::PlayerHealth(c.lives);
        // The unlimited time is added to a health of 0 lives, so this case shows that it outranks
        // the missing lives: the counter opens nothing although no life is left.
        if (c.unlimited) {
            ASSERT_TRUE(GameSystem::SaveSystem::GlobalSaveData::Health.Ref().AddInfiniteMinutes(30, nullptr));
        }
        TakeOpened();
        Signals::Get<::Common::ButtonClicked>().Dispatch(c.type);
        EXPECT_EQ(TakeOpened(), c.opened);
        Frame().CloseAllWindows(false);
    }
}

// The list keeps repeated ids, so a release takes away one request and not all that share the id.
// Traced here: "a" and "a" give two entries and a single true, the first release leaves one entry
// and the blocker on, the second empties the list and sends the single false.
TEST_F(UIManagerTest, TheBlockerFollowsTheEdgesOfTheBlockList) {
    Build();
    Block("a", true);
    Block("a", true);
    EXPECT_EQ(statusChanges, std::vector<bool>{true});
    EXPECT_TRUE(BlockerActive());
    Block("a", false);
    EXPECT_TRUE(BlockerActive()) << "the second request with the same id still holds";
    Block("b", false);
    EXPECT_EQ(manager->BlockerIds().size(), 1u) << "an id never added changes nothing";
    Block("a", false);
    EXPECT_FALSE(BlockerActive());
    EXPECT_EQ(statusChanges, (std::vector<bool>{true, false}));

    Signals::Get<UI::Common::ForceResetBlockUserInput>().Dispatch();
    EXPECT_EQ(statusChanges.size(), 2u) << "a reset of the empty list says nothing";
    // One request with an id and one without. The reset drops both in one go and announces a
    // single false, however many requests were waiting.
    Block("a", true);
    Signals::Get<UI::Common::BlockUserInput>().Dispatch(std::nullopt, true);
    Signals::Get<UI::Common::ForceResetBlockUserInput>().Dispatch();
    EXPECT_TRUE(manager->BlockerIds().empty());
    EXPECT_FALSE(BlockerActive());
    EXPECT_EQ(statusChanges, (std::vector<bool>{true, false, true, false}));
}

// Sends each mapped popup through the forced-popup signal and checks its priority and id on the
// queued process, then runs the process by hand to see the window it opens. An id outside the
// mapping leaves an error line and no process.
TEST_F(UIManagerTest, ForcedPopupsQueueAtTheirPrioritiesAndUnmappedOnesAreRefused) {
    struct Case {
        ScreenId id;
        MenuProcessPriority priority;
        bool keepsProperties;
    };
    const std::vector<Case> cases = {
        {ScreenId::DailyRewardPopup, MenuProcessPriority::DailyRewardPopup, true},
        {ScreenId::ProfileCreatePopup, MenuProcessPriority::ProfileFramePopup, false},
        {ScreenId::WheelPopup, MenuProcessPriority::WheelPopup, true},
        {ScreenId::LimitedOfferPopup, MenuProcessPriority::LimitedOfferPopup, true},
        {ScreenId::ConnectionLostPopup, MenuProcessPriority::ConnectionLostPopup, true},
        {ScreenId::DailyTaskPopup, MenuProcessPriority::DailyTaskPopup, true},
        {ScreenId::WinStreakJoinablePopup, MenuProcessPriority::WinStreakEvent, true},
        {ScreenId::WinStreakSuccessPopup, MenuProcessPriority::WinStreakEventSuccess, true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.id));
        queued.clear();
        // The wheel needs its own properties type, or the frame would refuse to open it and the
        // process would show no window.
        const std::shared_ptr<WindowProperties> given =
            c.id == ScreenId::WheelPopup ? std::make_shared<WheelProperties>() : std::make_shared<WindowProperties>();
        Signals::Get<UI::Common::OpenForcedPopup>().Dispatch(c.id, given);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0]->GetMenuProcessPriority(), c.priority);
        EXPECT_EQ(queued[0]->Id(), Engine::ToString(c.id));
        // Run its step here (the application is still loading, so the queue only holds it).
        queued[0]->Execute();
        EXPECT_EQ(Frame().GetCurrentWindowId(), Engine::ToString(c.id));
        // Compares addresses, not contents: true means that the window holds the very object the
        // signal carried.
        EXPECT_EQ(ShownProperties(Engine::ToString(c.id)) == given.get(), c.keepsProperties);
        Frame().CloseAllWindows(false);
    }
    queued.clear();
    // SettingsPopup is a screen the frame knows, so the refusal comes from the missing mapping and
    // not from an unknown id.
    Signals::Get<UI::Common::OpenForcedPopup>().Dispatch(ScreenId::SettingsPopup, nullptr);
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(log.Contains("Unhandled case at OnForcedPopup for : SettingsPopup"));
}

// Follows one queued popup from opening to closing. Entering the menu lets the queue run, so the
// popup opens inside the dispatch, and its own id serves as the input-block request. Closing it
// completes the process and releases the block without a frame step, because the test windows have
// no transitions.
TEST_F(UIManagerTest, AQueuedPopupBlocksInputUntilItHasClosedAndARefusedOneEndsAtOnce) {
    Build();
    app->ChangeCurrentAppState(AppState::Menu);
    Signals::Get<UI::Common::ShowPopup>().Dispatch(ScreenId::DailyRewardPopup, true);
    EXPECT_EQ(Frame().GetCurrentWindowId(), "DailyRewardPopup");
    EXPECT_EQ(manager->BlockerIds(), (std::vector<std::optional<std::string>>{"DailyRewardPopup"}));
    EXPECT_TRUE(BlockerActive());
    std::string dump = Engine::UI::UiDump::Dump();
    // The sections are compared as exact text, line breaks included, so a change to the dump's
    // layout has to be matched here.
    EXPECT_NE(dump.find("== Input ==\nblockers: DailyRewardPopup\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("== Menu queue ==\nstate: Running\nwaiting: 0\nlast: DailyRewardPopup\n"), std::string::npos);
    EXPECT_NE(dump.find("== Forced popups ==\nenforcers: -\n"), std::string::npos);

    Frame().CloseWindow("DailyRewardPopup", true);
    EXPECT_TRUE(manager->BlockerIds().empty());
    EXPECT_FALSE(BlockerActive());
    EXPECT_EQ(queue->State(), MenuProcessQueueSystem::MenuProcessQueueState::Finished);
    dump = Engine::UI::UiDump::Dump();
    EXPECT_NE(dump.find("blockers: -\n"), std::string::npos);
    EXPECT_NE(dump.find("state: Finished\n"), std::string::npos);

    // Properties the wheel refuses: its process completes at once, nothing stays blocked.
    Signals::Get<UI::Common::OpenForcedPopup>().Dispatch(ScreenId::WheelPopup, std::make_shared<WindowProperties>());
    EXPECT_TRUE(log.Contains("Properties passed have wrong type!"));
    EXPECT_TRUE(manager->BlockerIds().empty());
    EXPECT_EQ(queue->State(), MenuProcessQueueSystem::MenuProcessQueueState::Finished);

    // Not queued: an id the frame does not know.
    queued.clear();
    Signals::Get<UI::Common::ShowPopup>().Dispatch(ScreenId::RacePopup, true);
    EXPECT_TRUE(queued.empty());
    // With the second argument false the request skips the queue, and the window is open when the
    // dispatch returns.
    Signals::Get<UI::Common::ShowPopup>().Dispatch(ScreenId::SettingsPopup, false);
    EXPECT_EQ(Frame().GetCurrentWindowId(), "SettingsPopup");
}

// A window without transitions has closed by the time its completion starts the next process.
TEST_F(UIManagerTest, APopupQueuedTwiceOpensAgainOnceTheFirstHasClosed) {
    Build();
    StepFrame();
    app->ChangeCurrentAppState(AppState::Menu);
    // The first request opens at once and the second waits. The close then completes the first
    // process, which starts the second inside the same CloseWindow call, so the popup is recorded
    // again although no frame was stepped.
    Signals::Get<UI::Common::ShowPopup>().Dispatch(ScreenId::DailyRewardPopup, true);
    Signals::Get<UI::Common::ShowPopup>().Dispatch(ScreenId::DailyRewardPopup, true);
    TakeOpened();
    Frame().CloseWindow("DailyRewardPopup", true);
    EXPECT_EQ(TakeOpened(), Strings{"DailyRewardPopup"});
    EXPECT_EQ(queue->State(), MenuProcessQueueSystem::MenuProcessQueueState::Running);
    Frame().CloseWindow("DailyRewardPopup", true);
    EXPECT_EQ(queue->State(), MenuProcessQueueSystem::MenuProcessQueueState::Finished);
    EXPECT_TRUE(manager->BlockerIds().empty());
}

// Contrasts two routes: the claimed reward goes through the queue, while the booster request opens
// its popup directly. The application is not in the menu here, so the queue merely holds the
// reward process and the test runs it.
TEST_F(UIManagerTest, AClaimedRewardQueuesItsPopupAtItsPriorityAndTheBuyBoosterRequestOpensItsPopupAtOnce) {
    using GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward;
    using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;
    Build();
    Signals::Get<::Common::RewardClaimed>().Dispatch(RevovaZevuviReward(RevovaZevuviRewardType::Rocket, 3, nullptr),
                                                     Engine::Vector2{4.0f, -2.0f});
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->GetMenuProcessPriority(), MenuProcessPriority::RewardClaimPopup);
    EXPECT_EQ(queued[0]->Id(), "RewardClaimPopup");
    queued[0]->Execute();
    EXPECT_EQ(Frame().GetCurrentWindowId(), "RewardClaimPopup");
    // The address comes back untyped, so the type name is asserted before any field is read.
    const auto* claim = static_cast<const GameSystem::RevovaZevuvi::UI::RewardClaimPopupProperties*>(
        ShownProperties("RewardClaimPopup"));
    ASSERT_EQ(claim->FullTypeName(), GameSystem::RevovaZevuvi::UI::RewardClaimPopupProperties::FullName);
    EXPECT_EQ(claim->Reward.Type, RevovaZevuviRewardType::Rocket);
    EXPECT_EQ(claim->Reward.Amount, 3);
    EXPECT_EQ(claim->RewardImageStartPosition, (Engine::Vector2{4.0f, -2.0f}));
    Frame().CloseAllWindows(false);

    queued.clear();
    std::vector<int32_t> granted;
    Signals::Get<UI::Common::OpenBuyBoosterPopup>().Dispatch([&granted](int32_t hints) { granted.push_back(hints); });
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Frame().GetCurrentWindowId(), "BuyBoosterPopup");
    const auto* buy =
        static_cast<const Popups::Shared::BuyBoosterPopupProps*>(ShownProperties("BuyBoosterPopup"));
    ASSERT_EQ(buy->FullTypeName(), Popups::Shared::BuyBoosterPopupProps::FullName);
    // Plays the popup's part by calling its close action with 3; the value arriving in the list
    // shows that the caller's callback travelled through the properties.
    buy->closeAction(3);
    EXPECT_EQ(granted, std::vector<int32_t>{3});
}

// Both signals lead to the same popup, one through the queue and one directly. The chest types
// differ on purpose: after the first opening showed Level, reading Star proves that the second
// opening brought its own properties.
TEST_F(UIManagerTest, AChestToOpenQueuesTheChestPopupAndAnInstantOneOpensItAtOnce) {
    using GameSystem::ChestSystem::ChestType;
    using UI::Popups::Chest::OpeningChestPopupProperties;
    Build();
    Signals::Get<::Common::ChestToBeOpened>().Dispatch(ChestType::Level);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->GetMenuProcessPriority(), MenuProcessPriority::ChestPopup);
    EXPECT_EQ(queued[0]->Id(), "OpeningChestPopup");
    queued[0]->Execute();
    EXPECT_EQ(Frame().GetCurrentWindowId(), "OpeningChestPopup");
    const auto* queuedChest = static_cast<const OpeningChestPopupProperties*>(ShownProperties("OpeningChestPopup"));
    ASSERT_EQ(queuedChest->FullTypeName(), OpeningChestPopupProperties::FullName);
    EXPECT_EQ(queuedChest->ChestType, ChestType::Level);
    Frame().CloseAllWindows(false);

    queued.clear();
    Signals::Get<::Common::OpenChestInstant>().Dispatch(ChestType::Star);
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Frame().GetCurrentWindowId(), "OpeningChestPopup");
    EXPECT_EQ(static_cast<const OpeningChestPopupProperties*>(ShownProperties("OpeningChestPopup"))->ChestType,
              ChestType::Star);
}

// Beyond the priority, this checks that title, reward records and reason reach the popup
// unchanged.
TEST_F(UIManagerTest, GivenRewardsQueueTheRewardPopupAtMenuRewardsWithTheirTitleRecordsAndReason) {
    using UI::Popups::RewardPopupProperties;
    Build();
    const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> metas = {
        std::make_shared<GameSystem::Data::RewardSignalMeta>(
            std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(
                GameSystem::Enum::ConsumableItemType::Gold, 50))};
    const auto diffInfo = std::make_shared<GameSystem::Data::DiffInfo>(
        GameSystem::Enum::DiffReason::wheel, GameSystem::Enum::DiffReasonAction::wheel_claimed);
    Signals::Get<::Common::RewardGiven>().Dispatch("Wheel", metas, diffInfo);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->GetMenuProcessPriority(), MenuProcessPriority::MenuRewards);
    EXPECT_EQ(queued[0]->Id(), "GenericRewardPopup");
    queued[0]->Execute();
    EXPECT_EQ(Frame().GetCurrentWindowId(), "GenericRewardPopup");
    const auto* shown = static_cast<const RewardPopupProperties*>(ShownProperties("GenericRewardPopup"));
    ASSERT_EQ(shown->FullTypeName(), RewardPopupProperties::FullName);
    EXPECT_EQ(shown->Title, "Wheel");
    // The elements are shared pointers, so equality means the same record objects and not merely
    // equal amounts. The reason below is compared in the same way.
    EXPECT_EQ(shown->RewardMetas, metas);
    EXPECT_EQ(shown->DiffInfo, diffInfo);
}

// Three pairs of show and hide requests that need no application state: the banner panel, the
// loading popup and the locked-feature panel.
TEST_F(UIManagerTest, BannerLoadingPopupAndLockedFeatureTooltipRequests) {
    Build();
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
    EXPECT_TRUE(Frame().IsPanelOpen("BannerPanel"));
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(false);
    EXPECT_FALSE(Frame().IsPanelOpen("BannerPanel"));

    Signals::Get<UI::Common::RequestLoadingPopup>().Dispatch(true);
    EXPECT_EQ(Frame().GetCurrentWindowId(), "LoadingPopup");
    Signals::Get<UI::Common::RequestLoadingPopup>().Dispatch(false);
    EXPECT_FALSE(Frame().IsScreenOpened("LoadingPopup"));

    std::vector<std::string> replays;
    subscriptions.push_back(Signals::Get<UI::Common::RequestFeatureLockedAnimation>().Subscribe(
        [&replays](std::shared_ptr<Windows::MainMenu::FeatureLockedInformationPanelProperties> properties) {
            replays.push_back(properties->textToShow);
        }));
    // The first request opens the panel and sends no replay signal. The second finds the panel
    // open, so its text goes out as a replay for the panel that is already there; the list
    // therefore holds "Level 7" alone. The end of the animation closes the panel.
    Signals::Get<::Common::RequestFeatureLockedInfo>().Dispatch("Level 5", Engine::Vector2{10.0f, 20.0f});
    EXPECT_TRUE(Frame().IsPanelOpen("FeatureLockedInformationPanel"));
    EXPECT_TRUE(replays.empty());
    Signals::Get<::Common::RequestFeatureLockedInfo>().Dispatch("Level 7", Engine::Vector2{});
    EXPECT_EQ(replays, Strings{"Level 7"});
    Signals::Get<UI::Common::FeatureLockedAnimationFinished>().Dispatch();
    EXPECT_FALSE(Frame().IsPanelOpen("FeatureLockedInformationPanel"));
}

// The ad binding hears a state change before this manager and announces the banner of the new state
// first: the screens of the new state come, and the banner panel stays as the banner last was.
TEST_F(UIManagerTest, TheBannerPanelFollowsTheBannersLastStateThroughStateChanges) {
    Build();
    StepFrame();
    // Each pass enters its state with the banner shown and leaves it with the banner hidden. The
    // sequence is Gameplay, Menu, Menu, Gameplay, so a repeated Menu, which rebuilds the menu
    // screens, is covered as well as both crossings.
    for (const AppState state : {AppState::Gameplay, AppState::Menu}) {
        SCOPED_TRACE(Engine::ToString(state));
        Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
        app->ChangeCurrentAppState(state);
        EXPECT_TRUE(Frame().IsPanelOpen("BannerPanel"));
        Signals::Get<::Common::BannerStateUpdated>().Dispatch(false);
        app->ChangeCurrentAppState(state == AppState::Menu ? AppState::Gameplay : AppState::Menu);
        EXPECT_FALSE(Frame().IsPanelOpen("BannerPanel"));
    }
}

// Four templates give one piece: the second StoreArea clashes by name, Missing has no registered
// factory, and PlainObject lacks the component. Each leaves its own log line, and creation
// continues past it.
TEST_F(UIManagerTest, BadIndependentUITemplatesAreSkippedAndTheCreationGoesOn) {
    Build({Engine::TemplateRef("StoreArea"), Engine::TemplateRef("StoreArea"), Engine::TemplateRef("Missing"),
           Engine::TemplateRef("PlainObject")});
    EXPECT_EQ(created, 1) << "the boot waits for it";
    EXPECT_TRUE(log.Contains("An independent UI named StoreArea exists already"));
    EXPECT_TRUE(log.Contains("The independent UI template Missing cannot be made"));
    EXPECT_TRUE(log.Contains("The independent UI template PlainObject has no independent UI component"));
    auto* piece = dynamic_cast<TestPiece*>(manager->GetIndependentUI("StoreArea"));
    ASSERT_NE(piece, nullptr);
    // A created piece stays inactive until a show request names it.
    EXPECT_FALSE(piece->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->GetIndependentUI("PlainObject"), nullptr);
    // The later subscriptions were made too.
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
    EXPECT_TRUE(Frame().IsPanelOpen("BannerPanel"));
}

// Follows one piece through show, refused show, repeated show and hide. Parent and refusal rule
// both come from the properties of the request, not from the piece.
TEST_F(UIManagerTest, IndependentPiecesShowInTheCallersParentAndUnknownNamesAreLogged) {
    Build({Engine::TemplateRef("StoreArea")});
    auto* piece = dynamic_cast<TestPiece*>(manager->GetIndependentUI("StoreArea"));
    ASSERT_NE(piece, nullptr);
    Engine::GameObject* parent = Engine::GameObject::Create<Engine::UI::UiRect>("StorePopupContent");
    auto properties = std::make_shared<PieceProperties>();
    properties->parent = parent->GetTransform();
    properties->checkForAlreadyShown = true;
    // Gives the rect offsets that differ from zero, so that the zero found after the show proves
    // that the show fits the piece to its new parent.
    piece->RectTransform()->SetOffsetMin({5.0f, 5.0f});

    Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch("StoreArea", properties);
    EXPECT_EQ(piece->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(piece->GetGameObject()->ActiveSelf());
    EXPECT_EQ(piece->RectTransform()->OffsetMin(), (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(piece->Properties(), properties);

    // Refused while shown when the properties say so; repeated otherwise.
    Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch("StoreArea", properties);
    EXPECT_TRUE(log.Contains("Ignored show request. StoreArea is already shown!"));
    EXPECT_EQ(piece->shown, 1);
    // Changes the object the piece already holds; the same pointer is dispatched again and this
    // time the hooks run, taking the count from 1 to 2.
    properties->checkForAlreadyShown = false;
    Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch("StoreArea", properties);
    EXPECT_EQ(piece->shown, 2);

    Signals::Get<UI::Common::RequestIndependentUIHide>().Dispatch("StoreArea");
    EXPECT_FALSE(piece->GetGameObject()->ActiveSelf());
    EXPECT_EQ(piece->GetTransform()->Parent(), parent->GetTransform()) << "it stays until the next show";
    EXPECT_EQ(piece->hidden, 1);

    // No piece was created under this name, so both requests end in a log line and the existing
    // piece is left alone.
    Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch("Shop", properties);
    Signals::Get<UI::Common::RequestIndependentUIHide>().Dispatch("Shop");
    EXPECT_TRUE(log.Contains("Invalid independent ui show request. UI name: Shop"));
    EXPECT_TRUE(log.Contains("Invalid independent ui hide request. UI name: Shop"));
}

// The purchase flow's popups over the menu, their fades let to end after each step.
class UIManagerPurchaseTest : public UIManagerTest {
protected:
    using IAPFailureReason = GameSystem::Modules::InAppPurchasing::IAPFailureReason;

    // Brings the application to the menu before each test, so HomeWindow is the window found again
    // whenever the popups have closed. The step comes first, so that the start of loading cannot
    // follow the change to Menu.
    void SetUp() override {
        UIManagerTest::SetUp();
        Build();
        StepFrame();  // the application starts loading
        app->ChangeCurrentAppState(AppState::Menu);
        Settle();
    }
    // Steps time far enough for the popups' fades to finish. Checks made before it see a closing
    // window as still visible.
    void Settle() { StepSeconds(0.3f); }
    void StartPurchase() {
        Signals::Get<GameSystem::Modules::InAppPurchasing::PurchaseIAPStarted>().Dispatch("gold_pack_small");
        Settle();
    }
    void Fail(IAPFailureReason reason) {
        Signals::Get<UI::Common::OpenPurchaseCancelledPopup>().Dispatch(reason);
        Settle();
    }
    void Complete(std::function<void()> closeAction) {
        Signals::Get<UI::Common::OpenPurchaseCompletedPopup>().Dispatch(std::move(closeAction));
        Settle();
    }
    // Presses the popup's real button by its path, then gives the press a few frames and the fade
    // its time. A failed ASSERT leaves this helper only, not the calling test, whose next
    // expectations then still run.
    void Continue(const std::string& id) {
        const auto result = Engine::UI::UiDriver::Click(id + "/ContinueButton");
        ASSERT_TRUE(result) << result.error;
        StepFrames(3);
        Settle();
    }
    // Gives an empty string when no window is current, so a comparison with an expected id fails
    // cleanly instead of dereferencing null.
    std::string Current() const {
        const auto* window = Frame().WindowLayer()->CurrentWindow();
        return window != nullptr ? window->ScreenIdAsString() : "";
    }
    // The callback keeps a reference to the counter, so the counter has to outlive each window or
    // queued process that may still call it.
    std::function<void()> Count(int& runs) {
        return [&runs] { ++runs; };
    }
};

// Each failure reason starts from a fresh purchase with the waiting popup on top. For None no
// popup replaces it, so the home window is current straight away; for the others the continue
// button has to lead back there.
TEST_F(UIManagerPurchaseTest, AFailedPurchaseClosesTheWaitingPopupAndShowsThePopupOfItsReason) {
    struct Case {
        IAPFailureReason reason;
        const char* shown;  // then closed by its continue button
    };
    for (const Case& c : {Case{IAPFailureReason::PurchaseCancelled, "PurchaseCancelledPopup"},
                          Case{IAPFailureReason::LostConnection, "StoreConnectionLostPopup"},
                          Case{IAPFailureReason::DuplicateTransaction, "PurchaseCompletedPopup"},
                          Case{IAPFailureReason::None, ""}}) {
        SCOPED_TRACE(Engine::ToString(c.reason));
        StartPurchase();
        ASSERT_EQ(Current(), "WaitingForPurchasePopup");
        Fail(c.reason);
        EXPECT_FALSE(Frame().GetWindow("WaitingForPurchasePopup")->IsVisible());
        EXPECT_EQ(Current(), std::string(c.shown) == "" ? "HomeWindow" : c.shown);
        if (std::string(c.shown) == "") continue;
        Continue(c.shown);
        EXPECT_EQ(Current(), "HomeWindow") << "only closed";
    }
    // The application is in the menu throughout, yet none of these popups went through the menu
    // queue.
    EXPECT_TRUE(queued.empty());
}

// A completed popup is reused for a duplicate transaction, so it must not keep the callback of the
// purchase before. The counter reaches 1 with the real completion and has to stay at 1 after the
// duplicate's popup is closed.
TEST_F(UIManagerPurchaseTest, ADuplicateShowsTheCompletedPopupWithoutTheLastPurchasesFollowUp) {
    int followUps = 0;
    StartPurchase();
    Signals::Get<UI::Common::RequestCloseStoreWaitingForPurchase>().Dispatch();
    // No time has been stepped since the close request, so the waiting popup is still fading.
    // Complete steps time, and only then is it gone.
    EXPECT_TRUE(Frame().GetWindow("WaitingForPurchasePopup")->IsVisible()) << "closed with its fade";
    Complete(Count(followUps));
    EXPECT_FALSE(Frame().GetWindow("WaitingForPurchasePopup")->IsVisible());
    Continue("PurchaseCompletedPopup");
    EXPECT_EQ(followUps, 1);

    StartPurchase();
    Fail(IAPFailureReason::DuplicateTransaction);
    ASSERT_EQ(Current(), "PurchaseCompletedPopup");
    Continue("PurchaseCompletedPopup");
    EXPECT_EQ(followUps, 1) << "the earlier purchase's follow-up runs once";
    EXPECT_EQ(Current(), "HomeWindow");
}

// In the menu the first popup opens directly and the second, arriving while it is up, becomes a
// queued process. Otherwise the second would replace the properties of the first and its callback
// would be lost.
TEST_F(UIManagerPurchaseTest, ASecondCompletedPopupInTheMenuOpensAfterTheFirstHasClosed) {
    int first = 0;
    int second = 0;
    Complete(Count(first));
    Complete(Count(second));
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->GetMenuProcessPriority(), MenuProcessPriority::Popups);
    EXPECT_EQ(Current(), "PurchaseCompletedPopup");
    Continue("PurchaseCompletedPopup");
    // The counters show whose callback ran: (1, 0) after the first press and (1, 1) after the
    // second, so neither is skipped nor run twice.
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(1, 0));
    EXPECT_EQ(Current(), "PurchaseCompletedPopup") << "the second one, once the first has closed";
    Settle();  // its fade in
    Continue("PurchaseCompletedPopup");
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(1, 1));
    EXPECT_EQ(Current(), "HomeWindow");
    EXPECT_TRUE(manager->BlockerIds().empty());

    // In a level the popup opens at once.
    queued.clear();
    app->ChangeCurrentAppState(AppState::Gameplay);
    Complete(Count(first));
    Complete(Count(second));
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Current(), "PurchaseCompletedPopup");
}

// Three kinds of request open the same store popup and differ in what its properties tell about
// the caller. A named caller has ScreenId::None and its name in the custom field; the other two
// have a screen id and no custom name.
TEST_F(UIManagerPurchaseTest, StoreRequestsOpenTheStoreThatClosesAfterAPurchaseWithTheirCallerAndCallback) {
    using Popups::Store::StorePopupProps;
    int purchases = 0;
    struct Case {
        const char* name;
        std::function<void()> request;
        ScreenId caller;
        const char* customName;
        bool callback;
    };
    const std::vector<Case> cases = {
        {"the gold counter",
         [] {
             Signals::Get<::Common::ButtonClicked>().Dispatch(
                 Buttons::CustomButtonType::CurrencyPanelGoldHud);
         },
         ScreenId::CurrencyPanel, "", false},
        {"a screen",
         [&] {
             Signals::Get<UI::Common::OpenStorePopup>().Dispatch(ScreenId::BuyBoosterPopup, Count(purchases));
         },
         ScreenId::BuyBoosterPopup, "", true},
        {"a named caller",
         [&] {
             Signals::Get<UI::Common::OpenStorePopupWithCustomScreenName>().Dispatch("main_menu_button",
                                                                                     Count(purchases));
         },
         ScreenId::None, "main_menu_button", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        ASSERT_EQ(Current(), "StorePopup");
        const auto* shown = static_cast<const StorePopupProps*>(ShownProperties("StorePopup"));
        ASSERT_EQ(shown->FullTypeName(), StorePopupProps::FullName);
        EXPECT_TRUE(shown->shouldCloseAfterPurchase);
        EXPECT_EQ(shown->callerScreen, c.caller);
        EXPECT_EQ(shown->customScreenName, c.customName);
        EXPECT_EQ(shown->ScreenId(), ScreenId::StorePopup);
        // The gold counter passes no callback and the field stays empty. The other two callbacks
        // are called here, which gives the total of 2 after the loop.
        ASSERT_EQ(shown->PurchaseAction != nullptr, c.callback);
        if (c.callback) shown->PurchaseAction();
        Frame().CloseAllWindows(false);
    }
    EXPECT_EQ(purchases, 2);

    // These two open on top of each other without a close between them; the latest request is the
    // current window.
    Signals::Get<::Common::StoreOutOfStock>().Dispatch();
    EXPECT_EQ(Current(), "StoreOutOfStockPopup");
    Signals::Get<::Common::StoreNeedGold>().Dispatch();
    EXPECT_EQ(Current(), "StoreNeedGoldPopup");
}

// The forced-update check inside a real start: an older application stays behind the update popup and
// the managers never start; a version that does not parse is skipped with an error line.
class UIManagerBootTest : public Startup::Testing::BootTest {};

// Runs a full start for each pair of application and required version. Parts are compared as
// numbers: 1.2.3 is behind 1.2.10 because 3 is less than 10, where a text comparison would say the
// opposite. A missing part ranks below a zero, so 1.2 is behind 1.2.0, while 1.2.0 satisfies 1.2.
// An empty requirement is skipped silently; text, a negative part or five parts are skipped with
// the error line.
TEST_F(UIManagerBootTest, AnOlderApplicationStaysBehindTheUpdatePopup) {
    struct Case {
        const char* application;
        const char* required;
        bool blocked;
        bool errorLine;
    };
    for (const Case& c : {Case{"1.4.2", "", false, false}, Case{"1.2.3", "1.2.10", true, false},
                          Case{"1.2.10", "1.2.9", false, false}, Case{"1.2.0", "1.2", false, false},
                          Case{"1.2", "1.2.0", true, false},
                          Case{"1.4.2", "1.4.2", false, false}, Case{"1.4.2", "2.0", true, false},
                          Case{"1.4.2", "latest", false, true}, Case{"1.4.2", "1.-4", false, true},
                          Case{"1.4.2", "1.2.3.4.5", false, true}, Case{"dev", "1.0", false, true}}) {
        SCOPED_TRACE(std::string(c.application) + " against " + c.required);
        // A separate device for each case, named after both versions, so that no case starts from
        // the saved data of another.
        NewDevice(std::string("device-") + c.application + "-" + c.required);
        // The version and the remote values have to be in place before the game starts, since the
        // check runs during the start.
        Engine::Application::SetVersion(c.application);
        SetRemoteValues(std::string(R"({"ForceUpdateBuildVersion":")") + c.required + "\"}");
        UIManager* ui = nullptr;
        // The callback finds the manager among the root objects of the scene and replaces its
        // settings with the test screens, which include the update popup. It also keeps the
        // pointer for the checks below.
        StartGame([&ui](Engine::Scene scene) {
            const auto settings = RegisterTestScreens();
            for (auto* root : scene.GetRootGameObjects())
                if (auto* found = root->GetComponent<UIManager>()) {
                    found->defaultUISettings = settings;
                    ui = found;
                }
        });
        // Holds for the blocked cases too, so it does not mean that the managers have started; the
        // lines below tell the two outcomes apart.
        ASSERT_TRUE(StepUntilLoaded());
        ASSERT_NE(ui, nullptr);
        // Compares an optional with an id: an empty optional is unequal to any id, so the
        // unblocked cases need no separate test.
        EXPECT_EQ(ui->BlockingPopup() == ScreenId::UpdateRequiredPopup, c.blocked);
        EXPECT_EQ(App().IsAllManagersInitialized(), !c.blocked);
        EXPECT_EQ(App().CurrentAppState() == AppState::Loading, c.blocked);
        EXPECT_EQ(log.Contains("Version check skipped"), c.errorLine);
    }
}

// A second LoadingFinished (a loading window opened after the start) would start every manager again.
TEST_F(UIManagerBootTest, ASecondLoadingFinishedIsRefusedAndTheManagersStartOnce) {
    int starts = 0;
    StartGame();
    // Subscribed after StartGame and before the stepping that lets loading finish, so the first
    // start of the managers is counted as well.
    auto started = Signals::Get<::Common::AllManagersInitialized>().Subscribe([&starts] { ++starts; });
    ASSERT_TRUE(StepUntilLoaded());
    ASSERT_EQ(starts, 1);
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
    // Sends the signal a second time by hand. The count staying at 1 shows that the refusal
    // happens before the managers are told to start.
    Signals::Get<::Common::LoadingFinished>().Dispatch();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "the second LoadingFinished is refused"));
}

}  // namespace
}  // namespace UI
