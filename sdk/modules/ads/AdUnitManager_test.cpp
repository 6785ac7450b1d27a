/*
 * Checks how a comma-separated setting becomes a list of ad units, how duplicate and unknown ids
 * behave, which loaded unit is picked and what is logged. Each test builds its manager through the
 * same parser the platform uses, marks units with UpdateIsLoaded and then compares id lists or
 * captured log lines.
 */
#include "sdk/modules/ads/AdUnitManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/WorkerTasks.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ads/MediationAdPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

class AdUnitManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // LogOtherAdUnits writes debug lines, so a higher log level would leave the last test
        // nothing to count.
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
    }

    static std::vector<std::string> Ids(const std::vector<AdUnit>& units) {
        std::vector<std::string> ids;
        for (const auto& unit : units) ids.push_back(unit.id);
        return ids;
    }

    // Uses the real parser, so trimming is tested together with AddAdUnit dropping empty ids: " ,
    // " parses to two empty ids and the manager stays empty.
    AdUnitManager FromList(const std::string& list) {
        AdUnitManager manager;
        for (const auto& id : MediationAdPlatform::ParseAdUnitIds(list)) manager.AddAdUnit(id);
        return manager;
    }
};

}  // namespace

TEST_F(AdUnitManagerTest, ListedIdsAreTrimmedAndEmptyOnesLeftOut) {
    struct Case {
        std::string list;
        std::vector<std::string> ids;
    };
    for (const Case& c : std::vector<Case>{{" a , b ", {"a", "b"}},
                                           {"a,,b,", {"a", "b"}},
                                           {"\tsingle\n", {"single"}},
                                           {"", {}},
                                           {" , ", {}}}) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(Ids(FromList(c.list).AdUnits()), c.ids);
    }
}

TEST_F(AdUnitManagerTest, ADuplicateIdIsListedTwiceButOnlyTheFirstEntryIsEverLoaded) {
    AdUnitManager units = FromList("a, b, a");
    EXPECT_TRUE(log.Contains("AdUnit a already exists."));
    EXPECT_EQ(Ids(units.AdUnits()), (std::vector<std::string>{"a", "b", "a"}));

    // The lookup holds index 0 for a, so index 2 stays unloaded and is still returned after b.
    units.UpdateIsLoaded("a", true, 3.0);
    EXPECT_TRUE(units.AdUnits()[0].isLoaded);
    EXPECT_FALSE(units.AdUnits()[2].isLoaded);
    EXPECT_EQ(Ids(units.GetOrderedUnLoadedList()), (std::vector<std::string>{"b", "a"}));

    // With an eCPM of 9 the unknown id would beat the 3 of a if it had been added, so the choice
    // of a shows that it was not.
    units.UpdateIsLoaded("z", true, 9.0);
    EXPECT_TRUE(log.Contains("AdUnit z not found."));
    EXPECT_EQ(units.GetLoadedAdUnit()->id, "a");
}

TEST_F(AdUnitManagerTest, TheLoadedUnitWithTheBestEcpmIsChosenAndTiesGoToTheEarlierOne) {
    AdUnitManager units = FromList("a, b, c, d");
    EXPECT_FALSE(units.IsAnyLoaded());
    EXPECT_FALSE(units.GetLoadedAdUnit().has_value());

    units.UpdateIsLoaded("a", true, 1.2);
    units.UpdateIsLoaded("b", true, 2.5);
    units.UpdateIsLoaded("d", true, 2.5);
    EXPECT_TRUE(units.IsAnyLoaded());
    EXPECT_EQ(units.GetLoadedAdUnit()->id, "b");
    EXPECT_EQ(Ids(units.GetOrderedUnLoadedList()), (std::vector<std::string>{"c"}));

    // With b out, the 2.5 of d beats the 1.2 of a although a stands earlier; list order only
    // breaks ties.
    units.UpdateIsLoaded("b", false, 0);
    EXPECT_EQ(units.GetLoadedAdUnit()->id, "d");

    units.ClearAdUnits();
    EXPECT_TRUE(units.AdUnits().empty());
    units.UpdateIsLoaded("a", true, 1);  // the lookup went with the list
    EXPECT_TRUE(log.Contains("AdUnit a not found."));
}

TEST_F(AdUnitManagerTest, OtherLoadedUnitsAreLoggedBestFirst) {
    AdUnitManager units = FromList("a, b, c");
    units.UpdateIsLoaded("a", true, 1.5);
    units.UpdateIsLoaded("c", true, 4);
    units.LogOtherAdUnits();
    // The lines come from a worker thread, and reading the log before the workers are idle could
    // miss them.
    Engine::WorkerTasks::WaitIdle();

    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.message.find("Other loaded ad unit") != std::string::npos) lines.push_back(entry.message);
    // Unit b was never loaded, so two lines remain, and 4 comes before 1.5 although a is listed
    // before c.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Other loaded ad unit: c with ecpm: 4"), std::string::npos);
    EXPECT_NE(lines[1].find("Other loaded ad unit: a with ecpm: 1.5"), std::string::npos);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
