/*
 * Exercises the map component from outside: a test changes the level, the remote settings or the
 * save, calls Prepare, sends signals such as a tap or a hint request, and compares what the map
 * reports. The fixture subscribes to those reports and appends each one to a member list, so order
 * and number can be checked as well as content. Reports of the placing itself arrive during
 * Prepare, which is why recording starts earlier and Prepare is left to each test. The second
 * fixture puts the same level under a gameplay manager on player level 1, where taps answer to the
 * current tutorial step.
 */
#include "gameplay/map/MapController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioTable.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/LevelItem.h"
#include "core/items/RocketItem.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/pools/Pools.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/audio/AudioMixer.h"
#include "engine/events/Subscription.h"
#include "engine/input/TouchScreen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/services/HapticsService.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderSaveData.h"
#include "gameplay/input/InputContainerNotifier.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/pools/SelectableItemPool.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "ui/ads/SimulatedSdkAds.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

using InputSystem::InputState;
using ::GameSystem::SaveSystem::GlobalSaveData;
using SaveSystem::RevovaZevuviSaveData;
using TutorialSystem::TutorialStepData;
using TutorialSystem::TutorialStepType;
using Vantor::Utils::Signals;

// A level of the built-in artwork B1-1 (every object drawn with its first outline, 2.4 x 1.76 units),
// played past the first-level tutorial with mistakes and time left, the committed sound table on a
// recording mixer, and every report of the map recorded.
class MapControllerTest : public Engine::Testing::EngineTest {
protected:
    // Builds everything up to, but not including, Prepare, so a test can still add objects, change
    // settings or set up a camera before the objects are placed. Initialize comes before that
    // because it makes the pool the objects are taken from.
    void SetUp() override {
        EngineTest::SetUp();
        SelectableItem::RegisterTemplate();
        GlobalSaveData::Level = Items::LevelItem(2);
        // Five mistakes and 60 seconds left keep the saved progress valid. With either at zero in
        // its mode, Prepare would drop the saved flags, as the first test shows.
        RevovaZevuviSaveData::CurrentMistakeCount = 5;
        RevovaZevuviSaveData::SetCurrentRemainingTime(60.0f);
        Engine::AudioMixer::SetRecording(true);
        Audio::AudioManager::Create(*Audio::AudioTable::Load());
        level->levelId = "B1-1";
        AddObject("B1-1_Zibbet_01", ObjectType::Zibbet, {-4.0f, 0.0f});
        AddObject("B1-1_Zibbet_02", ObjectType::Zibbet, {0.0f, 0.0f});
        AddObject("B1-1_Cat_01", ObjectType::Cat, {4.0f, 0.0f});
        map = Engine::GameObject::Create("Map")->AddComponent<MapController>();
        map->Initialize();
        root = Engine::GameObject::Create("Items")->GetTransform();
        background = Engine::GameObject::Create("Background");
        map->OnReadyMap.Add(this, "ready", [this] { ++readies; });
        map->OnUserDidCorrect.Add(this, "correct", [this] { ++corrects; });
        map->OnUserDidMistake.Add(this, "mistake", [this] { ++mistakes; });
        map->OnMapCompleted.Add(this, "completed", [this] { ++completions; });
        Record();
        StepSeconds(2.0f);  // past the mistake cooldown of the level's start
    }

    // Uses one position for both position arguments and the same outline and fill for each object,
    // so the tests can reason about places and distances without differing shapes. The order of
    // calls is the level order that ties in hint and rocket choices fall back on.
    void AddObject(std::string id, ObjectType type, Engine::Vector2 position) {
        const Engine::Vector3 at{position.x, position.y, 0.0f};
        level->levelObjects.emplace_back(std::move(id), type, at, at, "B1-1_Zibbet_01_Outline", "B1-1_Zibbet_01_Fill");
    }

    // Subscribes to the outgoing signals of the map. It has to run before Prepare, since the
    // initial counts and the first target counts are sent while the objects are being placed.
    void Record() {
        Keep(Signals::Get<Gameplay::UserDidMistake>().Subscribe([this](Engine::Vector3 point) { mistakePoints.push_back(point); }));
        // Copies the counts out of the shared map, so the expectation compares the values as they
        // were when the signal came.
        Keep(Signals::Get<Gameplay::MapInitialized>().Subscribe(
            [this](std::shared_ptr<const MapController::ObjectCount> counts) { initialCounts = *counts; }));
        Keep(Signals::Get<Gameplay::TargetCountUpdated>().Subscribe(
            [this](ObjectType type, int32_t found) { targetCounts.emplace_back(type, found); }));
        // Keeps the id, not the pointer, because the object goes back to the pool on Dispose and
        // may be gone by the time the list is compared.
        Keep(Signals::Get<Gameplay::NonSelectedItemSelected>().Subscribe(
            [this](SelectableItem* item, bool last) { newFinds.emplace_back(item->Data().ID(), last); }));
        Keep(Signals::Get<Gameplay::FinderActivated>().Subscribe([this] { ++finderOffers; }));
        Keep(Signals::Get<Gameplay::HintRequested>().Subscribe([this](SelectableItem* item) { hintTargets.push_back(Id(item)); }));
        Keep(Signals::Get<Gameplay::FinderUsed>().Subscribe(
            [this](std::vector<SelectableItem*> items) { finderTargets.push_back(Ids(items)); }));
        Keep(Signals::Get<Gameplay::RocketUsed>().Subscribe(
            [this](std::vector<SelectableItem*> items) { rocketTargets.push_back(Ids(items)); }));
        Keep(Signals::Get<Gameplay::ComboRocketUsed>().Subscribe([this](std::vector<SelectableItem*> items, Engine::Transform* source) {
            comboTargets.push_back(Ids(items));
            comboSources.push_back(source);
        }));
        Keep(Signals::Get<::Common::InputStateChanged>().Subscribe([this](InputState state) { inputStates.push_back(state); }));
        Keep(Signals::Get<::Common::TutorialStepCompleted>().Subscribe(
            [this](TutorialStepType type) { stepCompletions.push_back(type); }));
        Keep(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff, const std::function<void(bool)>&) {
                economy.emplace_back("earned", meta, diff);
            }));
        Keep(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff) {
                economy.emplace_back("consumed", meta, diff);
            }));
    }
    // Holds the subscription in the fixture for the whole test. The handlers write to fixture
    // members, so both have the same owner.
    void Keep(Engine::Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    void Prepare() { map->Prepare(level, root); }

    static std::string Id(const SelectableItem* item) { return item->Data().ID(); }
    static std::vector<std::string> Ids(const std::vector<SelectableItem*>& items) {
        std::vector<std::string> ids;
        for (const SelectableItem* item : items) ids.push_back(Id(item));
        return ids;
    }
    // Looks through the unfound objects first and then the found ones, so a test can reach an
    // object before and after its find. The result is null for an id that was not placed; Find and
    // HitOn use it unchecked, so they need an id that is on the map.
    SelectableItem* Item(std::string_view id) const {
        for (const auto& list : {map->SelectableItems(), map->SelectedItems()})
            for (SelectableItem* item : list)
                if (item->Data().ID() == id) return item;
        return nullptr;
    }

    // Makes the hit a cast on the object's centre would give, on the Selectable layer. The layer
    // is what tells the map a find from a mistake, so it must match the name used here.
    static Engine::PhysicsHit2D HitOn(SelectableItem* item) {
        const Engine::Vector3 at = item->GetTransform()->Position();
        return {item->boxCollider, item->GetGameObject(), Engine::PhysicsLayers::NameToLayer("Selectable"), {at.x, at.y}};
    }
    Engine::PhysicsHit2D MapHit(Engine::Vector2 point) const {
        return {nullptr, background, Engine::PhysicsLayers::NameToLayer("Map"), point};
    }
    // Sends the hits straight to the listeners of the click signal, without a touch or the input
    // controller. Taps made this way therefore reach the map even after it has reported a paused
    // input state. The span refers to the caller's vector, which lives until the dispatch returns.
    static void Tap(const std::vector<Engine::PhysicsHit2D>& hits) {
        Signals::Get<::Common::InputClicked>().Dispatch(std::span<const Engine::PhysicsHit2D>(hits),
                                                        static_cast<int32_t>(hits.size()));
    }
    // One hit on the map layer and no object: the plainest tap that can count as a mistake.
    void WrongTap() { Tap({MapHit({1.0f, 2.0f})}); }
    void Find(std::string_view id) { Tap({HitOn(Item(id))}); }

    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const Engine::AudioMixerEntry& entry : Engine::AudioMixer::Entries()) clips.push_back(entry.clip);
        return clips;
    }
    // Leaves out haptics calls of other kinds, so the list holds just the preset numbers in the
    // order they were played.
    static std::vector<int> HapticPresets() {
        std::vector<int> presets;
        for (const Engine::HapticsCall& call : Engine::HapticsService::Instance().Calls())
            if (call.kind == Engine::HapticsCallKind::PlayPreset) presets.push_back(call.preset);
        return presets;
    }
    // A camera over a map 20 units high, at full size and centred: with the banner margin the view box
    // of the target choices is x -2.45 .. 2.45 and y -1.9 .. 3.9 on the default screen.
    static CameraSystem::CameraManager* CenteredCamera() {
        auto* camera = CameraSystem::CameraManager::BuildForScene(nullptr);
        camera->SetMapWorldHalfSize(10.0f);
        // Zero margins, the largest size and a centred position together give the view box stated
        // above. The distances written beside the objects in the hint, banner and combo tests are
        // measured from that box and change with any of these three.
        Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(0.0f, 0.0f);
        Engine::Camera::Main()->SetOrthographicSize(camera->MaxOrthographicSize());
        Engine::Camera::Main()->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        return camera;
    }

    std::shared_ptr<LevelSystem::LevelDataSO> level = std::make_shared<LevelSystem::LevelDataSO>();
    MapController* map = nullptr;
    Engine::Transform* root = nullptr;
    Engine::GameObject* background = nullptr;
    int readies = 0;
    int corrects = 0;
    int mistakes = 0;
    int completions = 0;
    int finderOffers = 0;
    std::vector<Engine::Vector3> mistakePoints;
    MapController::ObjectCount initialCounts;
    std::vector<std::pair<ObjectType, int32_t>> targetCounts;
    std::vector<std::pair<std::string, bool>> newFinds;
    std::vector<std::string> hintTargets;
    std::vector<std::vector<std::string>> finderTargets;
    std::vector<std::vector<std::string>> rocketTargets;
    std::vector<std::vector<std::string>> comboTargets;
    std::vector<Engine::Transform*> comboSources;
    std::vector<InputState> inputStates;
    std::vector<TutorialStepType> stepCompletions;
    // Keeps the shared pointers themselves, so a test can check that the earned and the consumed
    // entry carry the very same meta and diff, not just equal ones.
    std::vector<std::tuple<std::string, std::shared_ptr<Data::RewardSignalMeta>, std::shared_ptr<Data::DiffInfo>>> economy;
    std::vector<Engine::Subscription> subscriptions;

    // Whether the SDK ad manager has a rewarded ad for the finder check: the SDK is booted with one
    // loaded at the first call, and rewarded ads are then switched on or off in its settings.
    void SetRewardedAvailable(bool available) {
        using SDKBinding::Ads::Testing::SimulatedSdkAds;
        // The SDK is booted at the first call alone; later calls just flip the setting. A test
        // that never calls this helper runs without an ad manager from here, which the test
        // without one relies on.
        if (SimulatedSdkAds::Manager() == nullptr) {
            ASSERT_TRUE(SimulatedSdkAds::Boot(FrameStep()));
        }
        Kelmwick::DaduzidozURE::Core::DaduzidozURE::Settings()->IsRewardedAdActive = available;
        ASSERT_EQ(SimulatedSdkAds::Manager()->IsRewardedAvailable(), available);
    }
};

using Counts = std::vector<std::pair<ObjectType, int32_t>>;

// Restoring depends on the modes: no mistakes left voids the progress only while live gameplay is
// on, and no time left only while timed gameplay is on. A void progress must both ignore the flags
// and delete the records, or the next Prepare would bring them back.
TEST_F(MapControllerTest, SavedFlagsComeBackUnlessTheSavedProgressIsVoid) {
    struct Case {
        bool live;
        bool timed;
        int mistakesLeft;
        float timeLeft;
        bool restored;
    };
    // Traced: 0 mistakes with live on is void, and 0 seconds with timed on is void. The same 0
    // mistakes with live off restores, as does -1 seconds with timed off, and with both modes off
    // neither zero matters.
    for (const Case& c : {Case{true, true, 2, 30.0f, true}, Case{true, true, 0, 30.0f, false},
                          Case{true, true, 2, 0.0f, false}, Case{false, true, 0, 30.0f, true},
                          Case{true, false, 2, -1.0f, true}, Case{false, false, 0, 0.0f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.mistakesLeft << " mistakes, " << c.timeLeft << " s");
        RevovaZevuviRemoteConfig::LiveGameplayActive = c.live;
        RevovaZevuviRemoteConfig::TimedGameplayActive = c.timed;
        RevovaZevuviSaveData::CurrentMistakeCount = c.mistakesLeft;
        RevovaZevuviSaveData::SetCurrentRemainingTime(c.timeLeft);
        // Written anew in each pass, since a void pass removes the records. One object is saved as
        // found and hinted, the other as hinted but unfound, so both flags are checked separately.
        RevovaZevuviSaveData::SaveSelectableItem("B1-1_Zibbet_02", true, true);
        RevovaZevuviSaveData::SaveSelectableItem("B1-1_Cat_01", false, true);
        targetCounts.clear();
        Prepare();

        const auto found = c.restored ? std::vector<std::string>{"B1-1_Zibbet_02"} : std::vector<std::string>{};
        EXPECT_EQ(Ids(map->SelectedItems()), found);
        EXPECT_EQ(Item("B1-1_Cat_01")->IsHinted(), c.restored);
        EXPECT_EQ(Item("B1-1_Cat_01")->IsHintShown(), c.restored);
        EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_02") != nullptr, c.restored);
        EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("B1-1_Cat_01") != nullptr, c.restored);
        EXPECT_EQ(initialCounts, (MapController::ObjectCount{{ObjectType::Zibbet, 2}, {ObjectType::Cat, 1}}));
        // The initial totals count found and unfound objects alike (2 and 1 in each case), while
        // these counts hold just the finds. A restored find thus starts its type at 1 of 2.
        EXPECT_EQ(targetCounts, (Counts{{ObjectType::Zibbet, c.restored ? 1 : 0}, {ObjectType::Cat, 0}}));
        // Restored finds are placed too: three objects stand under the root whether or not one was
        // already found.
        EXPECT_EQ(root->Children().size(), 3u);

        // Dispose has to empty both lists and return found and unfound objects to the pool. A
        // count above zero here would mean that objects leak from one level to the next.
        map->Dispose();
        EXPECT_TRUE(root->Children().empty());
        EXPECT_TRUE(map->SelectableItems().empty() && map->SelectedItems().empty());
        EXPECT_EQ(PoolSystem::Pools::Get<Gameplay::SelectableItemPool>()->GetCountActive(), 0);
    }
}

// The remote entry is matched against the second id part and the numeric value of the third, so
// leading zeros in the object's id do not matter: 003 is 3 and differs from 030, which is 30.
TEST_F(MapControllerTest, RemoteHideEntriesLeaveTheirObjectsOut) {
    level->levelObjects.clear();
    for (const char* id : {"L1_Zibbet_003", "L1_Zibbet_030", "L1_Cat_7"}) AddObject(id, ObjectType::Zibbet, {});
    struct Case {
        const char* mapData;
        std::vector<std::string> placed;
    };
    // Entries are split at commas, trimmed and compared without case, and empty ones are skipped.
    // Zibbet_003 hides nothing, because the object's number is compared in its short form, 3. A
    // null list, or a list for another level, hides nothing either.
    const Case cases[] = {
        {R"([{"id": "B1-1", "hide": "zibbet_3"}])", {"L1_Zibbet_030", "L1_Cat_7"}},
        {R"([{"id": "B1-1", "hide": " CAT_7 ,, Zibbet_30 "}])", {"L1_Zibbet_003"}},
        {R"([{"id": "B1-1", "hide": "Zibbet_003"}])", {"L1_Zibbet_003", "L1_Zibbet_030", "L1_Cat_7"}},
        {R"([{"id": "B1-1", "hide": null}])", {"L1_Zibbet_003", "L1_Zibbet_030", "L1_Cat_7"}},
        {R"([{"id": "B2-1", "hide": "Zibbet_3"}])", {"L1_Zibbet_003", "L1_Zibbet_030", "L1_Cat_7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapData);
        LevelSystem::Sequential::SequentialRemoteConfig::MapData = std::string(c.mapData);
        Prepare();
        EXPECT_EQ(Ids(map->SelectableItems()), c.placed);
        // All three objects have the type Zibbet, the one named Cat included, so this single count
        // covers everything placed. It shows that hidden objects are left out of the totals and
        // need not be found.
        EXPECT_EQ(initialCounts.at(ObjectType::Zibbet), static_cast<int32_t>(c.placed.size()));
        map->Dispose();
    }
}

// A missing or non-numeric third part must leave the object on the map. Hiding it by accident
// would shorten the level, so the three odd ids stay, each with its own error line, and just the
// well-formed one goes.
TEST_F(MapControllerTest, AnIdWithoutANumericThirdPartIsNotHiddenAndLogsAnError) {
    level->levelObjects.clear();
    for (const char* id : {"L1_Zibbet", "L1_Zibbet_x3", "Zibbet3", "L1_Zibbet_3"}) AddObject(id, ObjectType::Zibbet, {});
    LevelSystem::Sequential::SequentialRemoteConfig::MapData = std::string(R"([{"id": "B1-1", "hide": "Zibbet_3"}])");
    Prepare();
    EXPECT_EQ(Ids(map->SelectableItems()), (std::vector<std::string>{"L1_Zibbet", "L1_Zibbet_x3", "Zibbet3"}));
    for (const char* id : {"L1_Zibbet", "L1_Zibbet_x3", "Zibbet3"})
        EXPECT_TRUE(log.Contains(std::string("Object id ") + id + " has no numeric third part")) << id;
}

// Hits come in the order of the cast, and the background may precede an object. The whole list is
// therefore searched for an object before a map hit may count as a mistake.
TEST_F(MapControllerTest, ATapFindsTheFirstObjectHitWhateverMapHitsCameBefore) {
    Prepare();
    struct Case {
        const char* name;
        std::vector<std::string> hitIds;  // "map" for the background
        std::vector<std::string> found;
        size_t mistakeSignals;
    };
    // With map, Zibbet_01, map, Zibbet_02 the first object wins and the second stays unfound, so
    // one tap gives one find. Two map hits still make a single mistake, and a hit on neither layer
    // does nothing.
    const Case cases[] = {
        {"map then object", {"map", "B1-1_Zibbet_02"}, {"B1-1_Zibbet_02"}, 0},
        {"object then map", {"B1-1_Cat_01", "map"}, {"B1-1_Cat_01"}, 0},
        {"map between two objects", {"map", "B1-1_Zibbet_01", "map", "B1-1_Zibbet_02"}, {"B1-1_Zibbet_01"}, 0},
        {"map only", {"map", "map"}, {}, 1},
        {"neither layer", {"other"}, {}, 0},
    };
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->Dispose();
        // Finds are saved as they happen, and this save is valid, so without the clearing the
        // finds of one case would come back as already found in the next.
        RevovaZevuviSaveData::ClearSelectableItems();
        Prepare();
        mistakePoints.clear();
        // Longer than the 1 s mistake cooldown, so that a missing mistake signal in a case is due
        // to the hits and not to the time.
        StepSeconds(1.1f);
        std::vector<Engine::PhysicsHit2D> hits;
        for (const std::string& id : c.hitIds) {
            if (id == "map") hits.push_back(MapHit({0.5f, 0.25f}));
            else if (id == "other") hits.push_back({nullptr, other, 0, {0.5f, 0.25f}});
            else hits.push_back(HitOn(Item(id)));
        }
        Tap(hits);
        EXPECT_EQ(Ids(map->SelectedItems()), c.found);
        ASSERT_EQ(mistakePoints.size(), c.mistakeSignals);
        if (c.mistakeSignals == 1) {
            EXPECT_EQ(mistakePoints[0], Engine::Vector3(0.5f, 0.25f, 0.0f));
        }
    }
}

// Mistakes are limited by time: one per second, and a short pause after a pan or pinch, so that
// fingers lifted from a camera gesture do not cost a life. Refused taps leave no signal and no
// callback.
TEST_F(MapControllerTest, WrongTapsCountOncePerCooldownAndPansAndZoomsHoldThemBack) {
    Prepare();
    enum class Before { Nothing, Pan, Zoom };
    struct Step {
        float wait;
        Before before;
        float waitAfter;
        int mistakesSoFar;
    };
    // Traced: the tap at 0 s counts, the one at 0.9 s does not, and the one at 1.05 s does, so a
    // refused tap does not restart the cooldown. After a pan, 0.3 s is too early and 0.45 s is
    // enough; after a zoom, 0.5 s is too early and 0.6 s is enough.
    const Step steps[] = {
        {0.0f, Before::Nothing, 0.0f, 1},
        {0.9f, Before::Nothing, 0.0f, 1},   // inside the 1 s cooldown
        {0.15f, Before::Nothing, 0.0f, 2},  // 1.05 s after the counted one
        {1.5f, Before::Pan, 0.3f, 2},       // a pan holds wrong taps back for 0.4 s
        {0.0f, Before::Nothing, 0.15f, 3},
        {1.5f, Before::Zoom, 0.5f, 3},      // a pinch for 0.55 s
        {0.0f, Before::Nothing, 0.1f, 4},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << index++);
        StepSeconds(step.wait);
        if (step.before == Before::Pan) Signals::Get<::Common::CameraPanTriggered>().Dispatch();
        if (step.before == Before::Zoom) Signals::Get<::Common::CameraZoomTriggered>().Dispatch();
        StepSeconds(step.waitAfter);
        WrongTap();
        EXPECT_EQ(mistakes, step.mistakesSoFar);
        EXPECT_EQ(static_cast<int>(mistakePoints.size()), step.mistakesSoFar);
    }
    EXPECT_EQ(HapticPresets(), std::vector<int>(4, 2)) << "Warning for each counted one";
    // Seven taps gave four sounds, so the sound is bound to a counted mistake and not to the tap.
    EXPECT_EQ(Clips().size(), 4u);
    // Either sound may play, as the level holds both Zibbets and cats; the test must not depend on
    // which one is picked.
    for (const std::string& clip : Clips()) EXPECT_TRUE(clip == "NotZibbetFound" || clip == "NotCatFound") << clip;

    // Dispose resets the mistake time, so one level's cooldown is not carried into the next.
    map->Dispose();
    EXPECT_EQ(map->LastMistakeTime(), 0.0f);
}

// Showing a mistake and paying for it are separate: the signal, the haptic and the sound follow
// the first, the callback the second. Where mistakes are free the player still gets the feedback,
// but with live gameplay off there is none at all.
TEST_F(MapControllerTest, OnLevelOneOrWithUnlimitedLivesAWrongTapCostsNothingButStillShows) {
    struct Case {
        const char* name;
        int64_t playerLevel;
        bool unlimited;
        bool live;
        size_t signalled;
        int costs;
    };
    const Case cases[] = {
        {"level 2", 2, false, true, 1, 1},
        {"level 1", 1, false, true, 1, 0},
        {"unlimited lives", 7, true, true, 1, 0},
        {"no mistakes mode", 2, false, false, 0, 0},
    };
    // Player level 1 is also the tutorial's level. The tutorial is marked as completed so that the
    // level 1 case tests an ordinary wrong tap.
    RevovaZevuviSaveData::IsTutorialCompleted = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSaveData::Level = Items::LevelItem(c.playerLevel);
        // Starts each case without unlimited time. Otherwise the 30 minutes given in the third
        // case would still run in the fourth and hide what the mode itself does.
        GlobalSaveData::UnlimitedLive = Items::UnlimitedLiveItem(0);
        if (c.unlimited)
            GlobalSaveData::UnlimitedLive->AddInfiniteMinutes(
                30, std::make_shared<Data::DiffInfo>(Enum::DiffReason::unlimited_live, Enum::DiffReasonAction::buy));
        RevovaZevuviRemoteConfig::LiveGameplayActive = c.live;
        Prepare();
        mistakePoints.clear();
        mistakes = 0;
        // The recordings run on through all cases, so they are emptied to make the sizes below
        // those of this one tap.
        Engine::AudioMixer::Clear();
        Engine::HapticsService::Instance().ClearCalls();
        StepSeconds(1.1f);
        WrongTap();
        EXPECT_EQ(mistakePoints.size(), c.signalled);
        EXPECT_EQ(mistakes, c.costs);
        EXPECT_EQ(HapticPresets().size(), c.signalled);
        EXPECT_EQ(Clips().size(), c.signalled);
        map->Dispose();
    }
}

// Follows one level from the first find to the last: the object changes lists, the find is saved,
// counts, sound and haptic follow, and the map completes when no unfound object is left. A find
// that repeats must not move any of the counters.
TEST_F(MapControllerTest, FindsAreCountedSoundedAndCompleteTheMapOnce) {
    Prepare();
    Find("B1-1_Zibbet_02");
    EXPECT_EQ(corrects, 1);
    // The remaining objects keep their level order after one is taken out of the middle.
    EXPECT_EQ(Ids(map->SelectableItems()), (std::vector<std::string>{"B1-1_Zibbet_01", "B1-1_Cat_01"}));
    EXPECT_EQ(map->GetSelectableItem("B1-1_Zibbet_02"), nullptr) << "found objects are not searched";
    EXPECT_TRUE(Item("B1-1_Zibbet_02")->IsSelected());
    ASSERT_NE(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_02"), nullptr);
    EXPECT_TRUE(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_02")->isSelected);

    // Tapping it again sounds and punches it but counts nothing.
    Find("B1-1_Zibbet_02");
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(mistakes, 0);

    Find("B1-1_Zibbet_01");
    Find("B1-1_Cat_01");
    EXPECT_EQ(corrects, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Ids(map->SelectedItems()), (std::vector<std::string>{"B1-1_Zibbet_02", "B1-1_Zibbet_01", "B1-1_Cat_01"}));
    // The flag is true just for the find that empties the unfound list, here the third.
    EXPECT_EQ(newFinds, (std::vector<std::pair<std::string, bool>>{
                            {"B1-1_Zibbet_02", false}, {"B1-1_Zibbet_01", false}, {"B1-1_Cat_01", true}}));
    // At placing, then after each of the three new finds.
    EXPECT_EQ(targetCounts, (Counts{{ObjectType::Zibbet, 0}, {ObjectType::Cat, 0}, {ObjectType::Zibbet, 1},
                                    {ObjectType::Cat, 0}, {ObjectType::Zibbet, 2}, {ObjectType::Cat, 0},
                                    {ObjectType::Zibbet, 2}, {ObjectType::Cat, 1}}));
    // Zibbets take their sounds in turn, by an index the replayed find moved on too; cats at random.
    const std::vector<std::string> clips = Clips();
    // Three new finds and one repeated tap make four sounds but three haptics. The repeat took
    // ZibbetFound2, so the next new Zibbet plays ZibbetFound3.
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(clips.begin(), clips.begin() + 3),
              (std::vector<std::string>{"ZibbetFound1", "ZibbetFound2", "ZibbetFound3"}));
    EXPECT_TRUE(clips[3].starts_with("CatFound")) << clips[3];
    EXPECT_EQ(HapticPresets(), (std::vector<int>{4, 4, 4})) << "LightImpact per new find";

    // An already found object found again by a booster does not complete the map twice.
    Signals::Get<Gameplay::ItemSelected>().Dispatch(Item("B1-1_Cat_01"));
    // The unfound list is already empty here, so an empty list alone must not raise the
    // completion; the map has to remember that it was reported.
    EXPECT_EQ(completions, 1);
}

// An object whose type has no sound and no counter must not stop the level. The error shows once
// at placing and once at the find, and the find reports no success.
TEST_F(MapControllerTest, AnObjectOfUnknownTypeSoundsTheFallbackAndItsFindFailsWithAnErrorLine) {
    AddObject("B1-1_None_01", ObjectType::None, {8.0f, 0.0f});
    Prepare();
    EXPECT_TRUE(log.Contains("Unknown audio type for the object type: None"));
    StepSeconds(1.1f);
    Find("B1-1_None_01");
    EXPECT_TRUE(log.Contains("Unknown object type: None"));
    EXPECT_EQ(corrects, 0);
    // An ordinary object after the failed one shows that the failure left the map's listeners and
    // lists in working order.
    Find("B1-1_Cat_01");
    EXPECT_EQ(corrects, 1) << "the map goes on";
}

// Six objects less one find leaves five, the number at which the next test does get an offer. With
// the finder unlocked as well, the absent ad manager is what holds it back.
TEST_F(MapControllerTest, WithoutTheSdkAdManagerTheFinderIsNotOffered) {
    for (int i = 0; i < 3; ++i) AddObject("B1-1_Dog_0" + std::to_string(i + 1), ObjectType::Dog, {0.0f, 4.0f});
    FinderSystem::FinderSaveData::SetUnlocked(true);
    Prepare();
    Find("B1-1_Zibbet_01");
    ASSERT_EQ(map->SelectableItems().size(), 5u);
    EXPECT_EQ(finderOffers, 0);
}

// The offer is checked after each new find and needs few enough objects left, a rewarded ad, an
// unlocked finder and the remote switch. Seven objects let the test cross the limit: six left
// gives no offer, five left does.
TEST_F(MapControllerTest, TheFinderIsOfferedAfterAFindThatLeavesFewEnoughObjects) {
    for (int i = 0; i < 4; ++i) AddObject("B1-1_Dog_0" + std::to_string(i + 1), ObjectType::Dog, {0.0f, 4.0f});
    FinderSystem::FinderSaveData::SetUnlocked(true);
    SetRewardedAvailable(true);
    Prepare();
    ASSERT_EQ(map->SelectableItems().size(), 7u);
    Find("B1-1_Zibbet_01");
    EXPECT_EQ(finderOffers, 0) << "6 left";
    Find("B1-1_Zibbet_02");
    EXPECT_EQ(finderOffers, 1) << "5 left";

    struct Case {
        const char* name;
        bool ads;
        bool unlocked;
        bool available;
        int offers;
    };
    // After the case with every condition met, each case takes away one, so a failure points to
    // the condition that is not respected.
    const Case cases[] = {
        {"every condition", true, true, true, 1},
        {"no rewarded ad", false, true, true, 0},
        {"locked", true, false, true, 0},
        {"switched off", true, true, false, 0},
    };
    // Each case needs a new find, because a repeated one would not run the check. The four dogs
    // bring the unfound objects from five down to one, which stays within the limit throughout.
    const char* next[] = {"B1-1_Dog_01", "B1-1_Dog_02", "B1-1_Dog_03", "B1-1_Dog_04"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        SetRewardedAvailable(cases[i].ads);
        FinderSystem::FinderSaveData::SetUnlocked(cases[i].unlocked);
        FinderSystem::FinderRemoteConfig::FinderAvailable = cases[i].available;
        finderOffers = 0;
        Find(next[i]);
        EXPECT_EQ(finderOffers, cases[i].offers);
    }
    // The last find leaves nothing to offer the finder for.
    FinderSystem::FinderRemoteConfig::FinderAvailable = true;
    SetRewardedAvailable(true);
    FinderSystem::FinderSaveData::SetUnlocked(true);
    finderOffers = 0;
    // Every condition is met again and zero is below the limit, so it is the empty list that
    // prevents the offer.
    Find("B1-1_Cat_01");
    EXPECT_EQ(finderOffers, 0);
}

// A running finder pauses input and blocks hints and further finder offers until input is reported
// as started. Otherwise a hint could point at an object the finder is about to take.
TEST_F(MapControllerTest, TheFinderTakesTheFirstObjectsLeftAndHoldsHintsBackUntilInputStarts) {
    Prepare();
    Find("B1-1_Zibbet_02");
    // Three are asked for but just two are left, so the finder takes both and does not fail. The
    // ids are sorted before the comparison, which leaves their order open.
    FinderSystem::FinderRemoteConfig::FinderItemCount = 3;
    Signals::Get<Gameplay::FinderRequested>().Dispatch();
    ASSERT_EQ(finderTargets.size(), 1u);
    std::vector<std::string> targets = finderTargets[0];
    std::ranges::sort(targets);
    EXPECT_EQ(targets, (std::vector<std::string>{"B1-1_Cat_01", "B1-1_Zibbet_01"}));
    EXPECT_EQ(inputStates, std::vector<InputState>{InputState::Paused});

    // While the finder runs no hint target is chosen and no finder is offered.
    SetRewardedAvailable(true);
    // The ad and the unlocked finder fulfil the other conditions of an offer, so its absence after
    // the next find can be put down to the running finder.
    FinderSystem::FinderSaveData::SetUnlocked(true);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    EXPECT_TRUE(hintTargets.empty());
    Find("B1-1_Zibbet_01");
    EXPECT_EQ(finderOffers, 0);
    // The start of input ends the finder's hold: the same hint request that gave nothing before
    // now picks the one object left.
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    EXPECT_EQ(hintTargets, std::vector<std::string>{"B1-1_Cat_01"});
}

// A count of 0 would make the finder do nothing. The map replaces it by the default of 3, and with
// six objects on the map the limit of three is visible in the result.
TEST_F(MapControllerTest, AFinderCountBelowOneFallsBackToItsDefaultWithAnErrorLine) {
    for (int i = 0; i < 3; ++i) AddObject("B1-1_Dog_0" + std::to_string(i + 1), ObjectType::Dog, {});
    Prepare();
    FinderSystem::FinderRemoteConfig::FinderItemCount = 0;
    Signals::Get<Gameplay::FinderRequested>().Dispatch();
    ASSERT_EQ(finderTargets.size(), 1u);
    EXPECT_EQ(finderTargets[0].size(), 3u);
    EXPECT_TRUE(log.Contains("FinderItemCount 0 is below 1; using 3"));
}

// Hints and rockets rank by distance out of the view box, where everything inside counts as 0 and
// ties go to the earlier object. Hints prefer objects without a hint; rockets take no notice of
// hints.
TEST_F(MapControllerTest, HintsGoToTheUnhintedObjectNearestTheViewAndRocketsToTheNearestOnes) {
    level->levelObjects.clear();
    AddObject("B1-1_Zibbet_01", ObjectType::Zibbet, {-10.0f, 0.0f});  // 7.55 out of the view box
    AddObject("B1-1_Zibbet_02", ObjectType::Zibbet, {5.0f, 0.0f});    // 2.55 out
    AddObject("B1-1_Zibbet_03", ObjectType::Zibbet, {0.0f, 0.0f});    // inside
    AddObject("B1-1_Zibbet_04", ObjectType::Zibbet, {1.0f, 1.0f});    // inside, later in the list
    CenteredCamera();
    Prepare();

    Signals::Get<Gameplay::HintClicked>().Dispatch();
    // Done by hand because the hint signal just names a target; no view is present here to mark
    // it. The second request then passes over this object and takes Zibbet_04.
    Item("B1-1_Zibbet_03")->SetIsHinted(true);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    for (const char* id : {"B1-1_Zibbet_01", "B1-1_Zibbet_02", "B1-1_Zibbet_04"}) Item(id)->SetIsHinted(true);
    Signals::Get<Gameplay::HintClicked>().Dispatch();  // all hinted: all are candidates
    EXPECT_EQ(hintTargets, (std::vector<std::string>{"B1-1_Zibbet_03", "B1-1_Zibbet_04", "B1-1_Zibbet_03"}));

    struct Case {
        int64_t owned;
        int32_t fireCount;
        std::vector<std::string> targets;
    };
    // The number fired is the smaller of the rockets owned and the fire count: 2 of 3 gives two
    // targets, 5 of 3 gives three. The third is Zibbet_02 at 2.55, ahead of Zibbet_01 at 7.55.
    // With none owned no signal goes out, not even one with an empty list.
    const Case cases[] = {
        {2, 3, {"B1-1_Zibbet_03", "B1-1_Zibbet_04"}},
        {5, 3, {"B1-1_Zibbet_03", "B1-1_Zibbet_04", "B1-1_Zibbet_02"}},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        GlobalSaveData::Rocket = Items::RocketItem(c.owned);
        RocketSystem::RocketRemoteConfig::RocketFireCount = c.fireCount;
        rocketTargets.clear();
        Signals::Get<Gameplay::RocketRequested>().Dispatch();
        if (c.targets.empty()) {
            EXPECT_TRUE(rocketTargets.empty());
        } else {
            EXPECT_EQ(rocketTargets, std::vector<std::vector<std::string>>{c.targets});
        }
    }
}

// The bottom margin decides how far down the view box reaches, so the same request changes its
// answer with the banner: Zibbet_02 wins at about 0.5 against 1 below, then Zibbet_01 wins once it
// lies inside at distance 0.
TEST_F(MapControllerTest, TheBannerMarginWidensTheViewBoxAtTheBottom) {
    level->levelObjects.clear();
    AddObject("B1-1_Zibbet_01", ObjectType::Zibbet, {0.0f, -3.0f});  // 1 below the box with the banner, else inside
    AddObject("B1-1_Zibbet_02", ObjectType::Zibbet, {3.0f, 0.0f});   // 0.5 beside it
    CenteredCamera();
    Prepare();
    // The banner margin is in force before any banner signal arrives.
    EXPECT_EQ(map->MapBottomMarginY(), -8.0f);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(false);
    EXPECT_EQ(map->MapBottomMarginY(), -2.0f);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    EXPECT_EQ(hintTargets, (std::vector<std::string>{"B1-1_Zibbet_02", "B1-1_Zibbet_01"}));
}

// Combo rockets rank the other way round from owned ones: objects in view come first, the farthest
// from the given position leading, and objects out of view fill the places that remain.
TEST_F(MapControllerTest, AComboRocketTakesTheFarthestInViewFirstAndBooksItsRocketBothWays) {
    level->levelObjects.clear();
    AddObject("B1-1_Zibbet_01", ObjectType::Zibbet, {-10.0f, 0.0f});  // out, 10 away
    AddObject("B1-1_Zibbet_02", ObjectType::Zibbet, {5.0f, 0.0f});    // out, 5 away
    AddObject("B1-1_Zibbet_03", ObjectType::Zibbet, {1.0f, 0.0f});    // in, 1 away
    AddObject("B1-1_Zibbet_04", ObjectType::Zibbet, {-2.0f, 1.0f});   // in, 2.24 away
    CenteredCamera();
    Prepare();
    ComboSystem::ComboRemoteConfig::ComboRocketCount = 3;
    Engine::Transform* source = Engine::GameObject::Create("ComboRocketView")->GetTransform();
    Signals::Get<Gameplay::RocketWithPositionRequested>().Dispatch({0.0f, 0.0f, 0.0f}, source);

    // Distances from the origin are 2.24 and 1 in view, so Zibbet_04 leads Zibbet_03. One of three
    // places is left, and it goes to the nearer outside object, at 5 rather than 10.
    EXPECT_EQ(comboTargets, (std::vector<std::vector<std::string>>{{"B1-1_Zibbet_04", "B1-1_Zibbet_03", "B1-1_Zibbet_02"}}));
    EXPECT_EQ(comboSources, std::vector<Engine::Transform*>{source});
    // The rocket is a gift from the combo, so it is booked as earned and then as consumed, in that
    // order. The player's stock ends as it began, while both movements are reported.
    ASSERT_EQ(economy.size(), 2u);
    EXPECT_EQ(std::get<0>(economy[0]), "earned");
    EXPECT_EQ(std::get<0>(economy[1]), "consumed");
    EXPECT_EQ(std::get<1>(economy[0]), std::get<1>(economy[1]));
    EXPECT_EQ(std::get<2>(economy[0]), std::get<2>(economy[1]));
    const auto& meta = *std::get<1>(economy[0]);
    EXPECT_FALSE(meta.PreventAnimation());
    const auto* reward = dynamic_cast<const Data::RewardData::ConsumableRewardData*>(meta.RewardData().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemType(), Enum::ConsumableItemType::Rocket);
    // The amount booked is the fire count of ordinary rockets, not the combo's target count of 3
    // set above.
    EXPECT_EQ(reward->Amount(), RocketSystem::RocketRemoteConfig::RocketFireCount.Get());
    EXPECT_EQ(std::get<2>(economy[0])->diffReason, Enum::DiffReason::gameplay);
    EXPECT_EQ(std::get<2>(economy[0])->diffReasonAction, Enum::DiffReasonAction::combo);
}

// Three conditions together hand the start over to the rockets: they are switched on, not yet used
// in this level, and at least one is owned. If any fails, the map itself reports ready and starts
// input, as the player could otherwise not begin.
TEST_F(MapControllerTest, ReadyToGameplayStartsInputUnlessRocketsTakeOver) {
    struct Case {
        bool available;
        bool used;
        int64_t owned;
        bool starts;
    };
    for (const Case& c : {Case{true, false, 1, false}, Case{false, false, 1, true}, Case{true, true, 1, true},
                          Case{true, false, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.available << c.used << c.owned);
        RocketSystem::RocketRemoteConfig::RocketAvailable = c.available;
        RevovaZevuviSaveData::RocketUsed = c.used;
        GlobalSaveData::Rocket = Items::RocketItem(c.owned);
        Prepare();
        readies = 0;
        // Emptied after Prepare, so that what is compared comes from the ready signal alone.
        inputStates.clear();
        Signals::Get<Gameplay::ReadyToGameplay>().Dispatch();
        EXPECT_EQ(readies, c.starts ? 1 : 0);
        EXPECT_EQ(inputStates, c.starts ? std::vector<InputState>{InputState::Started} : std::vector<InputState>{});
        map->Dispose();
    }
}

// The map holds weak references, so objects destroyed along with their scene drop out of searches,
// hint choices and lists instead of being reached through dead pointers.
TEST_F(MapControllerTest, ViewsGoneWithTheirLevelAreSkipped) {
    Prepare();
    Engine::DestroyImmediate(root->GetGameObject());
    EXPECT_EQ(map->GetSelectableItem("B1-1_Cat_01"), nullptr);
    Signals::Get<Gameplay::HintClicked>().Dispatch();
    EXPECT_TRUE(hintTargets.empty());
    // Dispose must also cope with objects that can no longer be given back to the pool.
    map->Dispose();
    EXPECT_TRUE(map->SelectableItems().empty());
}

// Runs the full path from a screen touch through the input controller to the map, where the other
// tests send the click signal themselves.
TEST_F(MapControllerTest, FiveOverlappingObjectsUnderOneTouchFindOnlyTheFirstHit) {
    level->levelObjects.clear();
    for (int i = 1; i <= 5; ++i) AddObject("B1-1_Zibbet_0" + std::to_string(i), ObjectType::Zibbet, {1.0f, 1.0f});
    CenteredCamera();
    Engine::GameObject* input = Engine::GameObject::Create("Input");
    input->AddComponent<InputSystem::InputContainerNotifier>();
    input->AddComponent<InputSystem::InputController>();
    std::vector<int32_t> hitCounts;
    std::string firstHit;
    Keep(Signals::Get<::Common::InputClicked>().Subscribe(
        [&](std::span<const Engine::PhysicsHit2D> hits, int32_t count) {
            hitCounts.push_back(count);
            firstHit = hits[0].object->Name();
        }));
    Prepare();
    Signals::Get<Gameplay::ReadyToGameplay>().Dispatch();  // no rockets: input starts

    // The point lies 0.1 off the shared centre at (1, 1), well inside each object of 2.4 x 1.76
    // units, so all five are under the touch.
    Engine::TouchScreen::Tap(Engine::Camera::Main()->WorldToScreenPoint({1.1f, 1.1f, 0.0f}).XY());
    while (!Engine::TouchScreen::Idle()) StepFrame();
    StepFrame();
    // Five objects overlap, yet four hits arrive: the input side passes on a limited number. The
    // map therefore cannot count on seeing every object under a finger.
    EXPECT_EQ(hitCounts, std::vector<int32_t>{4});
    // Whichever the cast lists first (its order is the physics query's).
    EXPECT_EQ(Ids(map->SelectedItems()), std::vector<std::string>{firstHit});
    EXPECT_EQ(corrects, 1);
    EXPECT_TRUE(mistakePoints.empty());
}

// The first-level tutorial: the gameplay manager plays B1-1, whose step names its target.
class MapTutorialTest : public MapControllerTest {
protected:
    // Changes the player level to 1 after the base setup and adds the managers through which the
    // running level is found. Step extras are looked up by that level's id, so it must be the same
    // level object the map is prepared with.
    void SetUp() override {
        MapControllerTest::SetUp();
        GlobalSaveData::Level = Items::LevelItem(1);
        // The level and the manager reference are both assigned within this scope, before it
        // closes at the end of the method.
        Engine::Lifecycle::BuildScope scope;
        auto* gameplay = Engine::GameObject::Create("GameplayManager")
                             ->AddComponent<TutorialSystem::Testing::FixedLevelGameplayManager>();
        gameplay->level = level;
        Engine::GameObject::Create("AppManager")->AddComponent<Managers::AppManager>()->gameplayManager = gameplay;
    }

    // With extras, the step names B1-1_Cat_01 as the target for level B1-1. The cat comes last in
    // level order, so an ordinary choice is not mistaken for it. The 7.0 is the camera size that
    // the zoom test expects at the end.
    static std::shared_ptr<TutorialStepData> Step(TutorialStepType type, bool withExtras) {
        auto step = std::make_shared<TutorialStepData>();
        step->type = type;
        if (withExtras) step->levelExtras.insert_or_assign("B1-1", TutorialSystem::TutorialLevelExtras{"B1-1_Cat_01", 7.0f, false});
        return step;
    }
    static void Update(std::shared_ptr<TutorialStepData> step) {
        Signals::Get<::Common::TutorialStepUpdated>().Dispatch(std::move(step));
    }
};

// During a select step the map accepts just the step's target. Wrong taps and other objects are
// ignored without a mistake, so the first level cannot be lost while it is being explained.
TEST_F(MapTutorialTest, OnlyTheStepsTargetIsFoundAndNothingCostsAMistake) {
    Prepare();
    Update(Step(TutorialStepType::SelectItem, true));
    EXPECT_EQ(hintTargets, std::vector<std::string>{"B1-1_Cat_01"}) << "the step hints its target at once";

    StepSeconds(1.1f);
    WrongTap();
    Find("B1-1_Zibbet_01");
    EXPECT_TRUE(mistakePoints.empty());
    EXPECT_TRUE(map->SelectedItems().empty());

    // The target is third in the list, behind the map and another object. An ordinary tap would
    // take the first object; here the search goes on until the target is met.
    Tap({MapHit({0.0f, 0.0f}), HitOn(Item("B1-1_Zibbet_01")), HitOn(Item("B1-1_Cat_01"))});
    EXPECT_EQ(Ids(map->SelectedItems()), std::vector<std::string>{"B1-1_Cat_01"});
    // The find pauses input and completes the step, so no further tap is taken until the tutorial
    // moves on.
    EXPECT_EQ(inputStates, std::vector<InputState>{InputState::Paused});
    EXPECT_EQ(stepCompletions, std::vector<TutorialStepType>{TutorialStepType::SelectItem});
}

// The step type decides whether taps count. ShowHint takes none, even on the target; Zoom takes
// the target and reports ZoomSelect, not Zoom, so that a find before the zoom is done completes
// the later step.
TEST_F(MapTutorialTest, AFindInTheZoomStepCompletesTheZoomFindAndOtherStepsTakeNoTaps) {
    level->levelObjects.emplace_back("B1-1_Cat_02", ObjectType::Cat, Engine::Vector3{}, Engine::Vector3{},
                                     "B1-1_Zibbet_01_Outline", "B1-1_Zibbet_01_Fill");
    Prepare();
    Update(Step(TutorialStepType::ShowHint, true));
    Find("B1-1_Cat_01");
    EXPECT_TRUE(map->SelectedItems().empty());

    Update(Step(TutorialStepType::Zoom, true));
    Find("B1-1_Cat_01");
    EXPECT_EQ(stepCompletions, std::vector<TutorialStepType>{TutorialStepType::ZoomSelect});

    // Completing the tutorial clears the step but leaves the player on level 1, where a tap
    // without a step finds nothing.
    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    Find("B1-1_Cat_02");
    EXPECT_EQ(Ids(map->SelectedItems()), std::vector<std::string>{"B1-1_Cat_01"}) << "no step, no find";
}

// A step without an entry for this level leaves the target empty. The hint then falls back to the
// ordinary choice, but no tap can match, so neither the hinted object nor any other is found and
// the step stays open.
TEST_F(MapTutorialTest, AStepWithoutLevelExtrasHasNoTarget) {
    Prepare();
    Update(Step(TutorialStepType::SelectItem, false));
    EXPECT_EQ(hintTargets, std::vector<std::string>{"B1-1_Zibbet_01"}) << "an ordinary hint choice";
    Find("B1-1_Zibbet_01");
    Find("B1-1_Cat_01");
    EXPECT_TRUE(map->SelectedItems().empty());
    EXPECT_TRUE(stepCompletions.empty());
}

// A hint given during the zoom would point at a place that is still moving on the screen, so the
// map waits for the step's zoom to end. At once nothing is hinted; after 0.6 s, past the 0.5 s
// duration, the target is.
TEST_F(MapTutorialTest, AZoomedSelectStepHintsItsTargetOnceTheZoomEnds) {
    CenteredCamera();
    Prepare();
    auto step = Step(TutorialStepType::SelectItem, true);
    step->cameraIsZoomed = true;
    step->zoomDuration = 0.5f;
    Update(step);
    EXPECT_TRUE(hintTargets.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(hintTargets, std::vector<std::string>{"B1-1_Cat_01"});
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), 7.0f);
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::MapSystem
