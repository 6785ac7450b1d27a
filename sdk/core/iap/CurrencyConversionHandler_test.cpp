#include "sdk/core/iap/CurrencyConversionHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/reflect/StaticClass.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/time/Clock.h"
#include "sdk/core/iap/CurrencyConversionHandlerSave.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
namespace {

using SaveSystem::SaveManager;

constexpr const char* kApiKey = "currency-service-key-for-tests";

// A loopback rate service whose answers the test scripts, one per request (the last one repeats).
class RateServer {
public:
    RateServer() {
        server_.Routes().Get("/rates", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            keys_.push_back(request.get_header_value(CurrencyConversionHandler::kApiKeyHeader));
            const auto& [status, body] = answers_[std::min(keys_.size(), answers_.size()) - 1];
            response.status = status;
            response.set_content(body, "application/json");
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url("/rates"); }
    void Answer(std::vector<std::pair<int, std::string>> answers) {
        std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }
    std::vector<std::string> Keys() const {
        std::lock_guard lock(mutex_);
        return keys_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, std::string>> answers_{{200, "{}"}};
    std::vector<std::string> keys_;
    Engine::Testing::LoopbackHttpServer server_;
};

class CurrencyConversionHandlerTest : public SaveSystem::Testing::SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Engine::EnsureRegistered<CurrencyConversionHandlerSave>();
        SaveManager::LoadAllClasses();
        settings_ = SaveManager::CurrentSettings();
        settings_->SDKConfigs.CurrencyServiceUrl = server_.Url();
        settings_->SDKConfigs.CurrencyServiceApiKey = kApiKey;
    }

    std::unique_ptr<CurrencyConversionHandler> Start() {
        return std::make_unique<CurrencyConversionHandler>(&Utilities::MainThreadDispatcher::Instance(),
                                                           settings_);
    }

    // Frames of 10 ms, each after a short sleep so that the worker's answers arrive.
    void RunFor(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        for (float t = 0; t < seconds && !done(); t += 0.01f) {
            Engine::FrameLoop::Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static void SaveTable(const std::string& date, std::map<std::string, float> rates) {
        CurrencyConversionHandlerSave::ConversionTable =
            Engine::ToJsonText(Engine::Json(ConversionTable{"USD", date, std::move(rates)}));
    }

    int HandlerErrors() const {
        int errors = 0;
        for (const auto& entry : log.Entries())
            errors += entry.channel == Engine::LogChannel::Error &&
                      entry.message.find("| CurrencyConversionHandler") != std::string::npos;
        return errors;
    }

    RateServer server_;
    std::shared_ptr<Settings> settings_;
    Engine::LogCapture log;
};

TEST_F(CurrencyConversionHandlerTest, OnlyTodaysTableGivesRatesAndATableOfTodayIsNotFetchedAgain) {
    SaveTable("2024-03-05", {{"EUR", 0.9f}});
    auto handler = Start();
    EXPECT_FLOAT_EQ(handler->GetExchangeRate("EUR"), 0.9f);
    EXPECT_FLOAT_EQ(handler->GetExchangeRate("eur"), 0.9f);
    EXPECT_EQ(handler->GetExchangeRate("GBP"), 0);
    EXPECT_NEAR(CurrencyConversionHandler::ToUsd(4.99, handler->GetExchangeRate("EUR")), 5.5444, 1e-4);
    EXPECT_EQ(CurrencyConversionHandler::ToUsd(4.99, 0), 0);
    RunFor(0.5f);
    EXPECT_TRUE(server_.Keys().empty());

    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 6, 0, 0, 1, Engine::DateTimeKind::Utc));
    EXPECT_EQ(handler->GetExchangeRate("EUR"), 0);
}

TEST_F(CurrencyConversionHandlerTest, AStaleTableIsReplacedByTheServicesAnswerAndSaved) {
    SaveTable("2024-03-04", {{"EUR", 0.8f}});
    server_.Answer({{200, R"({"EUR":0.9,"JPY":150.5})"}});
    auto handler = Start();
    EXPECT_EQ(handler->GetExchangeRate("EUR"), 0);
    RunFor(5, [&] { return handler->GetExchangeRate("EUR") != 0; });
    EXPECT_FLOAT_EQ(handler->GetExchangeRate("EUR"), 0.9f);
    EXPECT_FLOAT_EQ(handler->GetExchangeRate("JPY"), 150.5f);
    EXPECT_EQ(server_.Keys(), std::vector<std::string>{kApiKey});
    EXPECT_FALSE(log.Contains(kApiKey));

    handler.reset();
    Restart();
    SaveManager::LoadAllClasses();
    const auto saved = CurrencyConversionHandler::SavedTable();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (ConversionTable{"USD", "2024-03-05", {{"EUR", 0.9f}, {"JPY", 150.5f}}}));
}

TEST_F(CurrencyConversionHandlerTest, FailedAndMalformedAnswersAreAskedAgainUntilOneSucceeds) {
    server_.Answer({{503, "busy"},
                    {200, "<html>maintenance</html>"},
                    {200, R"({"EUR":"cheap"})"},
                    {200, R"({"EUR":0.9})"}});
    auto handler = Start();
    RunFor(10, [&] { return handler->GetExchangeRate("EUR") != 0; });
    EXPECT_FLOAT_EQ(handler->GetExchangeRate("EUR"), 0.9f);
    EXPECT_EQ(server_.Keys().size(), 4u);
    EXPECT_EQ(HandlerErrors(), 2);  // the two answers that are no rate table
}

TEST_F(CurrencyConversionHandlerTest, OfflineItWaitsForTheNetworkAndWithoutAnAddressItAsksNobody) {
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    server_.Answer({{200, R"({"EUR":0.9})"}});
    auto handler = Start();
    RunFor(5);
    EXPECT_TRUE(server_.Keys().empty());
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(5, [&] { return handler->GetExchangeRate("EUR") != 0; });
    EXPECT_EQ(server_.Keys().size(), 1u);

    Restart();
    SaveManager::LoadAllClasses();
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 6, 9, 0, 0, Engine::DateTimeKind::Utc));
    settings_ = SaveManager::CurrentSettings();
    settings_->SDKConfigs.CurrencyServiceUrl.clear();
    SDKLog::SetLogLevel(LogLevel::Debug, true);
    log.Clear();
    auto unconfigured = Start();
    RunFor(3);
    EXPECT_EQ(server_.Keys().size(), 1u);
    EXPECT_EQ(unconfigured->GetExchangeRate("EUR"), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal,
                             "[Kelmwick-DEBUG] The settings hold no currency service address"));
    EXPECT_EQ(HandlerErrors(), 0);
}

TEST(CurrencyRetryDelayTest, GrowsFromATenthOfASecondToAboutTwentySixSecondsWithATenthOfJitter) {
    struct Case {
        int attempt;
        double unitRandom, expected;
    };
    for (const auto& c : std::vector<Case>{{0, 0.0, 90},
                                           {0, 0.5, 95},
                                           {1, 0.0, 180},
                                           {3, 1.0, 800},
                                           {8, 0.0, 23040},
                                           {9, 0.5, 24320},
                                           {40, 0.0, 23040}}) {
        SCOPED_TRACE(c.attempt);
        EXPECT_DOUBLE_EQ(CurrencyConversionHandler::RetryDelayMilliseconds(c.attempt, c.unitRandom),
                         c.expected);
    }
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP
