#include "sdk/modules/progression/ProgressionAnalyticsIntegrationCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

namespace {

class ProgressionAnalyticsIntegrationCheckTest : public Engine::Testing::EngineTest {
protected:
    ProgressionAnalyticsIntegrationCheck check;

    static std::shared_ptr<Core::Settings> Shipped() {
        auto settings = Core::Settings::LoadFromResources();
        EXPECT_NE(settings, nullptr);
        return std::make_shared<Core::Settings>(*settings);  // a copy the test may change
    }
};

TEST_F(ProgressionAnalyticsIntegrationCheckTest, AppliesWhileTheProgressionPackageIsInstalled) {
    auto settings = Shipped();
    EXPECT_TRUE(check.IsShouldIntegrationCheck(*settings));
    for (auto& module : settings->packageImportSettings.modules)
        std::erase(module.packageBundle, std::string("com.kelmwick.daduzidozure.progression"));
    EXPECT_FALSE(check.IsShouldIntegrationCheck(*settings));
}

TEST_F(ProgressionAnalyticsIntegrationCheckTest, ReportsEachMissingKeyAndAMissingResourceAsErrors) {
    struct Case {
        const char* name;
        std::function<void(Core::Settings&)> change;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {"shipped", [](Core::Settings&) {}, {}},
        {"no game key",
         [](Core::Settings& s) { s.SDKConfigs.ProgressionAndroidGameKey.clear(); },
         {"ProgressionAndroidGameKey is empty in the SDK settings."}},
        {"no keys, no resource",
         [](Core::Settings& s) {
             s.SDKConfigs.ProgressionAndroidGameKey.clear();
             s.SDKConfigs.ProgressionAndroidSecretKey.clear();
             s.ProgressionServiceResource.reset();
         },
         {"ProgressionAndroidGameKey is empty in the SDK settings.",
          "ProgressionAndroidSecretKey is empty in the SDK settings.",
          "The progression analytics settings resource (ProgressionServiceResource) is missing."}},
        {"empty Android keys in the resource",
         [](Core::Settings& s) {
             auto* android = s.ProgressionServiceResource->Find("Android");
             android->gameKey.clear();
             android->secretKey.clear();
         },
         {"The Android game key of the progression analytics settings is empty.",
          "The Android secret key of the progression analytics settings is empty."}},
        {"no Android entry", [](Core::Settings& s) { s.ProgressionServiceResource->platforms.clear(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Shipped();
        ASSERT_TRUE(settings->ProgressionServiceResource.has_value());
        c.change(*settings);
        std::vector<std::string> errors;
        for (const auto& message : check.IntegrationCheck(*settings)) {
            EXPECT_EQ(message.type, Core::IntegrationCheckMessage::Type::Error);
            EXPECT_EQ(message.integrationCheck, &check);
            errors.push_back(message.description);
        }
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
