/*
 * Checks the signal classes of the Common namespace: how they are named, that their payload lists
 * can be dispatched, and how a dispatch reaches its listeners. A table built by macro holds one
 * entry per class, and the first test walks it to compare names. The other tests take live signals
 * from Signals::Get, add listeners that write into local variables, dispatch, and look at what
 * arrived. They cover the forms a listener can take here (lambda, or object with member function)
 * and the payload forms: none, plain values, shared records and an optional callback.
 */
#include "composition/signals/CommonSignals.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/testing/EngineTest.h"

// The payloads' definitions, which the catalogue never includes. Seen here beside its declarations,
// they also prove that the two agree (an enum's underlying type, a namespace).
#include "core/analytics/DiffEventPayload.h"
#include "core/chests/ChestData.h"
#include "core/chests/ChestType.h"
#include "core/data/DiffInfo.h"
#include "core/data/EconomyEnums.h"
#include "core/data/OldRewardSignalMeta.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayData.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/LevelDifficulty.h"
#include "core/data/gameplay/ObjectType.h"
#include "core/data/menu/MenuData.h"
#include "core/data/rewards/RewardData.h"
#include "core/managers/AppState.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "engine/math/Vector2.h"
#include "engine/time/DateTime.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/progress/RevovaZevuviReward.h"
#include "features/race/RaceState.h"
#include "features/tournament/TournamentState.h"
#include "features/unlock/IUnlockable.h"
#include "features/wheel/WheelSpinState.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAdRequest.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/framework/ScreenId.h"

namespace {

using Vantor::Utils::Signals;

// One catalogue class: the name it is declared with, its name constant and the name of its live instance.
struct CatalogueEntry {
    // The bare class name without its namespace; the test adds the prefix. It views a string
    // literal made by the macro, so it stays valid for the whole run.
    std::string_view className;
    // The constant read from the class itself, without creating or fetching an instance.
    std::string_view signalName;
    // A function and not a stored value: the live signal is fetched when the test calls it, so
    // building the table touches no signal instance.
    std::string_view (*instanceHash)();

    // The class is given as an explicit template argument, since nothing in the parameter list
    // could deduce it. The text argument is what the class ought to be called, independent of what
    // the class says about itself.
    template <class T>
    static CatalogueEntry Of(std::string_view className) {
        // Instantiates Dispatch too, so every payload list is proven dispatchable as declared.
        static_cast<void>(&T::Dispatch);
        // The lambda captures nothing, so it converts to the plain function pointer of the entry;
        // the class it asks for is fixed by T at compile time.
        return {className, T::SignalName, [] { return Signals::Get<T>().Hash(); }};
    }
};

// Uses the same token as type and as text, so the expected name cannot drift from the class that
// is tested: LoadingFinished gives the type Common::LoadingFinished and the text
// "LoadingFinished". Renaming a class breaks the build here until its entry is renamed too.
#define CATALOGUE_ENTRY(Name) CatalogueEntry::Of<Common::Name>(#Name)

// A static inside a function is built on the first call and lives until the program ends, so the
// returned reference stays valid and the table does not depend on the order in which global
// objects are initialised.
const std::vector<CatalogueEntry>& Catalogue() {
    // A class added to the catalogue needs an entry here and a higher count in the naming test.
    // The order of the entries does not matter to that test.
    static const std::vector<CatalogueEntry> entries = {
        CATALOGUE_ENTRY(LoadingFinished),
        CATALOGUE_ENTRY(AllManagersInitialized),
        CATALOGUE_ENTRY(RemoteConfigFetched),
        CATALOGUE_ENTRY(AppStateChanged),
        CATALOGUE_ENTRY(RequestLevelWrapUp),
        CATALOGUE_ENTRY(ReturnToMainMenu),
        CATALOGUE_ENTRY(ChangeHapticState),
        CATALOGUE_ENTRY(ChangeMusicState),
        CATALOGUE_ENTRY(ChangeSoundState),
        CATALOGUE_ENTRY(RequestGameplayStartAction),
        CATALOGUE_ENTRY(RequestGameplayFinishAction),
        CATALOGUE_ENTRY(RequestGameplayHomeAction),
        CATALOGUE_ENTRY(AddUnlockable),
        CATALOGUE_ENTRY(LockChanged),
        CATALOGUE_ENTRY(SaveDataChanged),
        CATALOGUE_ENTRY(ConsumableEarned),
        CATALOGUE_ENTRY(ConsumableEarnedGiven),
        CATALOGUE_ENTRY(ConsumableConsumed),
        CATALOGUE_ENTRY(ConsumableConsumedGiven),
        CATALOGUE_ENTRY(NonConsumableEarned),
        CATALOGUE_ENTRY(NonConsumableEarnedGiven),
        CATALOGUE_ENTRY(ProgressEarned),
        CATALOGUE_ENTRY(ProgressEarnedGiven),
        CATALOGUE_ENTRY(ItemDiff),
        CATALOGUE_ENTRY(UnlimitedHealthTimedOut),
        CATALOGUE_ENTRY(PlayerNoHealth),
        CATALOGUE_ENTRY(NoAdsPurchased),
        CATALOGUE_ENTRY(CurrentProgressiveEventGameData),
        CATALOGUE_ENTRY(CurrentProgressiveEventGameDataGiven),
        CATALOGUE_ENTRY(ProgressiveEventRewardPopupClosed),
        CATALOGUE_ENTRY(NextProgressiveEventStarted),
        CATALOGUE_ENTRY(ProgressiveEventInfoFetched),
        CATALOGUE_ENTRY(ProgressiveEventRewardGiven),
        CATALOGUE_ENTRY(ProgressiveEventCompleted),
        CATALOGUE_ENTRY(GenerateGenericChest),
        CATALOGUE_ENTRY(GeneratePredefinedChest),
        CATALOGUE_ENTRY(ChestToBeOpened),
        CATALOGUE_ENTRY(OpenChestInstant),
        CATALOGUE_ENTRY(ChestOpened),
        CATALOGUE_ENTRY(ChestEventRewardClaimedGiven),
        CATALOGUE_ENTRY(PiggyBankRewardEarnedGiven),
        CATALOGUE_ENTRY(PiggyBankClaimableChanged),
        CATALOGUE_ENTRY(PiggyBankEnded),
        CATALOGUE_ENTRY(PiggyBankIAPInfoUpdated),
        CATALOGUE_ENTRY(PiggyRewardGiven),
        CATALOGUE_ENTRY(RewardGiven),
        CATALOGUE_ENTRY(EnqueueRunRewards),
        CATALOGUE_ENTRY(InstantRunRewards),
        CATALOGUE_ENTRY(TournamentRankUpdated),
        CATALOGUE_ENTRY(TournamentStateChanged),
        CATALOGUE_ENTRY(TournamentBotScoreChanged),
        CATALOGUE_ENTRY(WheelSpinStateChanged),
        CATALOGUE_ENTRY(WheelSpinUIStarted),
        CATALOGUE_ENTRY(WheelSpinUIFinished),
        CATALOGUE_ENTRY(WheelRewardGiven),
        CATALOGUE_ENTRY(RaceStateChanged),
        CATALOGUE_ENTRY(RaceStarted),
        CATALOGUE_ENTRY(RaceBotScoresUpdated),
        CATALOGUE_ENTRY(PurchaseCompletedPopupClosed),
        CATALOGUE_ENTRY(StoreOutOfStock),
        CATALOGUE_ENTRY(StoreNeedGold),
        CATALOGUE_ENTRY(LimitedOfferIAPUpdated),
        CATALOGUE_ENTRY(PurchaseCompleted),
        CATALOGUE_ENTRY(PurchaseCancelled),
        CATALOGUE_ENTRY(StoreConnectionLost),
        CATALOGUE_ENTRY(StoreWaitingForPurchase),
        CATALOGUE_ENTRY(MenuPanelCheckForBundle),
        CATALOGUE_ENTRY(ButtonClicked),
        CATALOGUE_ENTRY(ClickAnalyticsSignal),
        CATALOGUE_ENTRY(MainMenuScrollRectDragBegin),
        CATALOGUE_ENTRY(MainMenuScrollRectDragEnded),
        CATALOGUE_ENTRY(MainMenuScrollRectScrollValueChanged),
        CATALOGUE_ENTRY(MainMenuScrollValueChangedSignal),
        CATALOGUE_ENTRY(MainMenuSelectedIndexChangedSignal),
        CATALOGUE_ENTRY(MainMenuDragEnded),
        CATALOGUE_ENTRY(NavigationMenuItemClickedSignal),
        CATALOGUE_ENTRY(MainMenuScrollingCompleted),
        CATALOGUE_ENTRY(RequestFeatureLockedInfo),
        CATALOGUE_ENTRY(Midnight),
        CATALOGUE_ENTRY(InternetConnected),
        CATALOGUE_ENTRY(RequestRewardedAd),
        CATALOGUE_ENTRY(RequestPotentialInterstitialAd),
        CATALOGUE_ENTRY(InterstitialAdCompleted),
        CATALOGUE_ENTRY(NotificationPermissionRequest),
        CATALOGUE_ENTRY(NotificationPermissionRequestAccepted),
        CATALOGUE_ENTRY(BannerStateUpdated),
        CATALOGUE_ENTRY(RequestShowBanner),
        CATALOGUE_ENTRY(RequestHideBanner),
        CATALOGUE_ENTRY(DailyChallengeLevelSelected),
        CATALOGUE_ENTRY(StartDailyChallengeLevel),
        CATALOGUE_ENTRY(DailyChallengeLevelFinished),
        CATALOGUE_ENTRY(DailyChallengeRewardClaimed),
        CATALOGUE_ENTRY(WeeklyDailyRewardClaimed),
        CATALOGUE_ENTRY(DailyRewardRefreshed),
        CATALOGUE_ENTRY(InputStateChanged),
        CATALOGUE_ENTRY(InputPointerDown),
        CATALOGUE_ENTRY(InputPointerUp),
        CATALOGUE_ENTRY(InputClicked),
        CATALOGUE_ENTRY(CameraPanTriggered),
        CATALOGUE_ENTRY(CameraZoomTriggered),
        CATALOGUE_ENTRY(CameraZoomUpdated),
        CATALOGUE_ENTRY(HintSystemUnlocked),
        CATALOGUE_ENTRY(TutorialStepUpdated),
        CATALOGUE_ENTRY(TutorialStepCompleted),
        CATALOGUE_ENTRY(TutorialCompleted),
        CATALOGUE_ENTRY(AdaptiveTutorialRequested),
        CATALOGUE_ENTRY(AdaptiveTutorialShown),
        CATALOGUE_ENTRY(AdaptiveTutorialCompleted),
        CATALOGUE_ENTRY(AdaptiveTutorialClicked),
        CATALOGUE_ENTRY(CollectionInitialized),
        CATALOGUE_ENTRY(CollectionUpdated),
        CATALOGUE_ENTRY(CollectionInfoFetched),
        CATALOGUE_ENTRY(CollectionChanged),
        CATALOGUE_ENTRY(CollectionStatusChanged),
        CATALOGUE_ENTRY(CollectionItemCollected),
        CATALOGUE_ENTRY(CollectionForceUpdated),
        CATALOGUE_ENTRY(CollectionInfoAnimationCompleted),
        CATALOGUE_ENTRY(ProgressEventUpdated),
        CATALOGUE_ENTRY(ProgressForceUpdated),
        CATALOGUE_ENTRY(DailyTaskRequested),
        CATALOGUE_ENTRY(DailyTaskUpdated),
        CATALOGUE_ENTRY(DailyTaskCompleted),
        CATALOGUE_ENTRY(DailyTaskUIUpdated),
        CATALOGUE_ENTRY(RewardClaimed),
        CATALOGUE_ENTRY(RewardDoubleClaimed),
        CATALOGUE_ENTRY(ProfileSaved),
        CATALOGUE_ENTRY(ProfileAvatarSavedFromOutside),
        CATALOGUE_ENTRY(ProfileFrameSavedFromOutside),
        CATALOGUE_ENTRY(RequestProfilePopupSort),
        CATALOGUE_ENTRY(RequestLockAvatarProfileItem),
        CATALOGUE_ENTRY(RequestLockFrameProfileItem),
    };
    return entries;
}

#undef CATALOGUE_ENTRY

// Adds nothing to the engine fixture; it gives the tests their suite name. The log that the tests
// read is inherited from the fixture.
class CommonSignalsTest : public Engine::Testing::EngineTest {};

// Takes each entry through three checks: the constant, the live instance and uniqueness. The
// expectations do not stop the loop, so one run reports all the wrong names.
TEST_F(CommonSignalsTest, EveryClassIsNamedByItsNamespaceAndClassAndNoNameRepeats) {
    // Holds views, not copies, which is enough because the names they point to outlast the test.
    std::set<std::string_view> names;
    for (const auto& entry : Catalogue()) {
        // For the entry LoadingFinished this gives "Common.LoadingFinished". The view is copied
        // into a string first because a literal and a string_view cannot be joined with a plus
        // sign.
        const std::string expected = "Common." + std::string(entry.className);
        EXPECT_EQ(entry.signalName, expected);
        // The constant and the hash reported by the live instance are compared separately, since a
        // signal could carry a right constant and still identify itself by another name.
        EXPECT_EQ(entry.instanceHash(), expected);
        // insert reports false in second when the name is already present, so two classes with one
        // name fail here with that name in the message.
        EXPECT_TRUE(names.insert(entry.signalName).second) << "repeated: " << entry.signalName;
    }
    // The table has 131 entries, so 131 distinct names means that none is repeated. The number
    // also catches an entry removed from the table by accident; change it together with the table.
    EXPECT_EQ(names.size(), 131u);
}

// Two parameterless signals are used so that one has a listener in this test and the other has
// none.
TEST_F(CommonSignalsTest, ParameterlessSignalReachesItsListenersAndWithoutListenersDoesNothing) {
    int heard = 0;
    // The listener counts into a local variable by reference, so it may run only while this test's
    // frame is alive.
    Signals::Get<Common::LoadingFinished>().AddListener([&heard] { ++heard; });
    Signals::Get<Common::LoadingFinished>().Dispatch();
    // Nobody in this test listens to Midnight. The dispatch must return quietly and must not reach
    // the listener of the other signal, which would raise the count to 2.
    Signals::Get<Common::Midnight>().Dispatch();
    EXPECT_EQ(heard, 1);
    // A dispatch without listeners is a normal case: it leaves no warning or error in the log.
    EXPECT_TRUE(log.Entries().empty());
}

// The payload is passed as a shared pointer, so listeners can fill in the request and the sender
// sees their changes after the dispatch returns. The first listener writes, the second keeps the
// pointer it was given.
TEST_F(CommonSignalsTest, StartRequestIsOneRecordSharedByEveryListener) {
    using namespace GameSystem::Gameplay;
    using GameSystem::LevelSystem::LevelBaseType;
    using GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType;
    // Listeners are added through this reference while the dispatch below fetches the signal anew;
    // both must mean the same instance or nothing would be heard.
    auto& request = Signals::Get<Common::RequestGameplayStartAction>();
    request.AddListener([](std::shared_ptr<GameplayStartActionData> data) {
        data->SetLevelBaseType(LevelBaseType::Sequential);
        data->SetMissionType(ProgressiveEventMissionType::RedPiece);
    });
    // Stays null if the second listener is never called, which the pointer comparison below then
    // catches.
    std::shared_ptr<GameplayStartActionData> seen;
    request.AddListener([&seen](std::shared_ptr<GameplayStartActionData> data) { seen = std::move(data); });

    // Starts with LevelBaseType::Default so that finding Sequential afterwards can only come from
    // the first listener's write.
    const auto sent = std::make_shared<GameplayStartActionData>(
        GameplayStartActionDetail::start, GameplayStartType::Retry, LevelBaseType::Default);
    Signals::Get<Common::RequestGameplayStartAction>().Dispatch(sent);
    // Compares addresses, not contents: a copy with equal fields would fail.
    ASSERT_EQ(seen, sent);
    // The action type was not passed to the constructor as such; the record reports Start for a
    // request made with the start detail.
    EXPECT_EQ(sent->ActionType(), GameplayActionType::Start);
    // No listener touches the start type, so it must still be the value given at construction.
    EXPECT_EQ(sent->StartType(), GameplayStartType::Retry);
    EXPECT_EQ(sent->LevelBaseType(), LevelBaseType::Sequential);
    EXPECT_EQ(sent->MissionType(), ProgressiveEventMissionType::RedPiece);
}

// A listener with a member function, to cover the form of AddListener and RemoveListener that
// takes an object and a method instead of a lambda.
struct StateWatcher {
    std::vector<GameSystem::Managers::AppState> states;
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current) {
        // Replaces the list instead of extending it, so it holds the last pair heard. Had the
        // second dispatch below arrived, the list would read Menu, Gameplay.
        states = {previous, current};
    }
};

// Both parameters have the same type, so the compiler cannot notice if they are swapped; this test
// fixes the order as previous, then current.
TEST_F(CommonSignalsTest, AppStateChangedCarriesThePreviousStateFirst) {
    using GameSystem::Managers::AppState;
    StateWatcher watcher;
    Signals::Get<Common::AppStateChanged>().AddListener(&watcher, &StateWatcher::OnAppStateChanged);
    Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Loading, AppState::Menu);
    EXPECT_EQ(watcher.states, (std::vector<AppState>{AppState::Loading, AppState::Menu}));

    // Removal names the same object and method as the registration, as there is no token to keep.
    // The watcher is a local object, so it has to be unregistered before it goes out of scope.
    Signals::Get<Common::AppStateChanged>().RemoveListener(&watcher, &StateWatcher::OnAppStateChanged);
    Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Menu, AppState::Gameplay);
    // Unchanged from the first dispatch, which shows that the removed listener was not called for
    // Menu to Gameplay.
    EXPECT_EQ(watcher.states, (std::vector<AppState>{AppState::Loading, AppState::Menu}));
}

// The third payload is a callback through which the handler tells the sender whether the request
// was applied. A sender that does not care passes an empty one, and the request must arrive all
// the same.
TEST_F(CommonSignalsTest, EarnRequestArrivesWithOrWithoutItsResultCallback) {
    using namespace GameSystem::Data;
    using GameSystem::Enum::ConsumableItemType;
    std::vector<std::shared_ptr<RewardSignalMeta>> applied;
    Signals::Get<Common::ConsumableEarned>().AddListener([&applied](std::shared_ptr<RewardSignalMeta> meta,
                                                                    std::shared_ptr<DiffInfo>,
                                                                    std::function<void(bool)> done) {
        applied.push_back(std::move(meta));
        // An empty std::function tests false; calling it without this check would throw
        // std::bad_function_call on the second dispatch.
        if (done) done(true);
    });

    // One record, 25 gold, is sent twice below, so the two arrivals can be recognised by the same
    // address.
    const auto gold = std::make_shared<RewardSignalMeta>(
        std::make_shared<RewardData::ConsumableRewardData>(ConsumableItemType::Gold, 25));
    const auto diff = std::make_shared<DiffInfo>(GameSystem::Enum::DiffReason::level_end,
                                                 GameSystem::Enum::DiffReasonAction::level_end_success);
    std::vector<bool> answers;
    Signals::Get<Common::ConsumableEarned>().Dispatch(gold, diff,
                                                      [&answers](bool ok) { answers.push_back(ok); });
    // The empty braces become an empty std::function, the case of a sender without a callback.
    Signals::Get<Common::ConsumableEarned>().Dispatch(gold, diff, {});

    // Two equal pointers: both dispatches were heard, with the callback and without it.
    EXPECT_EQ(applied, (std::vector<std::shared_ptr<RewardSignalMeta>>{gold, gold}));
    // One answer for two requests, because only the first carried a callback.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
