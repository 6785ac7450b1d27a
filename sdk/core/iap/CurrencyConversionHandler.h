#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "sdk/core/iap/ConversionTable.h"

namespace Kelmwick::DaduzidozURE::Core {
class Settings;
}

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Exchange rates against the dollar from the SDK's currency service, fetched once per UTC day and kept
// in CurrencyConversionHandlerSave. The request runs off the main thread; its answer is handled on the
// main thread. Failed requests are retried with a growing, jittered wait and no limit. An empty service
// address turns fetching off.
class CurrencyConversionHandler {
public:
    static constexpr float kNetworkPollSeconds = 2.0f;
    static constexpr double kRequestTimeoutSeconds = 30.0;
    static constexpr const char* kApiKeyHeader = "kelm-api-key";

    // Starts fetching on `monoHandler` when the saved table is not from today.
    CurrencyConversionHandler(Engine::WeakRef<Engine::Component> monoHandler,
                              std::shared_ptr<Core::Settings> settings);
    ~CurrencyConversionHandler();
    CurrencyConversionHandler(const CurrencyConversionHandler&) = delete;
    CurrencyConversionHandler& operator=(const CurrencyConversionHandler&) = delete;

    // Units of `currencyCode` per dollar from today's table; 0 for a stale table or an unknown code.
    float GetExchangeRate(std::string_view currencyCode) const;

    // The dollar value of a price in a currency of that rate; 0 when there is no rate.
    static double ToUsd(double price, double rate) { return rate == 0 ? 0 : price / rate; }
    // The wait before the next try after `attempt` failed ones (from 0), in milliseconds, for a
    // `unitRandom` in [0, 1): in [0.9 d, d) with d = min(25600, 100 * 2^attempt).
    static double RetryDelayMilliseconds(int attempt, double unitRandom);
    // Today's UTC date as the table writes it.
    static std::string TodayUtc();

    // The saved table; empty when none was saved or it cannot be read.
    static std::optional<ConversionTable> SavedTable();

private:
    struct Answer;

    Engine::Routine FetchUntilFresh();
    bool IsFresh() const;
    // Reads and saves an answer; false (with a log line) for a failed or malformed one.
    bool TakeAnswer(const Engine::HttpResponse& response);

    Engine::WeakRef<Engine::Component> monoHandler_;
    std::shared_ptr<Core::Settings> settings_;
    Engine::RoutineHandle fetchRoutine_;
    std::mt19937 jitter_{std::random_device{}()};
    // Shared with the request's completion, which may outlive this handler.
    std::shared_ptr<Answer> answer_;
    Engine::HttpClient http_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
