/*
 * Runs a purchase manager on a fake store platform and records the started, completed and failed
 * events it raises, so a test can compare them. Build makes the manager and subscribes to it;
 * Start goes on to initialize it, open the fake store and report the remote configuration.
 * Settings, crash monitoring and the recorded events outlive the manager, so a test can reset iap
 * and build again, but must clear old records itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonParse.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/iap/FakeIAPPlatform.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP::Testing {

class StoreHost : public Engine::Component {};

// A purchase manager on the fake store, over the shipped default layout, with what it raised recorded.
class IAPManagerTest : public Engine::Testing::EngineTest {
protected:
    struct Completion {
        std::string productId;
        std::shared_ptr<ProductInfo> product;
        std::string receipt;
        std::string screen;
        bool restored;
    };
    struct Failure {
        std::string productId;
        PurchaseFailureReason reason;
        std::string message;
    };

    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, /*force*/ true);
        settings->IAPCatalogPassPhrase = "0123456789abcdef";  // the catalogue is kept in a file
        host = Engine::GameObject::Create("SDK")->AddComponent<StoreHost>();
        // Made before any manager because Build hands out its raw pointer.
        crash = std::make_unique<CrashMonitoring::CrashMonitoringManager>(host, settings);
    }

    void TearDown() override {
        // The manager goes first, while the host and the crash monitoring it was given still
        // exist.
        iap.reset();
        EngineTest::TearDown();
    }

    // Builds the manager; nothing is started.
    void Build() {
        // Assigning over a live manager would construct the new one before the old one is
        // destroyed, so tests that rebuild reset iap first.
        iap = std::make_unique<IAPManager>(
            host, settings, crash.get(),
            [this](Engine::Component* mono, std::shared_ptr<Core::Settings> s, IAPStoreCatalog* catalog) {
                auto owned = std::make_unique<FakeIAPPlatform>(mono, std::move(s), catalog);
                // The raw pointer is taken before ownership passes to the manager.
                platform = owned.get();
                return owned;
            });
        completed = iap->OnPurchaseCompleted.Subscribe(
            [this](const std::string& id, const std::shared_ptr<ProductInfo>& product,
                   const std::string& receipt, const std::string& screen, bool restored) {
                completions.push_back({id, product, receipt, screen, restored});
            });
        failed = iap->OnPurchaseFailed.Subscribe(
            [this](const std::string& id, PurchaseFailureReason reason, const std::string& message) {
                failures.push_back({id, reason, message});
            });
        started = iap->OnPurchaseStarted.Subscribe([this](const std::string& id) { starts.push_back(id); });
    }

    // Built, started, the store ready and the remote configuration loaded.
    void Start() {
        Build();
        iap->Initialize({}, false, {});
        platform->Start();
        iap->OnRemoteConfigLoaded();
    }

    // The keys are one comma-separated string. The source is fixed here, so a test of another
    // source calls UpdateStoreInfo itself.
    void UpdateLayout(std::string_view json, const std::string& keys = {}) {
        iap->UpdateStoreInfo(Engine::ParseJson(json), keys, StoreInfoSource::RemoteConfig);
    }

    // The keys of a placement's items the manager hands out.
    std::vector<std::string> Keys(const std::string& placement, bool checkPassiveProducts = false) {
        std::vector<StoreItemInfo> items;
        // The marker tells a placement the manager does not know from a known one without active
        // items, which gives an empty list.
        if (!iap->TryGetStoreItemsWithPlacement(placement, items, checkPassiveProducts)) return {"<none>"};
        std::vector<std::string> keys;
        for (const auto& item : items) keys.push_back(item.key);
        return keys;
    }

    // Counts entries, not occurrences, so expecting 1 catches a repeated line as well as a missing
    // one.
    int Lines(std::string_view fragment) const {
        const auto entries = log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.message.find(fragment) != std::string::npos;
        }));
    }

    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    StoreHost* host = nullptr;
    std::unique_ptr<CrashMonitoring::CrashMonitoringManager> crash;
    std::unique_ptr<IAPManager> iap;
    // Not owned; valid only until iap is reset, and set again by the next Build.
    FakeIAPPlatform* platform = nullptr;
    std::vector<Completion> completions;
    std::vector<Failure> failures;
    std::vector<std::string> starts;

private:
    Engine::Subscription completed;
    Engine::Subscription failed;
    Engine::Subscription started;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP::Testing
