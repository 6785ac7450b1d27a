/*
 * Plays won and lost levels through the GameplayFinished signal and reads the log lines they
 * leave, to check which milestones go out, how often and in which order. Finish raises the signal,
 * Step lets the SDK run, and Milestones then counts the lines for one event name. The helper is
 * static while the fixture is not, so each test starts it itself and the fixture's destructor
 * stops it.
 */
#include "sdk/binding/analytics/AnalyticsEventHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/ProgressSignalMeta.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "engine/events/Subscription.h"
#include "sdk/core/SdkTestFixture.h"

namespace SDKBinding::Analytics {
namespace {

using GameSystem::Gameplay::GameplayFinished;
using GameSystem::Gameplay::GameplayResultData;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// The SDK on its stand-in attribution platform, whose calls leave one line each.
class AnalyticsEventHelperTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Done between the base SetUp and Boot, so that the SDK boots without the app tracking
        // module.
        std::erase_if(Settings()->packageImportSettings.modules, [](const auto& module) {
            return module.type == Kelmwick::DaduzidozURE::Core::ModuleType::AppTracking;
        });
        Boot();
        Step(3);
    }
    // The helper's listener does not belong to the fixture; without this call it would still be
    // there for the next test.
    ~AnalyticsEventHelperTest() override { AnalyticsEventHelper::Dispose(); }

    // A level of that number played and ended, as the gameplay reports it.
    static void Finish(int64_t level, bool success) {
        // The save and the result start with the same number, so they can differ only if a
        // listener changes the save during the dispatch.
        GlobalSaveData::Level = GameSystem::Items::LevelItem(level);
        auto result = std::make_shared<GameplayResultData>(
            GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
        result->SetLevelNumber(level);
        Signals::Get<GameplayFinished>().Dispatch(success, result);
    }
    // Both destinations must show the same count, so the returned number speaks for both. The
    // comma and the closing quote end the name: a search for level_completed_30 does not also
    // count level_completed_300.
    int Milestones(const std::string& name) const {
        const int tracked = CountOf("Dummy TrackEvent triggered with " + name + ",");
        const int logged = CountOf("Sending generic log event with key '" + name + "'");
        EXPECT_EQ(tracked, logged) << name;
        return tracked;
    }
};

// 80 and 300 are in LevelsToSend, 300 being its last entry. 85 falls in the gap between 80 and 90,
// and 90 is in the list but lost.
TEST_F(AnalyticsEventHelperTest, AWonMilestoneLevelGoesToAttributionThenToTheFanOut) {
    AnalyticsEventHelper::Initialize();
    Finish(80, true);
    Finish(85, true);
    Finish(90, false);
    Finish(300, true);
    Step();
    EXPECT_EQ(Milestones("level_completed_80"), 1);
    EXPECT_LT(IndexOf("Dummy TrackEvent triggered with level_completed_80,"),
              IndexOf("Sending generic log event with key 'level_completed_80'"));
    EXPECT_EQ(Milestones("level_completed_85"), 0);
    EXPECT_EQ(Milestones("level_completed_90"), 0);
    EXPECT_EQ(Milestones("level_completed_300"), 1);
}

TEST_F(AnalyticsEventHelperTest, TheLevelIsTheFinishedLevelsOwnWhateverRaisedTheSavedLevelFirst) {
    // After a reload the application object listens before the helper and raises the level at once.
    const Engine::Subscription raiser =
        Signals::Get<GameplayFinished>().Subscribe([](bool success, const auto&) {
            if (success)
                GlobalSaveData::Level = GameSystem::Items::LevelItem(GlobalSaveData::Level->Amount() + 1);
        });
    AnalyticsEventHelper::Initialize();
    // The second call must not add a second listener, or the count for level 80 would be 2.
    AnalyticsEventHelper::Initialize();
    Finish(80, true);
    Step();
    EXPECT_EQ(GlobalSaveData::Level->Amount(), 81);
    // The raiser has already moved the save from 80 to 81. A helper that read the save would look
    // up 81, which is no milestone, and send nothing.
    EXPECT_EQ(Milestones("level_completed_80"), 1);
    EXPECT_EQ(Milestones("level_completed_81"), 0);

    AnalyticsEventHelper::Dispose();
    // 100 is a milestone and the level is won, so a count of zero can only come from the dropped
    // listener.
    Finish(100, true);
    Step();
    EXPECT_EQ(Milestones("level_completed_100"), 0);
}

}  // namespace
}  // namespace SDKBinding::Analytics
