/*
 * Keeps one table of exchange rates in the save and treats it as valid only on the UTC day stamped
 * on it. If the saved table is not from today, the constructor starts a routine that waits for a
 * network, requests the rates and retries with growing delays until an answer can be parsed and
 * saved. The HTTP callback hands its response to the main thread through a shared Answer, which
 * the routine polls. Rate lookups never wait for any of this: they read the saved table and return
 * 0 when it has no usable rate.
 */
#include "sdk/core/iap/CurrencyConversionHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"
#include "sdk/core/iap/CurrencyConversionHandlerSave.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

namespace {

constexpr std::string_view kTag = "CurrencyConversionHandler";
constexpr double kRetryBaseMilliseconds = 100;
constexpr double kRetryMaxMilliseconds = 25600;

}  // namespace

// The answer of the request in flight, written on the main thread.
struct CurrencyConversionHandler::Answer {
    bool arrived = false;
    Engine::HttpResponse response;
};

CurrencyConversionHandler::CurrencyConversionHandler(Engine::WeakRef<Engine::Component> monoHandler,
                                                     std::shared_ptr<Core::Settings> settings)
    : monoHandler_(monoHandler), settings_(std::move(settings)), answer_(std::make_shared<Answer>()) {
    if (IsFresh()) return;
    if (auto* mono = monoHandler_.Get()) fetchRoutine_ = mono->StartRoutine(FetchUntilFresh());
}

CurrencyConversionHandler::~CurrencyConversionHandler() {
    // The routine runs on the facade's component, which may outlive this handler.
    if (auto* mono = monoHandler_.Get()) mono->StopRoutine(fetchRoutine_);
}

std::string CurrencyConversionHandler::TodayUtc() {
    return Engine::Clock::UtcNow().ToString("yyyy-MM-dd");
}

// The ceiling doubles per attempt and the random factor takes off up to a tenth: attempt 0 waits
// 90 to 100 ms, attempt 3 waits 720 to 800 ms, and from attempt 8 on (100 * 256) the maximum of
// 25600 ms applies. Clamping the attempt keeps the power small however long the retries go on.
double CurrencyConversionHandler::RetryDelayMilliseconds(int attempt, double unitRandom) {
    const double ceiling =
        std::min(kRetryMaxMilliseconds, kRetryBaseMilliseconds * std::exp2(std::clamp(attempt, 0, 30)));
    return ceiling * (0.9 + 0.1 * std::clamp(unitRandom, 0.0, 1.0));
}

// An empty save and an unreadable one both give no table, so damaged text counts as not fresh and
// leads to a new fetch instead of an exception.
std::optional<ConversionTable> CurrencyConversionHandler::SavedTable() {
    SaveSystem::SaveManager::EnsureInitialValues<CurrencyConversionHandlerSave>();
    const std::string text = CurrencyConversionHandlerSave::ConversionTable.Get();
    if (text.empty()) return std::nullopt;
    try {
        return Engine::ParseJson(text).get<ConversionTable>();
    } catch (const std::exception& exception) {
        SDKLog::Error(fmt::format("The saved exchange rates cannot be read: {}", exception.what()), kTag);
        return std::nullopt;
    }
}

bool CurrencyConversionHandler::IsFresh() const {
    const auto table = SavedTable();
    return table && table->date == TodayUtc();
}

float CurrencyConversionHandler::GetExchangeRate(std::string_view currencyCode) const {
    const auto table = SavedTable();
    if (!table || table->date != TodayUtc()) return 0;
    // The code is upper-cased before the lookup, so "eur" finds "EUR"; the table's own keys stay
    // as the service sent them.
    const auto rate = table->rates.find(Engine::Text::ToUpperAscii(currencyCode));
    return rate == table->rates.end() ? 0 : rate->second;
}

Engine::Routine CurrencyConversionHandler::FetchUntilFresh() {
    // Null settings give an empty address and end the routine here, which is why settings_ can be
    // dereferenced unchecked further down.
    const std::string url = settings_ ? settings_->SDKConfigs.CurrencyServiceUrl : std::string();
    if (url.empty()) {
        SDKLog::Debug("The settings hold no currency service address: exchange rates are not fetched.", kTag);
        co_return;
    }
    Utilities::MainThreadDispatcher::Instance();  // exists before the answer arrives from the worker thread
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int attempt = 0;; ++attempt) {
        // Time spent offline does not use up an attempt, so the retry delay does not grow
        // meanwhile.
        while (Engine::Network::Reachability() == Engine::NetworkReachability::NotReachable)
            co_await Engine::Wait::RealSeconds(kNetworkPollSeconds);

        auto request = Engine::HttpRequest::Get(url, kRequestTimeoutSeconds);
        request.headers.emplace_back(kApiKeyHeader, settings_->SDKConfigs.CurrencyServiceApiKey);
        // Reset before sending; otherwise the flag left by the previous attempt would end the wait
        // below at once and the old response would be taken again.
        answer_->arrived = false;
        std::weak_ptr<Answer> answer = answer_;
        http_.SendAsync(std::move(request), [answer](const Engine::HttpResponse& response) {
            // Posting to the main thread keeps both writes to the Answer on the thread that the
            // routine reads it from, so no lock is needed.
            Utilities::MainThreadDispatcher::Post([answer, response] {
                if (auto pending = answer.lock()) {
                    pending->response = response;
                    pending->arrived = true;
                }
            });
        });
        co_await Engine::Wait::Until([this] { return answer_->arrived; });
        if (TakeAnswer(answer_->response)) co_return;
        co_await Engine::Wait::RealSeconds(
            static_cast<float>(RetryDelayMilliseconds(attempt, unit(jitter_)) / 1000.0));
    }
}

// Returns true only once a table is saved, which ends the routine; a failed request or an
// unparsable body leaves the earlier save untouched and returns false for another try.
bool CurrencyConversionHandler::TakeAnswer(const Engine::HttpResponse& response) {
    if (!response.Succeeded()) {
        SDKLog::Warning(fmt::format("The currency service did not answer: {} {} {}",
                                    Engine::ToString(response.result), response.statusCode, response.error),
                        kTag);
        return false;
    }
    ConversionTable table;
    try {
        table.rates = Engine::ParseJson(response.body).get<std::map<std::string, float>>();
    } catch (const std::exception& exception) {
        SDKLog::Error(fmt::format("The currency service's answer is no rate table: {}", exception.what()),
                      kTag);
        return false;
    }
    // The body holds only the rates, so the day comes from this device's clock on receipt, and the
    // base currency stays at its default.
    table.date = TodayUtc();
    const std::string text = Engine::ToJsonText(Engine::Json(table));
    CurrencyConversionHandlerSave::ConversionTable = text;
    SaveSystem::SaveManager::SaveClass<CurrencyConversionHandlerSave>();
    SDKLog::Debug("Exchange rates fetched: " + text, kTag);
    return true;
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
