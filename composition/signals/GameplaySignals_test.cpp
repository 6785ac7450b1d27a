/*
 * Checks the signal classes of the GameSystem.Gameplay and UI.Common namespaces, which are
 * declared across several headers. One table pairs each class with its full expected name, and the
 * first test compares that name with the class's constant and with its live instance. The second
 * test dispatches a shared map to two listeners and checks that both receive the same object with
 * its order kept. Entries normally force the class's Dispatch to be instantiated; one class whose
 * payload is still incomplete uses a weaker form that reads its name alone.
 */
#include "core/signals/catalogue/GameplaySignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signals/Signals.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/KeepPlayingSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "screens/signals/FeatureLockedSignals.h"
#include "ui/signals/ScreenSignals.h"

// The payloads' definitions, which the catalogue never includes; seen beside its declarations they
// prove that the two agree. The gameplay state, the result amounts, the continue tier, the object
// view and the menu reward controller are declared only, until their owners define them.
#include "core/chests/ChestType.h"
#include "core/containers/InsertionOrderedMap.h"
#include "core/data/DiffInfo.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/gameplay/LevelDifficulty.h"
#include "core/data/gameplay/ObjectType.h"
#include "core/data/IAPFailureReason.h"
#include "economy/rewards/RewardManagerState.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "screens/menu/FeatureLockedInformationPanelProperties.h"
#include "ui/forcedpopups/IPopupEnforcer.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/properties/WindowProperties.h"
#include "ui/independentui/IIndependentUIProperties.h"
#include "ui/menuqueue/MenuProcessData.h"

namespace {

using Vantor::Utils::Signals;

// Lives in an unnamed namespace, so it does not clash with the struct of the same name in the
// Common signal tests when both are linked into one program.
struct CatalogueEntry {
    // The full dotted name, because the table mixes two namespaces and the test cannot add one
    // fixed prefix.
    std::string_view expectedName;
    std::string_view signalName;
    // Called by the test and not while the table is built, so the table itself fetches no signal
    // instance.
    std::string_view (*instanceHash)();

    // The strict form and the normal choice for an entry. It fails to compile if a payload type is
    // incomplete or cannot be passed on to listeners.
    template <class T>
    static CatalogueEntry Of(std::string_view expectedName) {
        // Instantiates Dispatch too, so the payload list is proven dispatchable as declared.
        static_cast<void>(&T::Dispatch);
        // Adds the compile-time check and leaves the rest to Declared, so both forms produce the
        // same kind of entry and go through the same run-time checks.
        return Declared<T>(expectedName);
    }
    // For a payload that is still only declared: its Dispatch cannot be made yet.
    template <class T>
    static CatalogueEntry Declared(std::string_view expectedName) {
        // Needs the signal's constant and Hash but never names Dispatch. Templates instantiate a
        // member when it is used, so an incomplete payload does no harm here.
        return {expectedName, T::SignalName, [] { return Signals::Get<T>().Hash(); }};
    }
};

// Neighbouring string literals are joined by the compiler: GameplayStarted gives
// "GameSystem.Gameplay.GameplayStarted". The type and the last part of the text come from one
// token and cannot differ.
#define GAMEPLAY_ENTRY(Name) CatalogueEntry::Of<GameSystem::Gameplay::Name>("GameSystem.Gameplay." #Name)
// The same for the screen signals: ShowPopup gives "UI.Common.ShowPopup". A class that moves to
// the other namespace has to change macro as well.
#define SCREEN_ENTRY(Name) CatalogueEntry::Of<UI::Common::Name>("UI.Common." #Name)

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<CatalogueEntry>& Catalogue() {
    // The list is kept by hand and no total is checked, so a new signal class is covered once it
    // has an entry here. KeepPlayingInitiated goes through Declared; it can move to GAMEPLAY_ENTRY
    // when its payload has a full definition.
    static const std::vector<CatalogueEntry> entries = {
        GAMEPLAY_ENTRY(GameplayStateChanged),
        GAMEPLAY_ENTRY(GameplayPrepared),
        GAMEPLAY_ENTRY(GameplayStarted),
        GAMEPLAY_ENTRY(GameplayPreFailed),
        GAMEPLAY_ENTRY(GameplayContinued),
        GAMEPLAY_ENTRY(GameplayFinished),
        GAMEPLAY_ENTRY(AddAmountToGameplayData),
        GAMEPLAY_ENTRY(LevelNameDecided),
        GAMEPLAY_ENTRY(ReadyToGameplay),
        GAMEPLAY_ENTRY(TransitionCompleted),
        GAMEPLAY_ENTRY(GoToHome),
        CatalogueEntry::Declared<GameSystem::Gameplay::KeepPlayingInitiated>(
            "GameSystem.Gameplay.KeepPlayingInitiated"),
        GAMEPLAY_ENTRY(TimeStateChanged),
        GAMEPLAY_ENTRY(TimeUpdated),
        GAMEPLAY_ENTRY(GameplayUserMistakeUpdated),
        GAMEPLAY_ENTRY(UserDidMistake),
        GAMEPLAY_ENTRY(MapInitialized),
        GAMEPLAY_ENTRY(TargetCountUpdated),
        GAMEPLAY_ENTRY(ItemSelected),
        GAMEPLAY_ENTRY(NonSelectedItemSelected),
        GAMEPLAY_ENTRY(MapMarginsChanged),
        GAMEPLAY_ENTRY(HintClicked),
        GAMEPLAY_ENTRY(HintRequested),
        GAMEPLAY_ENTRY(HintUsed),
        GAMEPLAY_ENTRY(HintedItem),
        GAMEPLAY_ENTRY(HintAmountUpdated),
        GAMEPLAY_ENTRY(HintAnimStarted),
        GAMEPLAY_ENTRY(HintAnimFinished),
        GAMEPLAY_ENTRY(ComboTextRequested),
        GAMEPLAY_ENTRY(ComboNumberRequested),
        GAMEPLAY_ENTRY(ComboTextToRocketRequested),
        GAMEPLAY_ENTRY(ComboCountReset),
        GAMEPLAY_ENTRY(RocketWithPositionRequested),
        GAMEPLAY_ENTRY(ComboRocketUsed),
        GAMEPLAY_ENTRY(RequestSideRocketEffect),
        GAMEPLAY_ENTRY(RequestComboRocketTutorial),
        GAMEPLAY_ENTRY(RocketActivated),
        GAMEPLAY_ENTRY(RocketRequested),
        GAMEPLAY_ENTRY(RocketUsed),
        GAMEPLAY_ENTRY(RocketUsageFinished),
        GAMEPLAY_ENTRY(RocketTutorialCompleted),
        GAMEPLAY_ENTRY(FinderActivated),
        GAMEPLAY_ENTRY(FinderRequested),
        GAMEPLAY_ENTRY(FinderUsed),
        GAMEPLAY_ENTRY(FinderCompleted),
        GAMEPLAY_ENTRY(FinderWidgetShown),
        GAMEPLAY_ENTRY(RefreshAudio),
        GAMEPLAY_ENTRY(NoAdsShown),
        // The screen framework's signals, in their declaration order.
        SCREEN_ENTRY(AllUIInstancesCreated),
        SCREEN_ENTRY(AddPopupEnforcer),
        SCREEN_ENTRY(RemovePopupEnforcer),
        SCREEN_ENTRY(HomeDarkenOverlayFadeIn),
        SCREEN_ENTRY(HomeDarkenOverlayFadeOut),
        SCREEN_ENTRY(EnqueueReward),
        SCREEN_ENTRY(MenuRewardAnimationCompleted),
        SCREEN_ENTRY(BlockUserInput),
        SCREEN_ENTRY(ForceResetBlockUserInput),
        SCREEN_ENTRY(BlockUserInputStatusChanged),
        SCREEN_ENTRY(RewardManagerStateChanged),
        SCREEN_ENTRY(OpenForcedPopup),
        SCREEN_ENTRY(EnqueueMenuProcess),
        SCREEN_ENTRY(EnqueueMenuActivated),
        SCREEN_ENTRY(TournamentUIAnimationCompleted),
        SCREEN_ENTRY(RequestIndependentUIShow),
        SCREEN_ENTRY(RequestIndependentUIHide),
        SCREEN_ENTRY(RequestStorePopupClose),
        SCREEN_ENTRY(OpenPurchaseCompletedPopup),
        SCREEN_ENTRY(OpenStorePopup),
        SCREEN_ENTRY(OpenStorePopupWithCustomScreenName),
        SCREEN_ENTRY(OpenWaitingForPurchasePopup),
        SCREEN_ENTRY(CloseWaitingForPurchasePopup),
        SCREEN_ENTRY(OpenPurchaseCancelledPopup),
        SCREEN_ENTRY(RequestCloseStoreWaitingForPurchase),
        SCREEN_ENTRY(ChestClaimed),
        SCREEN_ENTRY(RewardsClaimed),
        SCREEN_ENTRY(ProfileCreationActivated),
        SCREEN_ENTRY(ShowPopup),
        SCREEN_ENTRY(PopupOpened),
        SCREEN_ENTRY(PopupClosed),
        SCREEN_ENTRY(DifficultyVisualChanged),
        SCREEN_ENTRY(RequestLoadingPopup),
        SCREEN_ENTRY(OpenBuyBoosterPopup),
        SCREEN_ENTRY(RequestFeatureLockedAnimation),
        SCREEN_ENTRY(FeatureLockedAnimationFinished),
        SCREEN_ENTRY(CloseBuyBoosterPopup),
    };
    return entries;
}

#undef GAMEPLAY_ENTRY
#undef SCREEN_ENTRY

class GameplaySignalsTest : public Engine::Testing::EngineTest {};

// Unlike the Common tests, the expected name is complete in the entry, so it is compared as it
// stands. Failures do not end the loop, and a run reports all the mismatches.
TEST_F(GameplaySignalsTest, EveryClassIsNamedByItsNamespaceAndClassAndNoNameRepeats) {
    std::set<std::string_view> names;
    for (const auto& entry : Catalogue()) {
        EXPECT_EQ(entry.signalName, entry.expectedName);
        EXPECT_EQ(entry.instanceHash(), entry.expectedName);
        // Uniqueness is checked across both namespaces at once; insert returns false in second for
        // a name already seen.
        EXPECT_TRUE(names.insert(entry.signalName).second) << "repeated: " << entry.signalName;
    }
}

// Listeners receive a pointer to a constant map: they share the sender's object without a copy but
// cannot change it for one another.
TEST_F(GameplaySignalsTest, TheTargetMapIsOneObjectSharedByEveryListenerInItsOwnOrder) {
    using GameSystem::RevovaZevuvi::ObjectType;
    using Counts = Common::InsertionOrderedMap<ObjectType, int32_t>;
    // Frog is inserted before Zibbet, and that order is what the last check relies on. The map is
    // created mutable and converts to a pointer to const when dispatched.
    auto counts = std::make_shared<Counts>(Counts{{ObjectType::Frog, 4}, {ObjectType::Zibbet, 12}});
    std::vector<std::shared_ptr<const Counts>> seen;
    // Two passes register two separate listeners with identical code; both append to the same
    // vector.
    for (int listener = 0; listener < 2; ++listener)
        Signals::Get<GameSystem::Gameplay::MapInitialized>().AddListener(
            [&seen](std::shared_ptr<const Counts> map) { seen.push_back(std::move(map)); });
    Signals::Get<GameSystem::Gameplay::MapInitialized>().Dispatch(counts);

    // Stops the test when a listener was missed, since the lines below would otherwise index past
    // the end of the vector.
    ASSERT_EQ(seen.size(), 2u);
    // Pointer equality: each listener got the very map that was sent, not an equal copy.
    EXPECT_EQ(seen[0], counts);
    EXPECT_EQ(seen[1], counts);
    // The first element is the one inserted first, so the order survives the trip through the
    // signal.
    EXPECT_EQ(seen[0]->begin()->first, ObjectType::Frog);
}

}  // namespace
