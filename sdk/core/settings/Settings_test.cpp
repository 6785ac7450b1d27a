#include "sdk/core/settings/Settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {
class SettingsTest : public Engine::Testing::EngineTest {};

// Every member name, with the names of the records it sits in ("SDKConfigs.TermsOfUseURL").
void CollectKeys(const nlohmann::json& json, const std::string& prefix, std::vector<std::string>& keys) {
    if (json.is_array() && !json.empty()) return CollectKeys(json.front(), prefix + "[]", keys);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(prefix + key);
        CollectKeys(value, prefix + key + ".", keys);
    }
}
}  // namespace

TEST_F(SettingsTest, TheShippedAssetHoldsEverySecretAtItsSize) {
    auto settings = Settings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->SaveDatabaseKey.size(), Settings::kSaveDatabaseKeySize);
    EXPECT_EQ(settings->UserIdPassPhrase.size(), 25u);
    EXPECT_EQ(settings->UserPasswordPassPhrase.size(), 20u);
    EXPECT_EQ(settings->LegacyDataPassPhrase.size(), 17u);
    EXPECT_EQ(settings->TokenSalt.size(), 86u);
    EXPECT_EQ(settings->SDKConfigs.CurrencyServiceApiKey.size(), 70u);
    // Headless machines have no network: a device build's asset names the location service.
    EXPECT_TRUE(settings->SDKConfigs.GDPRLocationUrl.empty());
    EXPECT_FALSE(settings->RemoteConfigSimulation.source.empty());
    EXPECT_EQ(settings->ConsentRequirement, DataCollection::ConsentRequirement::GDPR);
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "Settings"));
}

TEST_F(SettingsTest, BadMembersAreReportedByNameAndKeepTheirDefaults) {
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
    EXPECT_EQ(settings->notificationPeriodTime.maxQueueCount, 3);
    EXPECT_EQ(settings->SDKConfigs.TermsOfUseURL, "https://example.org/terms");
    EXPECT_TRUE(settings->SDKConfigs.GDPRLocationUrl.empty());
    ASSERT_EQ(settings->packageImportSettings.modules.size(), 1u);
    EXPECT_EQ(settings->packageImportSettings.modules[0].type, ModuleType::RemoteConfig);
    for (const char* member : {"ConsentRequirement", "BannerPosition", "IsBannerActive", "notificationPresentation",
                               "SaveDatabaseKey", "_appVersion", "InfoDialogVerticalPosition",
                               "maxQueueCount", "GDPRLocationUrl"}) {
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, std::string("\"") + member + "\"")) << member;
    }
    EXPECT_EQ(Settings::FromJsonText("{broken"), nullptr);
}

TEST_F(SettingsTest, WritesEveryMemberOfTheShippedAssetUnderItsName) {
    const auto asset = Engine::Resources::LoadJson("MarketingSettings");
    ASSERT_TRUE(asset.has_value());
    std::vector<std::string> assetKeys, writtenKeys;
    CollectKeys(*asset, "", assetKeys);
    CollectKeys(Settings::FromJson(*asset)->ToJson(), "", writtenKeys);
    EXPECT_EQ(writtenKeys, assetKeys);
    EXPECT_GT(assetKeys.size(), 80u);
}

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame) {
    auto original = Settings::LoadFromResources();
    ASSERT_NE(original, nullptr);
    original->DeepLinkCustomDomains = std::vector<std::string>{"go.example.org"};
    original->notificationPresentation =
        Notification::NotificationPresentation::Alert | Notification::NotificationPresentation::Sound;
    const auto copy = Settings::FromJson(original->ToJson());
    EXPECT_EQ(copy->ToJson(), original->ToJson());
}

}  // namespace Kelmwick::DaduzidozURE::Core
