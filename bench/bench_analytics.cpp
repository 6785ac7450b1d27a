// The analytics client's cache: CacheEvent of a 1 KB envelope (compact text, cipher, one write of an
// open append handle, rotation every 11 lines) beside a plain buffered append of the same enciphered
// line and the cipher alone, so the cache's own share is CacheEvent minus the cipher row.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/io/TemporaryFolder.h"
#include "sdk/core/utilities/SecurityUtils.h"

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

void BM_CipherOnly(benchmark::State& state) {
    const std::string text = Engine::ToJsonText(Envelope());
    for (auto _ : state) benchmark::DoNotOptimize(SecurityUtils::Encrypt(text, kPassPhrase));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_CacheEvent);
BENCHMARK(BM_PlainBufferedAppend);
BENCHMARK(BM_CipherOnly);

}  // namespace

BENCHMARK_MAIN();
