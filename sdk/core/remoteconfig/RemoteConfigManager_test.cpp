/*
 * Drives the manager end to end against a simulated service that reads its values from a JSON file
 * in the test's data folder. A test writes that file, creates and initialises a manager, reports
 * the conversion data to start a fetch, then steps frames and checks the static fields, the
 * recorded events and the log. The fields are static, so they belong to no manager and outlive
 * each one. Settings must be changed before the manager is created and initialised, and a handler
 * sees only what is raised after it is added.
 */
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/services/CloudCoreService.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/remoteconfig/ABRemoteConfigs.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"
#include "sdk/core/remoteconfig/StoreRemoteConfigs.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ModuleList.h"
#include "sdk/modules/cloud/CloudServicesController.h"
#include "sdk/modules/remoteconfig/CloudRemoteConfigPlatform.h"

namespace RemoteConfigTests {

using namespace Kelmwick::DaduzidozURE::Core;
using namespace Kelmwick::DaduzidozURE::Core::RemoteConfig;
using Engine::LogChannel;

// An enum field accepts an enumerator's name, so "Hard" gives Hard, while the error line prints
// the kept value as its number, "1" for Normal.
ENGINE_ENUM(TestDifficulty, int32_t, (Easy, 0), (Normal, 1), (Hard, 2))

// Ordered by full name: this class comes before TestTuningDuplicate.
struct TestTuning : RemoteConfigClass<TestTuning> {
    static constexpr std::string_view FullName = "Tests.A.TestTuning";
    ENGINE_FIELD(int32_t, Lives, 5);
    // Needs 64 bits: the test value 9000000000 is beyond the int32_t maximum of 2147483647.
    ENGINE_FIELD(int64_t, Big, 1);
    ENGINE_FIELD(float, Speed, 1.5f);
    ENGINE_FIELD(double, Ratio, 0.5);
    ENGINE_FIELD(bool, Enabled, false);
    ENGINE_FIELD(std::string, Title, std::string("plain"));
    ENGINE_FIELD(TestDifficulty, Difficulty, TestDifficulty::Normal);
    ENGINE_FIELD(std::vector<int32_t>, Steps, std::vector<int32_t>{9});
    ENGINE_FIELD(std::vector<bool>, Flags, std::vector<bool>{true});
    ENGINE_FIELD(std::vector<float>, Weights, std::vector<float>{0.5f, 2.0f});
    ENGINE_FIELD(std::vector<std::string>, Names, std::vector<std::string>{"a"});
    // A list of double is no supported list type, unlike the list of float above, so "1_2" is
    // refused and {1.0} stays.
    ENGINE_FIELD(std::vector<double>, Unsupported, std::vector<double>{1.0});
    // CollectFields skips members that are not public, so a remote "hidden" value never reaches
    // this field.
    ENGINE_FIELD(int32_t, hidden, 3, Engine::Member::NonPublic());
};

// Shares the name Lives with TestTuning. The field lookup holds one field per name, so the 9 here
// is never overwritten, but the defaults dictionary still meets the second field and logs it as a
// duplicate.
struct TestTuningDuplicate : RemoteConfigClass<TestTuningDuplicate> {
    static constexpr std::string_view FullName = "Tests.B.TestTuningDuplicate";
    ENGINE_FIELD(int32_t, Lives, 9);
};

struct Host : Engine::Component {};

// The handlers added here capture the fixture and append to its vectors, so a manager must not
// outlive the fixture; the tests keep each one in a local variable.
class RemoteConfigManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        Kelmwick::DaduzidozURE::Modules::RegisterModules();
        settings = std::make_shared<Settings>();
        // This entry selects the cloud platform. With the module list cleared, the manager falls
        // back to the stand-by platform.
        settings->packageImportSettings.modules.push_back(
            {true, ModuleType::RemoteConfig,
             {Kelmwick::DaduzidozURE::Modules::RemoteConfig::CloudRemoteConfigPlatform::PackageBundle}});
        settings->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
    }

    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    void WriteValues(const std::string& json) {
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(DataDir() / "values.json", json));
    }

    std::unique_ptr<RemoteConfigManager> CreateAndInitialize() {
        auto manager = std::make_unique<RemoteConfigManager>(
            host, settings, [this](const Engine::Json& layout, const std::string&, StoreInfoSource source) {
                storeLayouts.push_back(layout);
                storeSources.push_back(source);
            });
        // Added before Initialize so that a fetch reported during start-up would be recorded too.
        manager->OnRemoteFetched.Add([this](bool isInLoading, float) { fetchedInLoading.push_back(isInLoading); });
        manager->Initialize({}, false, Engine::DateTime());
        StepFrames(4);  // cloud core check, fetch settings, defaults
        return manager;
    }

    // The first call fetches even with an empty key. A second call on the same manager needs a
    // different key, or the platform treats the data as unchanged and starts nothing.
    void FetchNow(RemoteConfigManager& manager, std::string_view conversionKey = {}) {
        manager.SetIsReadyToFetch(conversionKey);
        StepFrames(4);  // fetch, activation
    }

    // Counts the matching lines, which Contains cannot do, so a test can prove that a refusal is
    // logged exactly once.
    size_t ErrorLinesWith(const std::string& text) const {
        return static_cast<size_t>(std::ranges::count_if(log.Entries(), [&](const auto& entry) {
            return entry.channel == LogChannel::Error && entry.message.find(text) != std::string::npos;
        }));
    }

    std::shared_ptr<Settings> settings;
    Host* host = nullptr;
    std::vector<bool> fetchedInLoading;
    std::vector<Engine::Json> storeLayouts;
    std::vector<StoreInfoSource> storeSources;
};

TEST_F(RemoteConfigManagerTest, RemoteValuesConvertByTheFieldsType) {
    // Lists are split at '_' and their entries are trimmed, so "1_2_ 3" becomes 1, 2, 3. A plain
    // text such as Title keeps its spaces.
    WriteValues(R"({
        "Lives": "3.0", "Big": "9000000000", "Speed": "2.25", "Ratio": "0.125", "Enabled": "true",
        "Title": "  spaced  ", "Difficulty": "Hard", "Steps": "1_2_ 3", "Flags": "1_0_2",
        "Weights": "0.5_ 1.25", "Names": " x _y", "hidden": "8"
    })");
    auto manager = CreateAndInitialize();
    FetchNow(*manager);
    // True means the fetch arrived while loading was still open, which is the condition for the
    // values below to be written.
    ASSERT_EQ(fetchedInLoading, std::vector<bool>{true});
    EXPECT_EQ(TestTuning::Lives.Get(), 3);  // a whole number written with a point
    EXPECT_EQ(TestTuning::Big.Get(), 9000000000);
    EXPECT_FLOAT_EQ(TestTuning::Speed.Get(), 2.25f);
    EXPECT_DOUBLE_EQ(TestTuning::Ratio.Get(), 0.125);
    EXPECT_TRUE(TestTuning::Enabled.Get());
    EXPECT_EQ(TestTuning::Title.Get(), "  spaced  ");
    EXPECT_EQ(TestTuning::Difficulty.Get(), TestDifficulty::Hard);
    EXPECT_EQ(TestTuning::Steps.Get(), (std::vector<int32_t>{1, 2, 3}));
    // In a list of flags "1" is true and "0" is false; "2" is accepted and reads as false.
    EXPECT_EQ(TestTuning::Flags.Get(), (std::vector<bool>{true, false, false}));
    // Exact comparison works because 0.5 and 1.25 have exact binary forms.
    EXPECT_EQ(TestTuning::Weights.Get(), (std::vector<float>{0.5f, 1.25f}));
    EXPECT_EQ(TestTuning::Names.Get(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(TestTuning::hidden.Get(), 3);  // not a key
    EXPECT_EQ(TestTuningDuplicate::Lives.Get(), 9);  // the first class of the name takes the value
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Remote config has duplicate field named -> Lives"));
}

TEST_F(RemoteConfigManagerTest, MalformedValuesLogTheFieldAndKeepTheDefault) {
    // Each value breaks its field in a different way: "1e40" is beyond int64_t, "99999999999" is
    // beyond int32_t, and "1_x" has one bad entry, which refuses the whole list.
    WriteValues(R"({"Lives": "many", "Steps": "", "Flags": "1_x", "Speed": "NaN", "Big": "1e40",
                    "Difficulty": "Impossible", "Enabled": "maybe", "Unsupported": "1_2",
                    "InterstitialCooldown": "99999999999", "Ratio": null, "Title": 7})");
    auto manager = CreateAndInitialize();
    FetchNow(*manager);
    // Reads "many" a second time. The platform remembers the last refused text for each key, so
    // the count below must stay at one.
    manager->TrySetValueFromRemote("Lives");  // the same value again: no second line
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
    EXPECT_TRUE(TestTuning::Steps.Get().empty());  // an empty text is an empty array, not an error
    EXPECT_EQ(TestTuning::Flags.Get(), std::vector<bool>{true});
    EXPECT_FLOAT_EQ(TestTuning::Speed.Get(), 1.5f);
    EXPECT_EQ(TestTuning::Big.Get(), 1);
    EXPECT_EQ(TestTuning::Difficulty.Get(), TestDifficulty::Normal);
    EXPECT_FALSE(TestTuning::Enabled.Get());
    EXPECT_EQ(TestTuning::Unsupported.Get(), std::vector<double>{1.0});
    EXPECT_EQ(DaduzidozURERemoteConfigs::InterstitialCooldown.Get(), 30);
    EXPECT_DOUBLE_EQ(TestTuning::Ratio.Get(), 0.5);  // null is no number
    EXPECT_EQ(TestTuning::Title.Get(), "7");         // the service hands out texts
    // The searched text stops before the value itself, so one pattern serves all of these keys.
    for (const char* field :
         {"Lives", "Flags", "Speed", "Big", "Difficulty", "Enabled", "InterstitialCooldown", "Ratio"}) {
        EXPECT_EQ(ErrorLinesWith(std::string("Remote config key \"") + field + "\": the value "), 1u)
            << field;
    }
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Remote config key \"Lives\": the value \"many\" is not a whole number "
                             "in -2147483648..2147483647; keeping \"5\""));
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Remote config key \"Unsupported\": the value \"1_2\" is not a "
                             "'_'-separated list of any number of entries, each of a type"));
    // The description lists each enumerator with its number, so the line shows what the key
    // accepts.
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Remote config key \"Difficulty\": the value \"Impossible\" is not one "
                             "of Easy (0), Normal (1), Hard (2); keeping \"1\""));
    EXPECT_FALSE(log.Contains(LogChannel::Error, "\"Steps\""));
}

TEST_F(RemoteConfigManagerTest, ValuesStopApplyingOnceLoadingCompletes) {
    WriteValues(R"({"Lives": "7"})");
    // One second of latency keeps the fetch in flight while loading completes, which is the case
    // under test.
    settings->RemoteConfigSimulation.fetchLatencySeconds = 1.0f;
    auto manager = CreateAndInitialize();
    bool loadingCompleted = false;
    manager->OnLoadingCompleted.Add([&] { loadingCompleted = true; });
    manager->SetIsReadyToFetch();
    // Lets the fetch get under way before the fields are frozen.
    StepFrames(2);
    manager->SetLoadingCompleted();
    EXPECT_TRUE(loadingCompleted);
    // Passes the one second of latency, so the result arrives after the freeze.
    StepSeconds(1.5f);
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Canceling fetch result due to already completed loading screen."));
    ASSERT_EQ(fetchedInLoading, std::vector<bool>{false});  // still reported, so nobody waits
    EXPECT_TRUE(manager->IsRemoteFetched());

    // A refetch activates but never writes the frozen fields.
    std::vector<bool> refetched;
    // The callback gets true although no field changes: it reports the outcome of the refetch, not
    // whether values were applied.
    manager->RefetchRemoteConfig([&](bool ok) { refetched.push_back(ok); });
    StepSeconds(1.5f);
    EXPECT_EQ(refetched, std::vector<bool>{true});
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
    // A second call only warns; the fields were frozen by the first.
    manager->SetLoadingCompleted();
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Loading was already completed"));
}

TEST_F(RemoteConfigManagerTest, TheSameConversionDataNeverFetchesTwice) {
    WriteValues(R"({"Lives": "6"})");
    auto manager = CreateAndInitialize();
    // A fetched-handler that reports the conversion data again must not start a fetch loop.
    std::string segment = "segment-a";
    // The handler runs inside the fetched event, so it calls back into the platform while the
    // first fetch is still being reported. It captures segment by reference and so reports the
    // same key as the latest FetchNow.
    manager->OnRemoteFetched.Add([&](bool, float) { manager->SetIsReadyToFetch(segment); });
    FetchNow(*manager, segment);
    // Extra frames give an unwanted second fetch time to show up in the count.
    StepFrames(10);
    EXPECT_EQ(Engine::RemoteConfigService::Instance().FetchRequestCount(), 1);
    EXPECT_EQ(fetchedInLoading.size(), 1u);

    segment = "segment-b";
    FetchNow(*manager, segment);  // changed data asks once more
    StepFrames(10);
    EXPECT_EQ(Engine::RemoteConfigService::Instance().FetchRequestCount(), 2);
}

TEST_F(RemoteConfigManagerTest, ANewRunStartsFromThePreviousActivationWithoutFetching) {
    WriteValues(R"({"Lives": "4"})");
    {
        // The inner scope destroys the first manager before the services are reset, as at the end
        // of a run.
        auto first = CreateAndInitialize();
        FetchNow(*first);
        ASSERT_EQ(TestTuning::Lives.Get(), 4);
    }
    Engine::RemoteConfigService::Instance().Reset();
    Engine::CloudCoreService::Instance().Reset();
    // The fields are static and would still hold 4 from the first manager. Back at the default of
    // 5, a 4 can only come from the stored activation.
    TestTuning::Descriptor().ResetToDefaults();
    Kelmwick::DaduzidozURE::Modules::Cloud::CloudServicesController::Reset();
    // The source now says 2, so reading 4 proves that the value did not come from this file.
    WriteValues(R"({"Lives": "2"})");
    auto second = CreateAndInitialize();
    EXPECT_EQ(TestTuning::Lives.Get(), 4);
    EXPECT_EQ(Engine::RemoteConfigService::Instance().FetchRequestCount(), 0);
    // Applying the previous activation does not count as a fetch, so code that waits for one still
    // waits.
    EXPECT_FALSE(second->IsRemoteFetched());
}

TEST_F(RemoteConfigManagerTest, FailedAndThrottledFetchesStillReportFetched) {
    WriteValues(R"({"Lives": "6"})");
    auto manager = CreateAndInitialize();
    // The outcome applies to the next fetch, so it is set after initialisation and before
    // FetchNow.
    Engine::RemoteConfigService::Instance().SetNextFetchOutcome(Engine::RemoteConfigFetchOutcome::Throttle);
    FetchNow(*manager);
    // A throttled fetch raises the event as well, so code waiting for it goes on with the
    // defaults.
    EXPECT_EQ(fetchedInLoading, std::vector<bool>{true});
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Fetch throttled until "));
}

TEST_F(RemoteConfigManagerTest, ABTestsAreReadAroundAnInvalidOne) {
    // Each test is a JSON text inside the JSON file, hence the escaped quotes. Slot 3 is broken
    // and slot 10 is the last one read, so a valid test after the bad one must still be found.
    WriteValues(R"({
        "ABTestConfig1": "{\"is_for_new_user\":true,\"test_id\":11,\"test_name\":\"shop\",\"test_variant\":\"b\"}",
        "ABTestConfig3": "{broken",
        "ABTestConfig10": "{\"test_id\":12,\"test_name\":\"tutorial\",\"test_variant\":\"a\"}"
    })");
    auto manager = CreateAndInitialize();
    int updates = 0;
    // Joins after initialisation, so only the pass that follows the fetch is counted.
    manager->OnUserABDataUpdated.Add([&] { ++updates; });
    FetchNow(*manager);
    EXPECT_EQ(updates, 1);
    const auto& tests = manager->UserAbConfigDataList();
    // Stops the test here on a wrong size, since the lines below index the list.
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].testName, "shop");
    EXPECT_TRUE(tests[0].isForNewUser);
    EXPECT_EQ(tests[0].testId, 11);
    EXPECT_EQ(tests[0].remoteConfigSource, "CloudRemoteConfig");
    // Slot 10 lands at index 1: the list is packed, and neither unset nor invalid slots leave a
    // gap.
    EXPECT_EQ(tests[1].testName, "tutorial");
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Given ABTestConfig json is not valid. Please check your configuration! -> ABTestConfig3-{broken"));
}

TEST_F(RemoteConfigManagerTest, TheStoreLayoutReachesThePurchaseManager) {
    // The layout is given as an object here, not as text. The service hands it out as text and
    // UpdateStoreInfo parses it again.
    WriteValues(R"({"StoreInfoConfig": {"storeItemLists": []}})");
    auto manager = CreateAndInitialize();
    FetchNow(*manager);
    ASSERT_EQ(storeLayouts.size(), 1u);
    EXPECT_TRUE(storeLayouts[0].contains("storeItemLists"));
    EXPECT_EQ(storeSources[0], StoreInfoSource::RemoteConfig);

    WriteValues(R"({"StoreInfoConfig": "[not a layout"})");
    // A new key is needed because the first FetchNow already used the empty one.
    FetchNow(*manager, "new conversion data");
    // The broken layout raises no event, so the purchase manager keeps the earlier one.
    EXPECT_EQ(storeLayouts.size(), 1u);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Invalid StoreInfoConfig. Exception: "));
}

TEST_F(RemoteConfigManagerTest, WithoutTheModuleTheStandByKeepsDefaultsAndStillReports) {
    // Must come before the manager is created, while the platform is still to be chosen.
    settings->packageImportSettings.modules.clear();
    WriteValues(R"({"Lives": "6"})");
    auto manager = CreateAndInitialize();
    // Before any fetch a refetch only logs an error, and it accepts an empty callback.
    manager->RefetchRemoteConfig(nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "To make refetch remote config, remote config must be fetched."));
    FetchNow(*manager);
    EXPECT_EQ(fetchedInLoading, std::vector<bool>{true});
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
    // The key is known, but the stand-by platform has no service value for it, so the default
    // stays.
    manager->TrySetValueFromRemote("Lives");
    EXPECT_EQ(TestTuning::Lives.Get(), 5);
}

TEST_F(RemoteConfigManagerTest, DirectAccessByKeyReportsBadKeys) {
    auto manager = CreateAndInitialize();
    // Writes the given value directly, without asking the service.
    manager->TrySetValue("Lives", 12);
    EXPECT_EQ(TestTuning::Lives.Get(), 12);
    manager->TrySetValue("Lives", "twelve");
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Remote config key \"Lives\": the value \"twelve\" is not a whole number"));
    Engine::Json value;
    EXPECT_TRUE(manager->TryGetValue("Title", "fallback", value));
    EXPECT_EQ(value, "plain");
    // For an unknown key the result is false and the output holds the fallback, not the "plain"
    // left by the call above.
    EXPECT_FALSE(manager->TryGetValue("Nope", "fallback", value));
    EXPECT_EQ(value, "fallback");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Given key couldn't be found. Key: Nope"));
    manager->TrySetValueFromRemote("");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Key can not be null or empty"));
}

TEST_F(RemoteConfigManagerTest, TheLoadingFlagIsMissedAfterTwelveSeconds) {
    auto manager = CreateAndInitialize();
    // With the limit at 12 seconds, 11.5 must stay silent and 12.5 in total must warn. The half
    // second on either side leaves room for the frames already stepped.
    StepSeconds(11.5f);
    EXPECT_FALSE(log.Contains(LogChannel::Warning, "Loading completed flag not set"));
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Loading completed flag not set for Remote Config Manager!"));

    // A manager destroyed before its check is due leaves nothing running on the host.
    log.Clear();
    // The new manager is built before the assignment destroys the old one. The old check has
    // already given its warning, and the log was cleared after it.
    manager = CreateAndInitialize();
    manager.reset();
    // Longer than the 12 second limit, so a check that survived its manager would have warned by
    // now.
    StepSeconds(13.0f);
    EXPECT_FALSE(log.Contains(LogChannel::Warning, "Loading completed flag not set"));
}

}  // namespace RemoteConfigTests
