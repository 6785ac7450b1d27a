/*
 * Feeds the manager small fake features with JSON conditions and counts how often each is
 * unlocked. Signals are handled during the dispatch, so a test changes level, stars or clock,
 * sends a signal and reads the count right away. The manager also keeps pointers to features that
 * live inside a single loop turn, which is why the loops replace it before the turn ends.
 */
#include "gameplay/unlock/UnlockManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/items/LevelItem.h"
#include "core/items/StarItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Clock.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/IUnlockable.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::UnlockSystem {

namespace {

using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// Two alternatives: level 8, or day index 3. The index starts at 0 on the first day, so 3 is the
// fourth day.
constexpr const char* kLevel8OrDay3 =
    R"({"or":[{"and":[{"type":"0","count":8}]},{"and":[{"type":"2","count":3}]}]})";

// A feature whose conditions are parsed from its text on every read, as the features' remote JSON is.
class Feature : public IUnlockable {
public:
    explicit Feature(std::string json) : json(std::move(json)) {}

    bool Locked() const override { return locked; }
    bool Available() const override { return available; }
    std::shared_ptr<UnlockConditionsToBeOrd> UnlockConditions() const override {
        return UnlockConditionsToBeOrd::FromJson(json);
    }
    // The lock is cleared before the callback runs, so a re-test started from the callback finds
    // the feature unlocked and does not unlock it again.
    void Unlock() override {
        locked = false;
        ++unlocks;
        if (onUnlock) onUnlock();
    }
    void Lock() override { locked = true; }

    std::string json;
    bool locked = true;
    bool available = true;
    int unlocks = 0;
    std::function<void()> onUnlock;
};

class UnlockManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the player on day 0, so a day condition is met only by the days a test adds.
        GlobalSaveData::FirstOpenDate = Engine::Clock::UtcNow();
        NewManager();
    }

    // A manager with an empty list, as on the next launch; the previous one goes.
    void NewManager() {
        // The old manager is destroyed first, so it neither answers later signals nor keeps its
        // pointers to earlier features.
        if (manager_ != nullptr) Engine::DestroyImmediate(manager_);
        manager_ = Engine::GameObject::Create("UnlockManager");
        manager_->AddComponent<UnlockManager>();
    }

    static void Register(Feature& feature) { Signals::Get<::Common::AddUnlockable>().Dispatch(&feature); }
    static void GrantProgress() { Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr); }
    static void SetLevel(int64_t level) { GlobalSaveData::Level = Items::LevelItem(level); }
    static void SetStars(int64_t stars) { GlobalSaveData::Star = Items::StarItem(stars); }
    static void PassDays(int days) { Engine::Clock::Advance(Engine::TimeSpan::FromDays(days)); }

private:
    Engine::GameObject* manager_ = nullptr;
};

// The first row falls one short on both sides, with level 7 and day 2. The next two meet one side
// each, and the last meets both but still unlocks once.
TEST_F(UnlockManagerTest, LevelEightOrTheFourthDayUnlocksAtRegistration) {
    struct Case {
        int64_t level;
        int days;
        bool unlocked;
    };
    for (const Case c : {Case{7, 2, false}, Case{8, 0, true}, Case{1, 3, true}, Case{12, 5, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", day " << c.days);
        GlobalSaveData::FirstOpenDate = Engine::Clock::UtcNow() - Engine::TimeSpan::FromDays(c.days);
        SetLevel(c.level);
        Feature feature(kLevel8OrDay3);
        Register(feature);
        EXPECT_EQ(feature.unlocks, c.unlocked ? 1 : 0);
        // The list may still point to this turn's feature, which is destroyed at the closing
        // brace.
        NewManager();
    }
}

TEST_F(UnlockManagerTest, AWaitingFeatureUnlocksOnceWhenProgressOrMidnightMeetsItsConditions) {
    Feature byLevel(kLevel8OrDay3);
    Feature byDay(kLevel8OrDay3);
    Register(byLevel);
    SetLevel(7);
    GrantProgress();
    EXPECT_EQ(byLevel.unlocks, 0);
    SetLevel(8);
    GrantProgress();
    EXPECT_EQ(byLevel.unlocks, 1);

    // Back to level 1, so that the second feature does not unlock on registration and can only be
    // opened by the day.
    SetLevel(1);
    Register(byDay);
    PassDays(2);
    Signals::Get<::Common::Midnight>().Dispatch();
    EXPECT_EQ(byDay.unlocks, 0);
    // The third day in total: index 2 was not enough above, and index 3 meets the count.
    PassDays(1);
    Signals::Get<::Common::Midnight>().Dispatch();
    EXPECT_EQ(byDay.unlocks, 1);

    // Unlocked features have left the list: locking themselves again brings no second call.
    byLevel.Lock();
    byDay.Lock();
    // Level 9 meets the conditions of both features, so one that was still listed would be
    // unlocked again and raise the sum to 3.
    SetLevel(9);
    GrantProgress();
    EXPECT_EQ(byLevel.unlocks + byDay.unlocks, 2);
}

// Each row is tested twice: at registration with level 1 and no stars, then with 50 of each. The
// row asking for 51 stars stays locked although its level condition holds from the start.
TEST_F(UnlockManagerTest, RegistrationRules) {
    struct Case {
        const char* name;
        const char* json;
        bool locked;
        bool available;
        int unlocksAtRegistration;
        int unlocksOnceMet;  // after level 50 and 50 stars, locked and available again
    };
    const char* level50 = R"({"or":[{"and":[{"type":"0","count":50}]}]})";
    const std::vector<Case> cases = {
        {"already unlocked: dropped without a call", level50, false, true, 0, 0},
        {"unavailable: dropped until the next launch", level50, true, false, 0, 0},
        {"a negative count always holds", R"({"or":[{"and":[{"type":"0","count":-1}]}]})", true, true, 1, 1},
        {"an empty group holds", R"({"or":[{"and":[]}]})", true, true, 1, 1},
        {"no group never unlocks", R"({"or":[]})", true, true, 0, 0},
        {"no or member never unlocks", R"({})", true, true, 0, 0},
        {"stars count", R"({"or":[{"and":[{"type":"Star","count":50}]}]})", true, true, 0, 1},
        {"every condition of a group must hold",
         R"({"or":[{"and":[{"type":"0","count":1},{"type":"1","count":51}]}]})", true, true, 0, 0},
        {"an unknown type counts 0", R"({"or":[{"and":[{"type":"7","count":1}]}]})", true, true, 0, 0},
        {"an unknown type with count 0 holds", R"({"or":[{"and":[{"type":"7","count":0}]}]})", true, true, 1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(1);
        SetStars(0);
        Feature feature(c.json);
        feature.locked = c.locked;
        feature.available = c.available;
        Register(feature);
        EXPECT_EQ(feature.unlocks, c.unlocksAtRegistration);
        // Makes a feature that was dropped at registration eligible again, so a count that stays
        // at 0 shows it has left the list.
        feature.locked = true;
        feature.available = true;
        SetLevel(50);
        SetStars(50);
        GrantProgress();
        EXPECT_EQ(feature.unlocks, c.unlocksOnceMet);
        NewManager();
    }
}

// A type written as an unknown word makes the whole text invalid, unlike the unknown number 7 in
// the rules above, which is accepted and counts 0.
TEST_F(UnlockManagerTest, MalformedConditionsKeepTheFeatureLockedAndAreReportedOnEachTest) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Covers cut-off text, null entries, a count given as a string, an unknown type name, a count
    // of 2 to the 32nd power, a root that is not an object, and very deep nesting.
    for (const std::string& json :
         {std::string("{\"or\":"), std::string(R"({"or":[null]})"), std::string(R"({"or":[{"and":[null]}]})"),
          std::string(R"({"or":[{"and":[{"type":"0","count":"8"}]}]})"),
          std::string(R"({"or":[{"and":[{"type":"Levels","count":1}]}]})"),
          std::string(R"({"or":[{"and":[{"type":"0","count":4294967296}]}]})"), std::string("[1]"), deep}) {
        SCOPED_TRACE(json.substr(0, 40));
        // High enough for the level counts of 1 and 8 in the list, so only the failed parse can
        // keep those features locked.
        SetLevel(100);
        Feature feature(json);
        log.Clear();
        Register(feature);
        const size_t errorsAtRegistration = log.Count(Engine::LogChannel::Error);
        EXPECT_GE(errorsAtRegistration, 1u);
        EXPECT_TRUE(log.Contains("Could not parse json"));
        GrantProgress();
        // The count grows because the feature stayed on the list and its text was parsed again.
        EXPECT_GT(log.Count(Engine::LogChannel::Error), errorsAtRegistration);
        EXPECT_EQ(feature.unlocks, 0);
        EXPECT_TRUE(feature.Locked());
        NewManager();
    }
}

TEST_F(UnlockManagerTest, AnUnlockThatRegistersOrGrantsProgressDuringARetestLosesNoFeature) {
    const char* level5 = R"({"or":[{"and":[{"type":"0","count":5}]}]})";
    const char* level9 = R"({"or":[{"and":[{"type":"0","count":9}]}]})";
    Feature opener(level5);
    Feature behind(level5);
    Feature registeredOnUnlock(level9);
    // When the opener unlocks, the new feature joins the list and the nested walk unlocks
    // `behind`. The outer walk then meets `behind` already unlocked and drops it without a second
    // call.
    opener.onUnlock = [&] {
        Register(registeredOnUnlock);
        GrantProgress();  // a nested re-test over the same list
    };
    Register(opener);
    Register(behind);
    SetLevel(5);
    GrantProgress();
    EXPECT_EQ(opener.unlocks, 1);
    EXPECT_EQ(behind.unlocks, 1);
    EXPECT_EQ(registeredOnUnlock.unlocks, 0);
    // Passes only if the feature added in the middle of the walk was still on the list afterwards.
    SetLevel(9);
    GrantProgress();
    EXPECT_EQ(registeredOnUnlock.unlocks, 1);
    EXPECT_EQ(opener.unlocks + behind.unlocks, 2);
}

TEST_F(UnlockManagerTest, AConditionReadsAsItsCountAndTheTypesTranslation) {
    Engine::Testing::TemporaryAssets assets;
    ASSERT_TRUE(assets.Write(
        "Localization/Terms.json",
        R"({"languages":[{"code":"en","rightToLeft":false}],"terms":{"Common/Day":{"en":"Days"}}})"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The word comes from the temporary table written above.
    EXPECT_EQ((UnlockCondition{UnlockConditionType::Day, 3}).ToString(), "3 Days");
}

}  // namespace

}  // namespace GameSystem::UnlockSystem
