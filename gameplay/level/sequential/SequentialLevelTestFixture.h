#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/testing/TemporaryAssets.h"
#include "gameplay/level/sequential/SequentialLevel.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/map/MapController.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/MapSignals.h"
#include "ui/analytics/AnalyticsClientTestFixture.h"

namespace GameSystem::LevelSystem::Sequential::Testing {

// A sequential controller over four small levels ("B4-2" first: 600 s remote, "B5-2" 480 s remote,
// "B6-2" and "X1-1" on their own 100 s), built as the scene builds it and initialised; with the SDK's
// analytics client taking the level events where a suite reads them.
class SequentialLevelTest : public SDKBinding::Analytics::Testing::AnalyticsClientTest {
protected:
    explicit SequentialLevelTest(bool withAnalyticsClient = false) : withAnalyticsClient_(withAnalyticsClient) {}

    static constexpr int kObjects = 12;

    void SetUp() override {
        AnalyticsClientTest::SetUp();
        for (const char* id : {"B4-2", "B5-2", "B6-2", "X1-1"}) WriteLevel(id);
        ASSERT_TRUE(assets.Write("Levels/B5-2/_sprites.json", R"({"sprites": [{"name": "B5-2_Background",
            "textureSize": {"x": 2048, "y": 2048}, "rect": {"width": 2048, "height": 2048}, "pixelsPerUnit": 100}]})"));
        SequentialRemoteConfig::LevelOrder = "B4-2,B5-2,B6-2,X1-1";
        SequentialRemoteConfig::ExcludedLevelCountFromStart = 1;
        SetLevelNumber(2);
        if (withAnalyticsClient_) StartAnalyticsClient();
        controller = SequentialLevelController::BuildForScene(nullptr);
        controller->InitializeController();
        ForgetSentEvents();
    }

    void WriteLevel(const std::string& id) {
        std::string objects;
        // Ids run from _01 to _12 in two digits, and the first object gets no leading comma, which
        // would make the JSON invalid.
        for (int i = 1; i <= kObjects; ++i)
            objects += fmt::format(R"({0}{{"id": "{1}_Zibbet_{2:02}", "type": 1, "outlineId": "o", "fillId": "f"}})",
                                   i == 1 ? "" : ",", id, i);
        // The part after the dash becomes the collection number: 2 for B4-2, 1 for X1-1.
        ASSERT_TRUE(assets.Write("LevelData/" + id + "_LevelData.json",
                                 fmt::format(R"({{"levelId": "{0}", "collectionType": {1}, "levelTime": 100,
                                                "levelObjects": [{2}]}})",
                                             id, id.substr(id.find('-') + 1), objects)));
    }

    static void SetLevelNumber(int64_t number) { SaveSystem::GlobalSaveData::Level = Items::LevelItem(number); }

    void Request(Gameplay::GameplayStartType type,
                 Gameplay::GameplayStartActionDetail detail = Gameplay::GameplayStartActionDetail::start) {
        // One data object goes through both calls, properties before the action, so both see the
        // same type and detail.
        auto data = std::make_shared<Gameplay::GameplayStartActionData>(detail, type, LevelBaseType::Sequential);
        controller->SetControllerProperties(data);
        controller->OnGameplayStartAction(data);
    }

    // The running level is null until one is started, so call this only after a Request.
    SequentialLevel& Level() const { return *controller->RunningLevel(); }
    RevovaZevuvi::MapSystem::MapController& Map() const { return *controller->mapController; }
    // A find by the map's own path: the first unfound object is selected.
    void FindNext() const {
        // Calling front on an empty list is undefined, so the find stops here when no object is
        // left.
        ASSERT_FALSE(Map().SelectableItems().empty());
        Vantor::Utils::Signals::Get<Gameplay::ItemSelected>().Dispatch(Map().SelectableItems().front());
    }
    // A counted mistake as the level hears it (the map's tap rule is the map's own concern).
    void Mistake() const { Map().OnUserDidMistake.Invoke(); }

    // "type/detail" of each level event sent.
    std::vector<std::string> SentKinds() const {
        std::vector<std::string> kinds;
        for (const auto& event : SentLevelEvents()) kinds.push_back(event.ProgressType + "/" + event.ProgressDetail.value_or(""));
        return kinds;
    }

    Engine::Testing::TemporaryAssets assets;
    // Null until SetUp has built it; the fixture does not delete it.
    SequentialLevelController* controller = nullptr;
    std::vector<Engine::Subscription> listeners;

private:
    bool withAnalyticsClient_;
};

}  // namespace GameSystem::LevelSystem::Sequential::Testing
