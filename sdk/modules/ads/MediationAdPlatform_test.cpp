/*
 * Drives the ad platform through its public calls against the engine's ad network and header
 * bidding services, whose fill rates, prices, latencies and outcomes each test sets. Results are
 * read from two sides: the loads, shows and banner actions the services recorded, and the events
 * the platform raised. Service answers arrive as frames are stepped, so a test steps before it
 * checks them. Ids and keys go into the settings before Build or Start, and subscriptions come
 * after, since the events belong to the platform. A table of member pointers runs the same checks
 * on interstitial and rewarded ads.
 */
#include "sdk/modules/ads/MediationAdPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/platform/Platform.h"
#include "engine/services/AdNetworkService.h"
#include "engine/services/HeaderBiddingService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::Ads::AdErrorEvent;
using Core::Ads::AdPlatformBase;
using Core::Ads::AdSuccessEvent;
using Core::Ads::AdType;
using Engine::AdNetworkFormat;

Engine::AdNetworkService& Network() {
    return Engine::AdNetworkService::Instance();
}
Engine::HeaderBiddingService& Bidding() {
    return Engine::HeaderBiddingService::Instance();
}

// What tells the two unit-list formats apart in a test.
struct UnitFormat {
    // Shown by SCOPED_TRACE, so that a failure inside the shared loops tells which format it
    // belongs to.
    const char* name;
    AdNetworkFormat format;
    AdType adType;
    std::vector<std::string> units;  // as listed in the settings: first, second, third
    // Called as (platform.get()->*f.load)(); the get() is needed because std::unique_ptr has no
    // ->* operator.
    void (MediationAdPlatform::*load)();
    void (MediationAdPlatform::*show)();
    bool (MediationAdPlatform::*isAvailable)(const std::string&);
    // Points at the event object inside the base class, not at a function, so a test can subscribe
    // to the matching event of either format.
    Engine::Event<const std::string&> AdPlatformBase::*showEvent;
    Engine::Event<const AdErrorEvent&> AdPlatformBase::*missedEvent;
    const char* missedName;
};

// The unit ids must match those that SetUp puts into the settings, in the same order, since
// LoadThreeUnits gives the first, second and third unit different roles.
const std::vector<UnitFormat>& UnitFormats() {
    static const std::vector<UnitFormat> formats{
        {"interstitial",
         AdNetworkFormat::Interstitial,
         AdType::Interstitial,
         {"ia", "ib", "ic"},
         &MediationAdPlatform::LoadInterstitial,
         &MediationAdPlatform::ShowInterstitial,
         &MediationAdPlatform::IsInterstitialAvailable,
         &AdPlatformBase::OnInterstitialShow,
         &AdPlatformBase::OnInterstitialMissedOpportunity,
         "interstitial_missed_opportunity"},
        {"rewarded",
         AdNetworkFormat::Rewarded,
         AdType::Rewarded,
         {"ra", "rb", "rc"},
         &MediationAdPlatform::LoadRewarded,
         &MediationAdPlatform::ShowRewarded,
         &MediationAdPlatform::IsRewardedAvailable,
         &AdPlatformBase::OnRewardedShow,
         &AdPlatformBase::OnRewardedMissedOpportunity,
         "rewarded_missed_opportunity"},
    };
    return formats;
}

class MediationAdPlatformTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        auto& configs = settings->SDKConfigs;
        // Initialize gives up when this key is empty, so a test about a missing key clears it
        // before building the platform.
        configs.MediationSdkKey = "sdk-key";
        configs.AndroidBannerAdUnitId = "banner";
        configs.AndroidAppOpenAdUnitId = "open";
        // The uneven spaces are deliberate input for the id parser: the tests expect plain ia, ib
        // and ic from this text.
        configs.AndroidInterstitialAdUnitIds = " ia , ib ,ic";
        configs.AndroidRewardedAdUnitIds = "ra, rb, rc";
    }
    void TearDown() override {
        // Subscriptions go first because they belong to events inside the platform, and the
        // platform goes before the engine it runs on is torn down.
        subscriptions.clear();
        platform.reset();
        EngineTest::TearDown();
    }

    MediationAdPlatform& Build() {
        // The old platform is destroyed before the new one is constructed. With the assignment
        // alone, the new one would be built while the old one still existed.
        platform.reset();
        platform = std::make_unique<MediationAdPlatform>(nullptr, settings);
        return *platform;
    }
    // Built, initialised and the network ready.
    MediationAdPlatform& Start(bool dataSharable = true) {
        Build();
        Core::DataCollection::UnifiedConsentStatus consent;
        consent.dataSharable = dataSharable;
        platform->Initialize(consent);
        // The network reports that it is ready in a later frame. One step is enough only without
        // an initialisation latency, so the test that sets one calls Initialize itself.
        StepFrame();
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(platform->IsInitialized);
        return *platform;
    }
    static Core::DataCollection::UnifiedConsentStatus Consent(bool dataSharable) {
        Core::DataCollection::UnifiedConsentStatus consent;
        consent.dataSharable = dataSharable;
        return consent;
    }

    // The units of a format asked of the network, in order.
    static std::vector<std::string> LoadedUnits(AdNetworkFormat format) {
        // Reads the network's whole record, not just the latest load, so expected lists include
        // the requests of earlier rounds.
        std::vector<std::string> ids;
        for (const auto& load : Network().Loads())
            if (load.format == format) ids.push_back(load.adUnitId);
        return ids;
    }
    static std::vector<std::string> ShownUnits(AdNetworkFormat format) {
        std::vector<std::string> ids;
        for (const auto& show : Network().Shows())
            if (show.format == format) ids.push_back(show.adUnitId);
        return ids;
    }

    // The first unit loads at an eCPM of 1.2, the second at 2.5, the third not at all.
    void LoadThreeUnits(const UnitFormat& f) {
        // In the first round only the first unit can fill, at 1200, which is the eCPM of 1.2. The
        // second round opens the second unit at 2500, or 2.5, and leaves the third at no fill.
        Network().SetUnitFillRate(f.units[1], 0);
        Network().SetUnitFillRate(f.units[2], 0);
        Network().SetNetworks({{"Low", 1, 1200}});
        (platform.get()->*f.load)();
        // The answers must be in before the second load, because that load skips units already
        // loaded. This is also why the first unit keeps its 1.2 after the network is swapped.
        StepFrame();
        Network().SetUnitFillRate(f.units[1], 1);
        Network().SetNetworks({{"High", 1, 2500}});
        (platform.get()->*f.load)();
        StepFrame();
    }

    // Records the event names (or "label:id" for events that carry an ad unit id) in their order.
    template <class... Args>
    void Record(Engine::Event<Args...>& event, std::string label = {}) {
        // The argument types of the event pick the NameOf overload. All recorded events go into
        // one list, so comparing it checks their order across different events as well as their
        // names.
        subscriptions.push_back(
            event.Subscribe([this, label](Args... args) { names.push_back(NameOf(label, args...)); }));
    }
    // Takes the base event type, so success and error events both land here. The label is ignored
    // because the event brings its own name.
    static std::string NameOf(const std::string&, const Core::Ads::AdEvent& e) { return e.AdEventName; }
    static std::string NameOf(const std::string&, const Core::Ads::AdEvent& e,
                              const Core::Ads::AdInfo& info) {
        // Impressions add the ad type from the second argument, giving for example
        // rewarded_ad_impression_data_ready/Rewarded.
        return e.AdEventName + "/" + Engine::ToString(info.AdType);
    }
    static std::string NameOf(const std::string& label, const std::string& id) { return label + ":" + id; }
    static std::string NameOf(const std::string& label) { return label; }

    // Shared with the platform, not copied: a test that changes the banner position after Build
    // sees the change at the next load.
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    std::unique_ptr<MediationAdPlatform> platform;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> names;
};

}  // namespace

TEST_F(MediationAdPlatformTest, UnitsLoadSideBySideAndShowBestEcpmFirst) {
    Start();
    for (const UnitFormat& f : UnitFormats()) {
        SCOPED_TRACE(f.name);
        // Local to one pass of the loop and captured by reference, so the subscriptions must be
        // cleared before the pass ends.
        std::vector<std::string> shows;
        subscriptions.push_back(
            (platform.get()->*f.showEvent).Subscribe([&](const std::string& id) { shows.push_back(id); }));
        std::vector<AdErrorEvent> missed;
        subscriptions.push_back(
            (platform.get()->*f.missedEvent).Subscribe([&](const AdErrorEvent& e) { missed.push_back(e); }));

        LoadThreeUnits(f);
        // Every load asks for all unloaded units; the loaded first one is not asked again.
        EXPECT_EQ(LoadedUnits(f.format),
                  (std::vector<std::string>{f.units[0], f.units[1], f.units[2], f.units[1], f.units[2]}));
        // An empty id asks about the best loaded unit, not about one in particular.
        EXPECT_TRUE((platform.get()->*f.isAvailable)(""));

        (platform.get()->*f.show)();
        (platform.get()->*f.show)();
        // The second unit, at 2.5, goes before the first, at 1.2, although it loaded later. The
        // two shows run without a frame between them, so a show has to release its unit at once
        // for the next to pick the other.
        EXPECT_EQ(ShownUnits(f.format), (std::vector<std::string>{f.units[1], f.units[0]}));
        EXPECT_EQ(shows, ShownUnits(f.format));
        EXPECT_TRUE(missed.empty());

        EXPECT_FALSE((platform.get()->*f.isAvailable)(""));
        (platform.get()->*f.show)();  // nothing loaded
        // Stops the test here if nothing was recorded, since the next lines read the first
        // element.
        ASSERT_EQ(missed.size(), 1u);
        EXPECT_EQ(missed[0].AdEventName, f.missedName);
        // Written as a number and not as kMissedOpportunityCode, so changing the constant makes
        // this test fail.
        EXPECT_EQ(missed[0].AdErrorCode, -2);
        EXPECT_EQ(missed[0].AdType, f.adType);
        EXPECT_EQ(missed[0].PlatformId, MediationAdPlatform::kPlatformId);
        EXPECT_EQ(ShownUnits(f.format).size(), 2u);
        subscriptions.clear();
    }
}

TEST_F(MediationAdPlatformTest, ABestUnitThatIsNotReadyMakesAMissedOpportunityThoughAnotherIsLoaded) {
    Start();
    for (const UnitFormat& f : UnitFormats()) {
        SCOPED_TRACE(f.name);
        int missed = 0;
        subscriptions.push_back(
            (platform.get()->*f.missedEvent).Subscribe([&](const AdErrorEvent&) { ++missed; }));
        LoadThreeUnits(f);
        // The unit list still holds this unit as loaded at the best price, while the network now
        // says it cannot be shown.
        Network().SetUnitNotReady(f.units[1], true);

        // Asking must not change the list. If it dropped the unit, the show below would take the
        // first unit and no opportunity would be missed.
        EXPECT_FALSE((platform.get()->*f.isAvailable)(""));  // asks for the best unit
        EXPECT_TRUE((platform.get()->*f.isAvailable)(f.units[0]));
        (platform.get()->*f.show)();
        EXPECT_EQ(missed, 1);
        EXPECT_TRUE(ShownUnits(f.format).empty());  // the next best is not tried

        // The not-ready unit went unloaded: the next show takes the other one.
        (platform.get()->*f.show)();
        EXPECT_EQ(ShownUnits(f.format), (std::vector<std::string>{f.units[0]}));
        EXPECT_EQ(missed, 1);
        subscriptions.clear();
    }
}

TEST_F(MediationAdPlatformTest, HeaderBiddingBidsOnlyOnTheFirstLoadOfEachFormat) {
    auto& configs = settings->SDKConfigs;
    configs.HeaderBiddingAndroidAppId = "hb-app";
    configs.HeaderBiddingAndroidBannerSlotId = "hb-banner";
    configs.HeaderBiddingAndroidInterstitialSlotId = "hb-inter";
    configs.HeaderBiddingAndroidRewardedSlotId = "hb-rewarded";
    Start();
    // With a second of latency the bid is still open when the loads are checked; the later steps
    // of 1.1 seconds go just past it.
    Bidding().SetLatency(1.0);

    // Not allowed by the remote configuration: straight to mediation, and the first bid is still to come.
    platform->LoadBanner();
    EXPECT_TRUE(Bidding().Requests().empty());
    EXPECT_EQ(Network().BannerActions().size(), 1u);

    platform->IsHeaderBiddingEnabled = true;
    // Keeps this unit unloaded, so the second interstitial load has something left to request.
    Network().SetUnitFillRate("ic", 0);
    platform->LoadInterstitial();
    // The first unit waits for the bid; the others go at once.
    EXPECT_EQ(LoadedUnits(AdNetworkFormat::Interstitial), (std::vector<std::string>{"ib", "ic"}));
    ASSERT_EQ(Bidding().Requests().size(), 1u);
    EXPECT_EQ(Bidding().Requests()[0].kind, Engine::HeaderBiddingRequestKind::Video);
    EXPECT_EQ(Bidding().Requests()[0].slotId, "hb-inter");
    EXPECT_EQ(Bidding().Requests()[0].width, 320);
    EXPECT_EQ(Bidding().Requests()[0].height, 480);
    EXPECT_EQ(Bidding().Requests()[0].mediationNetwork, MediationAdPlatform::kPlatformId);
    // Once the bid has arrived, the first unit is requested last, after ib and ic, with the
    // response among its extra parameters.
    StepSeconds(1.1f);
    const auto& withBid = Network().Loads().back();
    EXPECT_EQ(withBid.adUnitId, "ia");
    EXPECT_TRUE(withBid.localExtraParameters.contains(Engine::HeaderBiddingService::kResponseKey));

    platform->LoadInterstitial();  // ic failed: it goes again, without a bid
    // By now ia and ib are loaded, so ic is the only unit left. The request count stays at one,
    // because this format has used its bid.
    EXPECT_EQ(LoadedUnits(AdNetworkFormat::Interstitial).back(), "ic");
    EXPECT_EQ(Bidding().Requests().size(), 1u);

    // A failed bid is attached as the error and the load goes on.
    Bidding().SetNextFailure({7, "no bid"});
    platform->LoadRewarded();
    ASSERT_EQ(Bidding().Requests().size(), 2u);
    // Rewarded ads have a first bid of their own, not used up by the interstitial's.
    EXPECT_EQ(Bidding().Requests()[1].slotId, "hb-rewarded");
    StepSeconds(1.1f);
    EXPECT_TRUE(log.Contains("Header bidding request failed: 7 no bid"));
    const auto& withError = Network().Loads().back();
    EXPECT_EQ(withError.adUnitId, "ra");
    // The error is handed to the network as text, so code 7 is compared with the string and not
    // the number.
    EXPECT_EQ(withError.localExtraParameters.at(Engine::HeaderBiddingService::kErrorKey), "7");

    platform->LoadBanner();
    platform->LoadBanner();
    ASSERT_EQ(Bidding().Requests().size(), 3u);
    EXPECT_EQ(Bidding().Requests()[2].kind, Engine::HeaderBiddingRequestKind::Banner);
    EXPECT_EQ(Bidding().Requests()[2].width, 320);
    EXPECT_EQ(Bidding().Requests()[2].height, 50);
    // One action is from the load before bidding was enabled and one from the second of these two
    // loads. The first of the two is still waiting for its bid and makes the third action after
    // the step.
    EXPECT_EQ(Network().BannerActions().size(), 2u);  // the later load did not wait
    StepSeconds(1.1f);
    EXPECT_EQ(Network().BannerActions().size(), 3u);
    EXPECT_TRUE(
        Network().LocalExtraParameters("banner").contains(Engine::HeaderBiddingService::kResponseKey));
}

TEST_F(MediationAdPlatformTest, ABannerPositionOutsideTheAnchorsIsBottomCenter) {
    using Position = Engine::AdNetworkBannerPosition;
    struct Case {
        int setting;
        Position placed;
    };
    settings->BannerBackgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
    // Build alone is enough: these banner loads reach the network without Initialize having been
    // called.
    Build();
    std::vector<std::string> requested;
    subscriptions.push_back(
        platform->OnBannerLoadRequested.Subscribe([&](const std::string& id) { requested.push_back(id); }));
    // The raw numbers go through a cast into the setting, so 12 and -1 can stand for values that
    // match no anchor.
    for (const Case& c : std::vector<Case>{{0, Position::TopLeft},
                                           {3, Position::Centered},
                                           {8, Position::BottomRight},
                                           {12, Position::BottomCenter},
                                           {-1, Position::BottomCenter}}) {
        SCOPED_TRACE(c.setting);
        // Changed between loads on the same platform, which shows that the position is read at
        // each load and not kept from construction.
        settings->BannerPosition = static_cast<Core::Ads::BannerPosition>(c.setting);
        platform->LoadBanner();
        const auto& created = Network().BannerActions().back();
        EXPECT_EQ(created.action, Engine::AdNetworkBannerAction::Create);
        EXPECT_EQ(created.adUnitId, "banner");
        EXPECT_EQ(created.position, c.placed);
        EXPECT_EQ(created.backgroundColor, Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    }
    EXPECT_EQ(requested.size(), 5u);
}

TEST_F(MediationAdPlatformTest, MissingIdsAndKey) {
    auto& configs = settings->SDKConfigs;
    configs.MediationSdkKey.clear();
    configs.AndroidBannerAdUnitId.clear();
    configs.AndroidAppOpenAdUnitId.clear();
    configs.AndroidInterstitialAdUnitIds.clear();
    Build();
    Record(platform->OnRewardedLoadFinishedFail);
    Record(platform->OnRewardedMissedOpportunity);
    Record(platform->OnInterstitialMissedOpportunity);
    // Subscribed to show silence: no app-open name appears in the final list, so a show without an
    // id ends before a missed opportunity is raised.
    Record(platform->OnAppOpenMissedOpportunity);

    platform->Initialize(Consent(true));
    // Several frames pass, so that a start-up that was merely late would show up here too.
    StepFrames(3);
    EXPECT_TRUE(log.Contains("The mediation SDK key is missing; initialization is cancelled."));
    EXPECT_FALSE(platform->IsInitialized);
    EXPECT_FALSE(Network().IsInitialized());

    // Rewarded loads still reach the uninitialised network, and fail; every show is missed.
    platform->LoadRewarded();
    StepFrame();
    EXPECT_EQ(LoadedUnits(AdNetworkFormat::Rewarded), (std::vector<std::string>{"ra", "rb", "rc"}));
    platform->ShowRewarded();
    platform->LoadInterstitial();
    // With an empty id list the load has nothing to request, and the show still reports a missed
    // opportunity instead of passing silently.
    platform->ShowInterstitial();
    EXPECT_TRUE(LoadedUnits(AdNetworkFormat::Interstitial).empty());

    // Without a banner id the banner does nothing; without an app-open id each call is an error line.
    platform->LoadBanner();
    platform->ShowBanner();
    platform->HideBanner();
    EXPECT_TRUE(Network().BannerActions().empty());
    platform->LoadAppOpen();
    EXPECT_FALSE(platform->IsAppOpenAvailable());
    platform->ShowAppOpen();
    // One line for each of the three app-open calls. The count is exact, so the failed rewarded
    // loads must stay warnings and the missing key must not be logged as an error.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 3u);
    EXPECT_EQ(names, (std::vector<std::string>{"rewarded_ad_load_fail", "rewarded_ad_load_fail",
                                               "rewarded_ad_load_fail", "rewarded_missed_opportunity",
                                               "interstitial_missed_opportunity"}));
}

TEST_F(MediationAdPlatformTest, BannerHeightIsTheDeviceBannerInPixelsAboveTheSafeArea) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        int safeArea;
        float expected;
    };
    // Worked through: the phone gives 50 * 420 / 160 = 131.25 pixels, or 194.25 with the 63-pixel
    // inset; the tablet gives 90 * 320 / 160 + 40 = 220. With no dpi the scale is 1, so the result
    // is 50 + 20 = 70. The inset is already in pixels and is not scaled.
    for (const Case& c : std::vector<Case>{
             {"phone", 1080, 2400, 420, 0, 50 * 420 / 160.0f},
             {"phone with a safe area", 1080, 2400, 420, 63, 50 * 420 / 160.0f + 63},
             {"tablet with a safe area", 1600, 2560, 320, 40, 90 * 2 + 40},
             // No dpi reported: the fallback dpi, never the safe area alone.
             {"small screen without dpi", 480, 790, 0, 20, 50 + 20},
         }) {
        SCOPED_TRACE(c.name);
        auto& device = Engine::Platform::Device();
        device.screenWidth = c.width;
        device.screenHeight = c.height;
        device.screenDpi = c.dpi;
        device.safeAreaBottomInset = c.safeArea;
        // Each case gets a fresh platform after the device values are set, and the height is
        // available without a banner being loaded.
        EXPECT_FLOAT_EQ(Build().GetBannerHeight(), c.expected);
    }
}

TEST_F(MediationAdPlatformTest, HeaderBiddingGeolocationFollowsWhetherDataIsSharable) {
    settings->SDKConfigs.HeaderBiddingAndroidAppId = "hb-app";
    Start(/*dataSharable*/ false);
    EXPECT_TRUE(Bidding().IsInitialized());
    EXPECT_EQ(Bidding().AppId(), "hb-app");
    EXPECT_FALSE(Bidding().IsTesting());
    EXPECT_EQ(Bidding().LocationQueries(), 1);
    EXPECT_TRUE(Bidding().HasCustomMraidPolicy());
    EXPECT_EQ(Bidding().MraidVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    EXPECT_FALSE(Bidding().IsGeolocationEnabled());

    platform->DataSharableChanged(Consent(true));
    EXPECT_TRUE(Bidding().IsGeolocationEnabled());
    platform->DataSharableChanged(Consent(false));
    EXPECT_FALSE(Bidding().IsGeolocationEnabled());

    // Start builds a new platform on the same bidding service, so the consent given at
    // initialisation has to replace the disabled state left above.
    Start(/*dataSharable*/ true);
    EXPECT_TRUE(Bidding().IsGeolocationEnabled());

    // Without an app id there is no header bidding at all.
    settings->SDKConfigs.HeaderBiddingAndroidAppId.clear();
    // The service goes on counting across platforms, so the check compares with the count from
    // before this start.
    const int initializeCalls = Bidding().InitializeCalls();
    Start(false);
    platform->DataSharableChanged(Consent(false));
    EXPECT_EQ(Bidding().InitializeCalls(), initializeCalls);
    // Still true from the earlier start: without an app id, neither Initialize nor the change to
    // non-sharable data touches the bidding service.
    EXPECT_TRUE(Bidding().IsGeolocationEnabled());
}

TEST_F(MediationAdPlatformTest, TheConsentFlagFollowsAChangeDuringTheNetworksStartUp) {
    Build();
    // Keeps the network starting for a second, which leaves room for the consent to change before
    // it is ready.
    Network().SetInitLatency(1.0);
    platform->Initialize(Consent(true));
    platform->DataSharableChanged(Consent(false));  // withdrawn while the network starts
    EXPECT_EQ(Network().ConsentDialogState(), Engine::AdNetworkConsentDialogState::Unknown);
    StepSeconds(1.1f);
    ASSERT_TRUE(platform->IsInitialized);
    EXPECT_TRUE(log.Contains("Mediation consent dialog state: DoesNotApply."));
    // The network ends up with the withdrawn consent and not with the value passed to Initialize.
    EXPECT_FALSE(Network().HasUserConsent());
    platform->LoadInterstitial();
    // A recorded load keeps the consent flag it was requested with, so this checks what the
    // request carried.
    EXPECT_FALSE(Network().Loads().back().hasUserConsent);

    platform->DataSharableChanged(Consent(true));
    platform->LoadRewarded();
    // After start-up a change takes effect straight away, with no new initialisation, and the next
    // load carries it.
    EXPECT_TRUE(Network().Loads().back().hasUserConsent);
}

TEST_F(MediationAdPlatformTest, ServiceCallbacksBecomeTheNamedPlatformEvents) {
    Start();
    Record(platform->OnInterstitialLoadFinishedSuccess);
    Record(platform->OnInterstitialLoadFinishedFail);
    Record(platform->OnInterstitialShow, "show");
    Record(platform->OnInterstitialAdOpened);
    Record(platform->OnInterstitialImpression);
    Record(platform->OnInterstitialClicked);
    Record(platform->OnInterstitialShowed);
    Record(platform->OnInterstitialShowFinishedSuccess);
    Record(platform->OnRewardedAdOpened);
    Record(platform->OnRewardedImpression);
    Record(platform->OnRewardEarned);
    Record(platform->OnRewardedShowed);
    Record(platform->OnRewardedShowFinishedSuccess);
    Record(platform->OnRewardedShowFinishedFail);
    std::vector<AdSuccessEvent> successes;
    // Record keeps only names, so these extra subscriptions collect the events whose ids, network
    // and price are checked below.
    subscriptions.push_back(
        platform->OnInterstitialAdOpened.Subscribe([&](const AdSuccessEvent& e) { successes.push_back(e); }));
    subscriptions.push_back(platform->OnInterstitialShowFinishedSuccess.Subscribe(
        [&](const AdSuccessEvent& e) { successes.push_back(e); }));
    AdErrorEvent loadFailure;
    subscriptions.push_back(
        platform->OnInterstitialLoadFinishedFail.Subscribe([&](const AdErrorEvent& e) { loadFailure = e; }));
    bool earnedAtClose = false;
    // Samples the flag while the close is being raised, since its value after the show would not
    // prove that the reward came first.
    subscriptions.push_back(platform->OnRewardedShowFinishedSuccess.Subscribe(
        [&](const AdSuccessEvent&) { earnedAtClose = platform->IsRewardEarned; }));

    Network().SetNetworks({{"Larkspur", 1, 4000}});
    Network().SetUnitFillRate("ib", 0);
    Network().SetUnitFillRate("ic", 0);
    // Makes one load of ia fail. Units ib and ic fail by fill rate, so the first round gives three
    // failures, and loadFailure holds the last of them.
    Network().SetNextLoadFailure({204, "No fill", 204});
    platform->LoadInterstitial();
    StepFrame();
    EXPECT_EQ(loadFailure.AdErrorCode, -204);
    EXPECT_EQ(loadFailure.PlatformId, MediationAdPlatform::kPlatformId);
    platform->LoadInterstitial();
    StepFrame();
    Network().SetNextShowOutcome(Engine::AdNetworkShowOutcome::Clicked);
    platform->ShowInterstitial();
    StepFrames(3);
    // Read in rounds: three failures, then ia ready with ib and ic failing again, then one show
    // from request to close. The show event comes first because the platform raises it itself,
    // before the service reports the ad as opened.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "interstitial_ad_load_fail", "interstitial_ad_load_fail", "interstitial_ad_load_fail",
                  "interstitial_ad_ready", "interstitial_ad_load_fail", "interstitial_ad_load_fail",
                  "show:ia", "interstitial_ad_opened", "interstitial_ad_impression_data_ready/Interstitial",
                  "interstitial_ad_clicked", "interstitial_ad_show_success", "interstitial_ad_closed"}));
    ASSERT_EQ(successes.size(), 2u);
    EXPECT_EQ(successes[0].PlatformId, "Larkspur");  // opened: the network's name, no network
    EXPECT_EQ(successes[0].Network, "");
    EXPECT_EQ(successes[1].PlatformId, MediationAdPlatform::kPlatformId);
    EXPECT_EQ(successes[1].Network, "Larkspur");
    // The network's price of 4000 appears in the event as a CPM of 4.0.
    EXPECT_DOUBLE_EQ(*successes[1].Cpm, 4.0);
    EXPECT_EQ(successes[1].CpmCurrency, "usd");

    names.clear();
    Network().SetUnitFillRate("rb", 0);
    Network().SetUnitFillRate("rc", 0);
    platform->LoadRewarded();
    StepFrame();
    platform->ShowRewarded();
    StepFrames(3);
    // No click this time: the clicked outcome was set for one show only. Load events are absent
    // because no rewarded load event was recorded, and the closed name appears twice because two
    // raisers share one event.
    EXPECT_EQ(names,
              (std::vector<std::string>{"rewarded_ad_opened", "rewarded_ad_impression_data_ready/Rewarded",
                                        "rewarded_ad_earned", "rewarded_ad_closed", "rewarded_ad_closed"}));
    EXPECT_TRUE(earnedAtClose);

    // A display failure clears the reward flag the last show left.
    names.clear();
    // The earlier show used up ra, so it has to be loaded again before it can fail to display.
    platform->LoadRewarded();
    StepFrame();
    Network().SetNextShowOutcome(Engine::AdNetworkShowOutcome::DisplayFailed);
    platform->ShowRewarded();
    StepFrames(3);
    // A display failure stands alone: no opened, earned or closed event goes with it, and the
    // active flag must be cleared without a close.
    EXPECT_EQ(names, (std::vector<std::string>{"rewarded_ad_show_fail"}));
    EXPECT_FALSE(platform->IsRewardedActive);
    EXPECT_FALSE(platform->IsRewardEarned);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
