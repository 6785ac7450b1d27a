/*
 * Checks the settings asset from three sides: the shipped file's values, how reading treats
 * malformed members, and whether writing gives back what was read. Tests of bad input parse a
 * small inline JSON object, then look at both the resulting field and the error line in the log,
 * so a silent fallback fails as well. Two tests skip JSON and build a simulation record by hand,
 * pass it to an engine service through ApplyTo, and step frames and seconds until the service's
 * callbacks have answered. Those services are shared instances, so a record has to be applied
 * before the Initialize call that is meant to obey it.
 */
#include "sdk/core/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/services/AdNetworkService.h"
#include "engine/services/StoreService.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {
// Adds nothing of its own: the log and the frame and time stepping used in the tests come from the
// engine's fixture.
class SettingsTest : public Engine::Testing::EngineTest {};

// Every member name, with the names of the records it sits in ("SDKConfigs.TermsOfUseURL").
void CollectKeys(const nlohmann::json& json, const std::string& prefix, std::vector<std::string>& keys) {
    // Only the first element stands for an array, so a key found only in a later element goes
    // unseen, and an empty array adds no keys. The toggle of an import entry comes out as
    // "packageImportSettings.modules.[]toggle".
    if (json.is_array() && !json.empty()) return CollectKeys(json.front(), prefix + "[]", keys);
    if (!json.is_object()) return;
    // nlohmann::json keeps object members sorted by key, so two documents with the same names give
    // the same list however their text was ordered.
    for (const auto& [key, value] : json.items()) {
        keys.push_back(prefix + key);
        CollectKeys(value, prefix + key + ".", keys);
    }
}
}  // namespace

TEST_F(SettingsTest, TheShippedAssetHoldsEverySecretAtItsSize) {
    auto settings = Settings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    // The asset holds the key as hex text, so 64 bytes here means 128 digits there.
    EXPECT_EQ(settings->SaveDatabaseKey.size(), Settings::kSaveDatabaseKeySize);
    EXPECT_EQ(settings->UserIdPassPhrase.size(), 25u);
    EXPECT_EQ(settings->UserPasswordPassPhrase.size(), 20u);
    EXPECT_EQ(settings->LegacyDataPassPhrase.size(), 17u);
    EXPECT_EQ(settings->TokenSalt.size(), 86u);
    EXPECT_EQ(settings->IAPCatalogPassPhrase.size(), 16u);
    EXPECT_EQ(settings->SDKConfigs.CurrencyServiceApiKey.size(), 70u);
    // Headless machines have no network: a device build's asset names the location service.
    EXPECT_TRUE(settings->SDKConfigs.GDPRLocationUrl.empty());
    EXPECT_TRUE(settings->SDKConfigs.CurrencyServiceUrl.empty());
    EXPECT_FALSE(settings->RemoteConfigSimulation.source.empty());
    EXPECT_EQ(settings->ConsentRequirement, DataCollection::ConsentRequirement::GDPR);
    // A member that fell back to its default would have logged an error, so this covers the fields
    // not checked one by one above.
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "Settings"));
}

TEST_F(SettingsTest, TheShippedAdNetworkSimulationHasTwoNetworksAndShortAds) {
    auto settings = Settings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    const auto& ads = settings->AdNetworkSimulation;
    ASSERT_EQ(ads.networks.size(), 2u);
    EXPECT_NE(ads.networks[0].name, ads.networks[1].name);
    EXPECT_DOUBLE_EQ(ads.fillRate, 0.9);
    EXPECT_DOUBLE_EQ(ads.interstitialWatchSeconds, 3);
    EXPECT_DOUBLE_EQ(ads.rewardedWatchSeconds, 5);
    EXPECT_DOUBLE_EQ(ads.bannerRefreshSeconds, 30);
    EXPECT_TRUE(ads.showTakesFocus);
}

TEST_F(SettingsTest, BadAdNetworkSimulationValuesFallBackWithAnErrorLineEach) {
    // Good and bad values are mixed on purpose: a bad entry of a map or list is dropped alone and
    // its neighbours stay. A fill rate of 0 is valid, while 2 and -0.1 lie outside 0 to 1. A
    // network needs a name and a weight above 0.
    const auto settings = Settings::FromJson(nlohmann::json::parse(R"({"AdNetworkSimulation": {
        "loadLatencySeconds": -1,
        "rewardedWatchSeconds": 4,
        "bannerRefreshSeconds": 0,
        "fillRate": 1.5,
        "formatFillRates": {"Interstitial": 0.25, "Poster": 1, "Rewarded": -0.1},
        "unitFillRates": {"good": 0, "bad": 2},
        "networks": [{"name": "Kept", "weight": 2, "ecpm": 3}, {"name": "", "weight": 1}, {"name": "Idle", "weight": 0}],
        "showOutcome": "Maybe"
    }})"));
    const auto& ads = settings->AdNetworkSimulation;
    EXPECT_DOUBLE_EQ(ads.loadLatencySeconds, 0);
    EXPECT_DOUBLE_EQ(ads.rewardedWatchSeconds, 4);
    EXPECT_DOUBLE_EQ(ads.bannerRefreshSeconds, 30);
    EXPECT_DOUBLE_EQ(ads.fillRate, 1);
    EXPECT_EQ(ads.formatFillRates, (std::map<std::string, double>{{"Interstitial", 0.25}}));
    EXPECT_EQ(ads.unitFillRates, (std::map<std::string, double>{{"good", 0}}));
    ASSERT_EQ(ads.networks.size(), 1u);
    EXPECT_EQ(ads.networks[0].name, "Kept");
    EXPECT_EQ(ads.showOutcome, "Watched");
    for (const char* member : {"loadLatencySeconds", "bannerRefreshSeconds", "fillRate", "formatFillRates.Poster",
                               "formatFillRates.Rewarded", "unitFillRates.bad", "networks[1]", "networks[2]",
                               "showOutcome"}) {
        // The needle holds the whole quoted path, so "fillRate" can't be satisfied by an error
        // about another member. List entries are named by their index in the input, not in the
        // list that is kept.
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, std::string("\"AdNetworkSimulation.") + member + "\""))
            << member;
    }
}

TEST_F(SettingsTest, TheAdNetworkSimulationSteersTheService) {
    AdNetworkSimulationSettings ads;
    // The general rate of 0 makes every load fail unless its unit has a rate of its own; "always"
    // has 1. With only these extremes the outcome doesn't depend on chance.
    ads.fillRate = 0;
    ads.unitFillRates = {{"always", 1}};
    // Name, weight and ecpm. Ecpm is revenue per thousand impressions, so one ad brings 20 / 1000
    // = 0.02, which std::to_string prints as "0.020000" in the expectation below.
    ads.networks = {{"Only", 1, 20}};
    // Spelled unlike the enum's ClosedEarly, yet expected to match it: outcome texts are read
    // leniently.
    ads.showOutcome = "closed_early";
    ads.loadLatencySeconds = 0.5;
    auto& service = Engine::AdNetworkService::Instance();
    ads.ApplyTo(service);
    std::vector<std::string> loads;
    Engine::AdNetworkFormatCallbacks callbacks;
    callbacks.onLoaded = [&](const std::string& unit, const Engine::AdNetworkAdInfo& info) {
        loads.push_back(unit + " " + info.networkName + " " + std::to_string(info.revenue));
    };
    callbacks.onLoadFailed = [&](const std::string& unit, const Engine::AdNetworkError&) { loads.push_back(unit + " failed"); };
    service.SetCallbacks(Engine::AdNetworkFormat::Rewarded, callbacks);
    service.Initialize("key", nullptr);
    StepFrame();
    service.Load(Engine::AdNetworkFormat::Rewarded, "always");
    service.Load(Engine::AdNetworkFormat::Rewarded, "never");
    // A frame alone must not finish the loads; only the 0.5 seconds stepped next bring both
    // answers, in the order they were requested.
    StepFrame();
    EXPECT_TRUE(loads.empty());  // the load latency
    StepSeconds(0.5f);
    EXPECT_EQ(loads, (std::vector<std::string>{"always Only 0.020000", "never failed"}));
    service.Show(Engine::AdNetworkFormat::Rewarded, "always");
    ASSERT_EQ(service.Shows().size(), 1u);
    EXPECT_EQ(service.Shows()[0].outcome, Engine::AdNetworkShowOutcome::ClosedEarly);
}

TEST_F(SettingsTest, TheShippedStoreSimulationSellsEveryProductOfTheDefaultLayoutAtItsPrice) {
    auto settings = Settings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    const auto& store = settings->StoreSimulation;
    EXPECT_DOUBLE_EQ(store.initLatencySeconds, 0.3);
    EXPECT_DOUBLE_EQ(store.purchaseLatencySeconds, 1);
    EXPECT_DOUBLE_EQ(store.approvalLatencySeconds, 10);
    EXPECT_TRUE(store.ownedAtStart.empty());
    EXPECT_EQ(store.purchaseOutcome, "Completed");
    const auto layout = Engine::Resources::LoadJson("StoreDefaultConfig");
    ASSERT_TRUE(layout.has_value());
    size_t sold = 0;
    for (const auto& list : layout->at("storeInfo").at("storeItemLists")) {
        for (const auto& item : list.at("storeItems")) {
            // Items without an in-app purchase entry have no store product to compare with and
            // stay out of the count.
            if (!item.contains("iapConfig")) continue;
            const auto id = item.at("iapConfig").at("androidKey").get<std::string>();
            SCOPED_TRACE(id);
            const auto product = std::find_if(store.products.begin(), store.products.end(),
                                              [&](const StoreSimulationProduct& p) { return p.id == id; });
            // Has to be an ASSERT: the lines below dereference the iterator, which must not happen
            // at the end position.
            ASSERT_NE(product, store.products.end());
            EXPECT_EQ(product->currencyCode, "USD");
            EXPECT_NEAR(product->price, item.at("iapConfig").at("usdPrice").get<double>(), 1e-6);
            ++sold;
        }
    }
    // The loop proves that each layout item has a product; the equal count shows the reverse, that
    // the simulation sells nothing the layout lacks. This relies on the layout naming each id
    // once, as a repeated id would be counted twice.
    EXPECT_EQ(sold, store.products.size());
}

TEST_F(SettingsTest, BadStoreSimulationValuesFallBackWithAnErrorLineEach) {
    // Of the five products only the first survives: the others have an empty id, a repeated id, a
    // lower-case currency code and a negative price. "gone" is then dropped from the owned list
    // because no product has that id.
    const auto settings = Settings::FromJson(nlohmann::json::parse(R"({"StoreSimulation": {
        "purchaseLatencySeconds": -2,
        "approvalLatencySeconds": 10,
        "products": [{"id": "kept", "currencyCode": "EUR", "price": 1.5}, {"id": "", "price": 1},
                     {"id": "kept", "price": 2}, {"id": "cheap", "currencyCode": "usd"}, {"id": "odd", "price": -1}],
        "ownedAtStart": ["kept", "gone"],
        "purchaseOutcome": "Refunded",
        "nextPurchaseOutcome": "deferred",
        "initFailure": "Sleepy"
    }})"));
    const auto& store = settings->StoreSimulation;
    EXPECT_DOUBLE_EQ(store.purchaseLatencySeconds, 0);
    EXPECT_DOUBLE_EQ(store.approvalLatencySeconds, 10);
    ASSERT_EQ(store.products.size(), 1u);
    EXPECT_EQ(store.products[0].id, "kept");
    EXPECT_EQ(store.ownedAtStart, std::vector<std::string>{"kept"});
    EXPECT_EQ(store.purchaseOutcome, "Completed");
    // The accepted text is kept as written, not turned into the enum's spelling.
    EXPECT_EQ(store.nextPurchaseOutcome, "deferred");
    EXPECT_EQ(store.initFailure, "");
    for (const char* member : {"purchaseLatencySeconds", "products[1]", "products[2]", "products[3]",
                               "products[4]", "ownedAtStart", "purchaseOutcome", "initFailure"}) {
        EXPECT_TRUE(
            log.Contains(Engine::LogChannel::Error, std::string("\"StoreSimulation.") + member + "\""))
            << member;
    }
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "nextPurchaseOutcome"));
}

TEST_F(SettingsTest, TheStoreSimulationSteersTheService) {
    StoreSimulationSettings store;
    store.products = {{"pack", "Pack", "A pack", "EUR", 4.99}, {"noads", "No ads", "", "USD", 3.99}};
    store.ownedAtStart = {"noads"};
    store.purchaseOutcome = "cancelled";
    // Overrides purchaseOutcome for one purchase only: the first "pack" is bought, the second
    // falls back to "cancelled" and reports UserCancelled.
    store.nextPurchaseOutcome = "Completed";
    store.purchaseLatencySeconds = 1;
    auto& service = Engine::StoreService::Instance();
    store.ApplyTo(service);
    std::vector<std::string> answers;
    Engine::StoreCallbacks callbacks;
    callbacks.onProcessPurchase = [&](const Engine::StorePurchase& p) {
        answers.push_back(p.product.definition.id + (p.restored ? " restored" : " bought"));
    };
    callbacks.onPurchaseFailed = [&](const Engine::StoreProduct& p, const Engine::StoreFailure& f) {
        answers.push_back(p.definition.id + " " + Engine::ToString(f.reason));
    };
    callbacks.onInitializeFailed = [&](const Engine::StoreInitializationFailure& f) {
        answers.push_back("failed " + Engine::ToString(f.reason));
    };
    const std::vector<Engine::StoreProductDefinition> asked{{"pack", Engine::StoreProductType::Consumable, {}},
                                                            {"noads", Engine::StoreProductType::NonConsumable, {}}};
    service.Initialize(asked, callbacks);
    // Initialization also hands back the product owned at start, so `answers` already holds "noads
    // restored" before the first purchase.
    StepFrames(2);
    ASSERT_EQ(service.Products().size(), 2u);
    EXPECT_DOUBLE_EQ(service.Products()[0].price, 4.99);
    for (int i = 0; i < 2; ++i) {
        service.InitiatePurchase("pack");
        StepFrame();
        // With that restored entry, the count is 1 while the first purchase is pending and 2 while
        // the second is. Each answer arrives only after the full second.
        EXPECT_EQ(answers.size(), 1u + i);  // the purchase latency
        StepSeconds(1);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"noads restored", "pack bought", "pack UserCancelled"}));

    store.initFailure = "AppNotKnown";
    // Changing the record alone doesn't reach the service; it has to be applied again before the
    // next Initialize.
    store.ApplyTo(service);
    service.Initialize(asked, callbacks);
    StepFrame();
    EXPECT_EQ(answers.back(), "failed AppNotKnown");
}

TEST_F(SettingsTest, BadMembersAreReportedByNameAndKeepTheirDefaults) {
    // Several values have the right JSON type but don't fit: "abcd" is 2 bytes instead of 64,
    // 12345678901 exceeds the int32 maximum of 2147483647, 1e300 exceeds what a float can hold,
    // and 18446744073709551615 is the largest uint64, which would become -1 if simply cast to a
    // signed integer.
    const auto settings = Settings::FromJson(nlohmann::json::parse(R"({
        "LogLevel": "Debug",
        "ConsentRequirement": 7,
        "BannerPosition": "Sideways",
        "IsBannerActive": "yes",
        "notificationPresentation": 32,
        "SaveDatabaseKey": "abcd",
        "_appVersion": 12345678901,
        "notificationPeriodTime": {"maxQueueCount": 18446744073709551615},
        "InfoDialogVerticalPosition": 1e300,
        "SDKConfigs": {"TermsOfUseURL": "https://example.org/terms", "GDPRLocationUrl": 5},
        "packageImportSettings": {"modules": [{"toggle": true, "type": "RemoteConfig", "packageBundle": ["a"]}]}
    })"));
    EXPECT_EQ(settings->LogLevel, LogLevel::Debug);
    EXPECT_EQ(settings->ConsentRequirement, DataCollection::ConsentRequirement::None);
    EXPECT_EQ(settings->BannerPosition, Ads::BannerPosition::BottomCenter);
    EXPECT_FALSE(settings->IsBannerActive);
    EXPECT_EQ(settings->notificationPresentation, Notification::NotificationPresentation::None);
    EXPECT_TRUE(settings->SaveDatabaseKey.empty());
    EXPECT_EQ(settings->AppVersion(), 0);
    EXPECT_EQ(settings->InfoDialogVerticalPosition, 0.0f);
    // The default is 3, so this tells a kept default from a field that was zeroed.
    EXPECT_EQ(settings->notificationPeriodTime.maxQueueCount, 3);
    // A bad member doesn't spoil its record: GDPRLocationUrl beside it is a number and is refused,
    // while this text is still read.
    EXPECT_EQ(settings->SDKConfigs.TermsOfUseURL, "https://example.org/terms");
    EXPECT_TRUE(settings->SDKConfigs.GDPRLocationUrl.empty());
    EXPECT_TRUE(settings->SDKConfigs.CurrencyServiceUrl.empty());
    ASSERT_EQ(settings->packageImportSettings.modules.size(), 1u);
    EXPECT_EQ(settings->packageImportSettings.modules[0].type, ModuleType::RemoteConfig);
    // Nested members such as maxQueueCount are looked up here by their bare quoted name, without
    // the record in front, unlike the simulation records' errors.
    for (const char* member : {"ConsentRequirement", "BannerPosition", "IsBannerActive", "notificationPresentation",
                               "SaveDatabaseKey", "_appVersion", "InfoDialogVerticalPosition",
                               "maxQueueCount", "GDPRLocationUrl"}) {
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, std::string("\"") + member + "\"")) << member;
    }
    // Text that can't be parsed gives null, whereas parsed JSON with bad members still gives a
    // usable object.
    EXPECT_EQ(Settings::FromJsonText("{broken"), nullptr);
}

TEST_F(SettingsTest, WritesEveryMemberOfTheShippedAssetUnderItsName) {
    const auto asset = Engine::Resources::LoadJson("MarketingSettings");
    ASSERT_TRUE(asset.has_value());
    std::vector<std::string> assetKeys, writtenKeys;
    CollectKeys(*asset, "", assetKeys);
    CollectKeys(Settings::FromJson(*asset)->ToJson(), "", writtenKeys);
    // Fails in both directions: for a name in the asset that the settings don't know, and for a
    // written member that the asset lacks. Values aren't compared here.
    EXPECT_EQ(writtenKeys, assetKeys);
    // Keeps the comparison above from passing on two empty or nearly empty lists.
    EXPECT_GT(assetKeys.size(), 80u);
}

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame) {
    auto original = Settings::LoadFromResources();
    ASSERT_NE(original, nullptr);
    // Gives the optional list a value, so the round trip covers the present case.
    original->DeepLinkCustomDomains = std::vector<std::string>{"go.example.org"};
    // Two flags combined, so the written form must be able to carry more than one of them.
    original->notificationPresentation =
        Notification::NotificationPresentation::Alert | Notification::NotificationPresentation::Sound;
    const auto copy = Settings::FromJson(original->ToJson());
    // Both sides go through ToJson, so a member that writing left out would go unnoticed here; the
    // key comparison in the previous test catches that.
    EXPECT_EQ(copy->ToJson(), original->ToJson());
}

}  // namespace Kelmwick::DaduzidozURE::Core
