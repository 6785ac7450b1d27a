// The analytics client's cache: CacheEvent of a 1 KB envelope (compact text, cipher, one write of an
// open append handle, rotation every 11 lines) beside a plain buffered append of the same enciphered
// line and the cipher alone (its key schedule set up once, as the cache does), so the cache's own
// share is CacheEvent minus the cipher row. And its upload: one put of an 11-record batch as the
// cache hands it over, through the ingestion client, beside a raw libcurl loop posting the same body
// over one kept-alive handle to the same local server; both are mostly waiting, so real time counts.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/client/Events.h"
#include "analytics/client/PutRecordsExchange.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "bench/support/BaselineRatio.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/TripleDes.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/json/JsonParse.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "tools/ingestion/IngestionServer.h"

namespace {

using Kelmwick::DaduzidozURE::Core::Utilities::SecurityUtils;
using Kelmwick::Pondmetrics::Caching::FileSystemEventCacher;

constexpr const char* kPassPhrase = "bench-pass-phrase";
constexpr uint64_t kCapBytes = 64u << 20;

// An envelope of about 1 KB of compact JSON.
Engine::Json Envelope() {
    Engine::Json event{{"user_id", "5f2b6c1e-3a4d-4e5f-8a6b-7c8d9e0f1a2b"},
                       {"session_id", 3},
                       {"event_uuid", "0a1b2c3d-4e5f-4a6b-9c8d-7e6f5a4b3c2d"},
                       {"app_name", "Kelmwick"},
                       {"event_name", "click"}};
    event["event_data"] = {{"screen_name", "home"}, {"button_name", "play"}, {"padding", std::string(740, 'x')}};
    return event;
}

void BM_CacheEvent(benchmark::State& state) {
    Engine::TemporaryFolder folder("bench-analytics");
    FileSystemEventCacher cacher(folder.Path() / "Events", kPassPhrase, kCapBytes);
    const Engine::Json envelope = Envelope();
    for (auto _ : state) benchmark::DoNotOptimize(cacher.CacheEvent(envelope));
    state.SetItemsProcessed(state.iterations());
    state.counters["envelope_bytes"] = static_cast<double>(Engine::ToJsonText(envelope).size());
}

void BM_PlainBufferedAppend(benchmark::State& state) {
    Engine::TemporaryFolder folder("bench-analytics");
    const std::string line = SecurityUtils::Encrypt(Engine::ToJsonText(Envelope()), kPassPhrase) + "\n";
    FILE* file = std::fopen((folder.Path() / "plain.dat").c_str(), "ab");
    uint64_t written = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::fwrite(line.data(), 1, line.size(), file));
        if ((written += line.size()) > kCapBytes) {
            state.PauseTiming();
            std::fclose(file);
            file = std::fopen((folder.Path() / "plain.dat").c_str(), "wb");
            written = 0;
            state.ResumeTiming();
        }
    }
    std::fclose(file);
    state.SetItemsProcessed(state.iterations());
}

// Encipher and encode, into buffers that keep their capacity.
void BM_CipherOnly(benchmark::State& state) {
    using namespace Engine::Crypto;
    const std::string text = Engine::ToJsonText(Envelope());
    TripleDesEcbEncryptor cipher(TripleDes::KeyFromPassPhrase(kPassPhrase));
    Bytes cipherText;
    std::string line;
    for (auto _ : state) {
        cipher.Encrypt(AsBytes(text), cipherText);
        line.clear();
        Base64EncodeTo(cipherText, line);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The batch of 11 envelopes a full cache file hands over (about 15 KB of records).
std::vector<Engine::Json> Batch() {
    std::vector<Engine::Json> events;
    for (int i = 0; i < 11; ++i) {
        Engine::Json event = Envelope();
        event["event_uuid"] = "0a1b2c3d-4e5f-4a6b-9c8d-7e6f5a4b3c" + std::to_string(10 + i);
        events.push_back(std::move(event));
    }
    return events;
}

Tools::Ingestion::IngestionServer& Server() {
    static Tools::Ingestion::IngestionServer server([] {
        Tools::Ingestion::IngestionOptions options;
        options.pingDelaysMs = {0};
        return options;
    }());
    static const bool started = (server.Start(), true);
    (void)started;
    return server;
}

void BM_PutBatch(benchmark::State& state) {
    auto& server = Server();
    const Kelmwick::Pondmetrics::Client::Region region{"127.0.0.1", "local-1", "pool-1", "events"};
    Kelmwick::Pondmetrics::Client::Events events(region, {{"local-1", server.Url()}});
    const auto batch = Batch();
    for (auto _ : state) {
        const auto outcome = events.SendBatchedEvents(batch);
        if (outcome.kind != Kelmwick::Pondmetrics::Client::PutOutcome::Kind::AllSent) state.SkipWithError("put failed");
    }
    state.counters["body_bytes"] = static_cast<double>(Kelmwick::Pondmetrics::Client::BuildPutRecordsBody(batch).size());
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_RawCurlPutLoop(benchmark::State& state) {
    auto& server = Server();
    // A token for the raw loop, asked once as the client does.
    CURL* curl = curl_easy_init();
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, (server.Url() + "/identity/pool-1/credentials").c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "{}");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    long status = 0;
    const CURLcode asked = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const auto credentials = Engine::ParseJson(answer, /*allowExceptions=*/false);
    if (asked != CURLE_OK || status != 200 || !credentials.is_object() || !credentials.contains("token") ||
        !credentials["token"].is_string()) {
        state.SkipWithError("the token request failed");
        curl_easy_cleanup(curl);
        return;
    }
    const std::string token = credentials["token"].get<std::string>();
    const std::string body = Kelmwick::Pondmetrics::Client::BuildPutRecordsBody(Batch());
    curl_slist* headers = curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, (server.Url() + "/streams/events/records").c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    for (auto _ : state) {
        if (curl_easy_perform(curl) != CURLE_OK ||
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
            state.SkipWithError("put failed");
            break;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

// Baselines first: a case is compared with the baseline reported before it.
BENCHMARK(BM_PlainBufferedAppend);
BENCHMARK(BM_CipherOnly);
BENCHMARK(BM_CacheEvent);
BENCHMARK(BM_RawCurlPutLoop)->UseRealTime();
BENCHMARK(BM_PutBatch)->UseRealTime();

// The cache's own share is CacheEvent minus CipherOnly.
const bool compared =
    Bench::CompareWithBaseline("BM_CacheEvent", "BM_PlainBufferedAppend") &&
    Bench::CompareWithBaseline("BM_PutBatch", "BM_RawCurlPutLoop", 1.1, Bench::Measure::RealTime);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
