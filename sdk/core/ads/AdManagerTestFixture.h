#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/ads/FakeAdPlatform.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/crashmonitoring/StandByCrashMonitoringManager.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/offlinead/OfflineAdManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Ads::Testing {

class AdHost : public Engine::Component {};

// An ad manager on the fake platform, built at unscaled time 0 with every format switched on, beside
// the managers it works with (the analytics fan-out on its dummy platform). Frames are half a second
// long so that times stay exact.
class AdManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.5f);
        SDKLog::SetLogLevel(LogLevel::Debug, /*force*/ true);
        settings->LoadAdsOnStart = true;
        settings->IsBannerActive = true;
        settings->IsInterstitialActive = true;
        settings->IsRewardedAdActive = true;
        settings->IsAppOpenAdActive = true;
        settings->IAPCatalogPassPhrase = "0123456789abcdef";  // the purchase manager's catalogue file
        host = Engine::GameObject::Create("SDK")->AddComponent<AdHost>();
        analytics = std::make_unique<Analytics::AnalyticsManager>(host, settings);
        analytics->Initialize({}, false, {});  // on the dummy platform, ready at once
        crash = std::make_unique<CrashMonitoring::StandByCrashMonitoringManager>(host, settings);
        iap = std::make_unique<IAP::IAPManager>(host, settings, crash.get());
        offline = std::make_unique<OfflineAd::OfflineAdManager>(host, settings, iap.get(), analytics.get());
    }

    // The ad manager goes first, while the host and the managers it holds plain pointers to still
    // exist.
    void TearDown() override {
        ads.reset();
        EngineTest::TearDown();
    }

    // Builds the manager; `initialize` also starts it (the fake platform is ready at once).
    void Build(bool initialize = true) {
        auto owned = std::make_unique<FakeAdPlatform>(host, settings);
        // Taken before the move below empties `owned`; it dangles once `ads` is reset or rebuilt.
        platform = owned.get();
        ads = std::make_unique<AdManager>(host, settings, iap.get(), crash.get(), offline.get(),
                                          std::move(owned));
        if (initialize) ads->Initialize({}, false, {});
    }

    void Wait(float seconds) { StepSeconds(seconds); }

    // Counts log entries, not occurrences: an entry holding the fragment twice adds one, and an
    // empty fragment matches every entry.
    int Lines(std::string_view fragment) const {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    AdHost* host = nullptr;
    std::unique_ptr<Analytics::AnalyticsManager> analytics;
    std::unique_ptr<CrashMonitoring::StandByCrashMonitoringManager> crash;
    std::unique_ptr<IAP::IAPManager> iap;
    std::unique_ptr<OfflineAd::OfflineAdManager> offline;
    std::unique_ptr<AdManager> ads;
    FakeAdPlatform* platform = nullptr;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads::Testing
