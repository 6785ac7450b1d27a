#include "sdk/core/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/numbers/NumberFormat.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/analytics/DummyAnalyticsPlatform.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics::Testing {
namespace {

// What the recording platforms received, in arrival order, each entry led by the platform's id.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Initialises only when told to and writes the calls the tests look at into the journal; the key
// "throw" makes a generic event throw.
template <AnalyticPlatform Id>
class RecordingPlatform final : public DummyAnalyticsPlatform {
public:
    RecordingPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : DummyAnalyticsPlatform(monoHandler, std::move(settings)) {
        SetAnalyticPlatformID(Id);
        StoreUserId(std::string("id-") + std::string(Engine::ToString(Id)));
    }

    void Finish() { InitializeFinished(); }

    void Initialize(const DataCollection::UnifiedConsentStatus&) override { Note("Initialize"); }
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {
        Note("DataSharableChanged");
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void SetUserId(const std::string& userId) override { Note("SetUserId " + userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Note("Property " + name + "=" + value);
    }
    void LogGenericEvent(const std::string& key) override {
        if (key == "throw") throw std::runtime_error("service refused");
        Note("Event " + key);
    }
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters) override {
        Note("Params " + key + " {" + ToText(parameters) + "}");
    }
    void LogLevelEvent(int index, const std::string& levelId, const std::string&, LevelStatus status,
                       std::optional<float> time, const AnalyticsParameters&) override {
        Note("Level " + std::to_string(index) + " " + levelId + " " + std::string(Engine::ToString(status)) +
             " time " + (time ? Engine::Numbers::RoundTrip(*time) : "absent"));
    }

private:
    void Note(const std::string& call) { Journal().push_back(PlatformID() + ": " + call); }
};

using CloudRecorder = RecordingPlatform<AnalyticPlatform::CloudAnalytics>;
using SocialRecorder = RecordingPlatform<AnalyticPlatform::SocialNetwork>;

class AnalyticsHost : public Engine::Component {};

class AnalyticsManagerTest : public Engine::Testing::EngineTest {
protected:
    static constexpr const char* kCloudBundle = "test.analytics.cloud";
    static constexpr const char* kSocialBundle = "test.analytics.social";

    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, /*force*/ true);
        Journal().clear();
        using Mono = Engine::Component*;
        using SettingsPtr = std::shared_ptr<Core::Settings>;
        ModuleRegistry::Register<AnalyticsPlatformBase, CloudRecorder, Mono, SettingsPtr>(
            ModuleType::Analytic, kCloudBundle, "Test.Analytics.CloudRecorder");
        ModuleRegistry::Register<AnalyticsPlatformBase, SocialRecorder, Mono, SettingsPtr>(
            ModuleType::Analytic, kSocialBundle, "Test.Analytics.SocialRecorder");
        host = Engine::GameObject::Create("SDK")->AddComponent<AnalyticsHost>();
    }

    // A manager over the recording platforms of these bundles, in this order.
    void Build(std::vector<std::string> bundles) {
        settings->packageImportSettings.modules = {{true, ModuleType::Analytic, std::move(bundles)}};
        manager = std::make_unique<AnalyticsManager>(host, settings);
        manager->OnCacheReplay.Add([](AnalyticPlatform platform, bool starting) {
            Journal().push_back(std::string(Engine::ToString(platform)) +
                                (starting ? ": replay starts" : ": replay ends"));
        });
    }
    CloudRecorder& Cloud() const {
        return dynamic_cast<CloudRecorder&>(*manager->GetAnalyticsPlatform(AnalyticPlatform::CloudAnalytics));
    }
    SocialRecorder& Social() const {
        return dynamic_cast<SocialRecorder&>(*manager->GetAnalyticsPlatform(AnalyticPlatform::SocialNetwork));
    }

    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    AnalyticsHost* host = nullptr;
    std::unique_ptr<AnalyticsManager> manager;
};

// The fake clock's now, 2024-03-05 12:00 UTC, in Unix seconds.
constexpr const char* kFakeNowUnixSeconds = "1709640000";

TEST_F(AnalyticsManagerTest, CallsBeforeAndDuringInitialisationArriveOnceInOrderThenFirstSession) {
    for (const bool firstSession : {true, false}) {
        SCOPED_TRACE(firstSession);
        Journal().clear();
        Build({kCloudBundle});
        std::string key = "before_start";
        manager->LogGenericEvent(key);
        key = "changed after the call";  // the cache holds its own copies
        manager->Initialize({}, firstSession, {});
        AnalyticsParameters parameters{{"Reason", LevelStatus::Retry}, {"Missing", std::monostate{}}};
        manager->LogGenericEventWithParams("while_starting", parameters);
        parameters.clear();
        manager->SetUserProperty("segment", "lapsed");
        // Never cached: they reach the platform at once.
        manager->SetUserId("user-1");
        manager->OnDataSharableChanged({});
        manager->OnApplicationPause(true, false);
        Cloud().Finish();
        manager->LogGenericEvent("after_start");

        std::vector<std::string> expected = {
            "CloudAnalytics: Initialize",
            "CloudAnalytics: SetUserId user-1",
            "CloudAnalytics: DataSharableChanged",
            "CloudAnalytics: Pause",
            "CloudAnalytics: replay starts",
            "CloudAnalytics: Event before_start",
            "CloudAnalytics: Params while_starting {Reason: Retry, Missing: }",
            "CloudAnalytics: Property segment=lapsed",
            "CloudAnalytics: replay ends",
        };
        if (firstSession) {
            expected.push_back("CloudAnalytics: Event FirstSession");
            expected.push_back(std::string("CloudAnalytics: Property FirstSessionTime=") +
                               kFakeNowUnixSeconds);
        }
        expected.push_back("CloudAnalytics: Event after_start");
        EXPECT_EQ(Journal(), expected);
        EXPECT_TRUE(
            log.Contains("Applying cached data to analytics platform : CloudAnalytics with 3 records."));
    }
}

TEST_F(AnalyticsManagerTest, TwoPlatformsOneReadyTheOtherGetsTheCallFromItsCacheLater) {
    Build({kCloudBundle, kSocialBundle});
    manager->Initialize({}, false, {});
    Social().Finish();
    Journal().clear();
    manager->LogGenericEvent("level_completed_5");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SocialNetwork: Event level_completed_5"}));
    EXPECT_FALSE(manager->GetPlatformInitializeStatus(0));
    EXPECT_TRUE(manager->GetPlatformInitializeStatus(1));

    Cloud().Finish();
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "SocialNetwork: Event level_completed_5", "CloudAnalytics: replay starts",
                             "CloudAnalytics: Event level_completed_5", "CloudAnalytics: replay ends"}));
}

TEST_F(AnalyticsManagerTest, TheCacheKeepsTheFirst8192CallsAndDropsTheNextWithALine) {
    Build({kCloudBundle});
    for (std::size_t i = 0; i <= AnalyticsCacher::MaxRecordCount; ++i)
        manager->LogGenericEvent("e" + std::to_string(i));
    EXPECT_TRUE(log.Contains(
        "Max record count reached at 8192, discarding analytic event for method : LogGenericEvent"));
    manager->Initialize({}, false, {});
    Journal().clear();
    Cloud().Finish();
    ASSERT_EQ(Journal().size(), AnalyticsCacher::MaxRecordCount + 2);  // with the replay's two marks
    EXPECT_EQ(Journal()[1], "CloudAnalytics: Event e0");
    EXPECT_EQ(Journal()[AnalyticsCacher::MaxRecordCount], "CloudAnalytics: Event e8191");
}

TEST_F(AnalyticsManagerTest, AThrowingRecordIsLoggedAndTheReplayGoesOn) {
    Build({kCloudBundle});
    manager->LogGenericEvent("first");
    manager->LogGenericEvent("throw");
    manager->LogGenericEvent("last");
    manager->Initialize({}, false, {});
    Journal().clear();
    Cloud().Finish();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"CloudAnalytics: replay starts", "CloudAnalytics: Event first",
                                        "CloudAnalytics: Event last", "CloudAnalytics: replay ends"}));
    EXPECT_TRUE(log.Contains("platform:CloudAnalytics - method:LogGenericEvent -> service refused"));
}

TEST_F(AnalyticsManagerTest, ALevelEventWithoutTimeSendsZeroAndTheLevelPropertyOnlyToReadyPlatforms) {
    Build({kCloudBundle, kSocialBundle});
    manager->Initialize({}, false, {});
    Social().Finish();
    Journal().clear();
    manager->LogLevelEvent(12, "L12", "s-1", LevelStatus::Success, std::nullopt, {});
    Cloud().Finish();
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "SocialNetwork: Level 12 L12 Success time 0",
                             "SocialNetwork: Property level=12",
                             "CloudAnalytics: replay starts",
                             "CloudAnalytics: Level 12 L12 Success time 0",
                             "CloudAnalytics: replay ends",
                         }));
}

TEST_F(AnalyticsManagerTest, PlatformLookupsAndTheSinglePlatformForms) {
    Build({kCloudBundle, kSocialBundle});
    manager->Initialize({}, false, {});
    Cloud().Finish();
    Social().Finish();
    EXPECT_EQ(manager->PlatformCount(), 2);
    const struct {
        int index;
        std::optional<std::string> id;
        bool initialized;
    } cases[] = {{-1, std::nullopt, false},
                 {0, "CloudAnalytics", true},
                 {1, "SocialNetwork", true},
                 {2, std::nullopt, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager->GetPlatformID(c.index), c.id) << c.index;
        EXPECT_EQ(manager->GetPlatformInitializeStatus(c.index), c.initialized) << c.index;
    }
    EXPECT_EQ(manager->GetAnalyticsPlatform(AnalyticPlatform::Pondmetrics), nullptr);
    EXPECT_EQ(manager->GetUserIdsEachPlatform(),
              (std::vector<std::pair<std::string, std::string>>{{"CloudAnalytics", "id-CloudAnalytics"},
                                                                {"SocialNetwork", "id-SocialNetwork"}}));

    Journal().clear();
    manager->LogGenericEvent("only_social", AnalyticPlatform::SocialNetwork);
    manager->LogGenericEventWithParams("nobody", {}, AnalyticPlatform::Pondmetrics);
    manager->LogGenericEventWithParams("RatingResult", "rating", 4);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SocialNetwork: Event only_social",
                                                   "CloudAnalytics: Params RatingResult {rating: 4}",
                                                   "SocialNetwork: Params RatingResult {rating: 4}"}));
}

TEST_F(AnalyticsManagerTest, WithoutAnInstalledPlatformTheDummyAnswersAtOnce) {
    Build({});
    EXPECT_TRUE(log.Contains(
        "Forcing AnalyticsManager to use Dummy platform, since there is no platform available."));
    EXPECT_EQ(manager->GetPlatformID(0), "Dummy");
    manager->Initialize({}, true, {});
    EXPECT_TRUE(manager->GetPlatformInitializeStatus(0));
    EXPECT_TRUE(log.Contains("Dummy LogGenericEvent triggered with FirstSession params."));
    manager->LogGenericEvent("UserAcceptedConsent");
    EXPECT_TRUE(log.Contains("Dummy LogGenericEvent triggered with UserAcceptedConsent params."));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Analytics::Testing
