// SaveManager.SaveClass of a 27-member record with none, one or all members changed (the argument),
// beside a plain SQLite upsert of that record's bytes in one transaction (same locking, journal and
// sync settings), in the same program. "allocs_per_save" counts the heap
// allocations of the timed loop.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/PlainUpsert.h"
#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace {

using namespace Kelmwick::DaduzidozURE::Core;
namespace fs = std::filesystem;

// The argument is pasted onto the letter, so BENCH_INT(3) declares a field I3 that starts at 0. A
// number may be used once per macro, since a repeat would declare the same name twice.
#define BENCH_INT(n) ENGINE_FIELD(int, I##n, 0)
#define BENCH_TEXT(n) ENGINE_FIELD(std::string, S##n, "")
#define BENCH_FLOAT(n) ENGINE_FIELD(float, F##n, 0.0f)

// 27 members: 12 integers, 9 texts, 5 floats and a list, like a large game record.
struct BenchSave : Engine::StaticClass<BenchSave> {
    static constexpr std::string_view FullName = "Bench.SaveStore.BenchSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }
    // clang-format off
    BENCH_INT(0); BENCH_INT(1); BENCH_INT(2); BENCH_INT(3); BENCH_INT(4); BENCH_INT(5);
    BENCH_INT(6); BENCH_INT(7); BENCH_INT(8); BENCH_INT(9); BENCH_INT(10); BENCH_INT(11);
    BENCH_TEXT(0); BENCH_TEXT(1); BENCH_TEXT(2); BENCH_TEXT(3); BENCH_TEXT(4);
    BENCH_TEXT(5); BENCH_TEXT(6); BENCH_TEXT(7); BENCH_TEXT(8);
    BENCH_FLOAT(0); BENCH_FLOAT(1); BENCH_FLOAT(2); BENCH_FLOAT(3); BENCH_FLOAT(4);
    // clang-format on
    ENGINE_FIELD(std::vector<int>, List, std::vector<int>{});
};

// Must equal the number of fields declared in BenchSave (12 + 9 + 5 + 1), because SetAll uses it
// as an index limit into the setters.
constexpr int kMembers = 27;

// One setter per member in declaration order: each puts one of two prepared values, so a change
// costs an assignment and no allocation. The baseline makes the same changes, so the ratio shows
// what the store adds to them.
std::vector<std::function<void(bool)>> Setters() {
    std::vector<std::function<void(bool)>> setters;
    int n = 0;
    // The index i advances for every member, matched or not. A field of a type without a branch
    // below gets no setter, which leaves the list shorter than kMembers.
    for (auto* member : BenchSave::Descriptor().Members()) {
        const int i = n++;
        if (auto* field = dynamic_cast<Engine::StaticField<int>*>(member)) {
            // For i = 3 the two values are 1003 and 2003, so no two integer members share a value.
            setters.push_back([field, i](bool second) { field->Ref() = second ? 2000 + i : 1000 + i; });
        } else if (auto* text = dynamic_cast<Engine::StaticField<std::string>*>(member)) {
            // Both texts have 22 characters. Once the field has held one, assigning the other fits
            // the capacity it already has.
            setters.push_back([text, a = "player-name-or-id-" + std::to_string(1000 + i),
                               b = "player-name-or-id-" + std::to_string(2000 + i)](bool second) {
                text->Ref() = second ? b : a;
            });
        } else if (auto* number = dynamic_cast<Engine::StaticField<float>*>(member)) {
            // For i = 21 this gives 5.25 or 10.5. At i = 0 both values would be 0 and the setter
            // would change nothing.
            setters.push_back([number, i](bool second) { number->Ref() = second ? i * 0.25f : i * 0.5f; });
        } else if (auto* list = dynamic_cast<Engine::StaticField<std::vector<int>>*>(member)) {
            // Both lists hold six elements, so the assignment reuses the field's storage.
            setters.push_back([list, a = std::vector<int>{1, 2, 3, 4, 5, 6}, b = std::vector<int>{6, 5, 4, 3, 2, 1}](
                                  bool second) { list->Ref() = second ? b : a; });
        }
    }
    return setters;
}

// Runs the first `count` setters; 0 changes nothing. The count is not checked against the list's
// size, so it must not exceed it.
void SetAll(const std::vector<std::function<void(bool)>>& setters, int count, bool second) {
    for (int k = 0; k < count; ++k) setters[static_cast<size_t>(k)](second);
}

std::string MemberMapText() {
    std::map<std::string, std::string> members;
    // The map sorts by key, so the text does not depend on member order. Each value is itself JSON
    // text kept as a string, so a member whose text is 1000 is written as "1000", and quotes
    // inside a value are escaped.
    for (auto* member : BenchSave::Descriptor().Members()) members[member->Key()] = member->ToJsonText();
    return nlohmann::json(members).dump();
}

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_save_store";
    return folder;
}

void ReportAllocations(benchmark::State& state, long long before) {
    // The right side is evaluated first, so the entry made for this counter is not part of the
    // count. kAvgIterations divides the total by the iterations.
    state.counters["allocs_per_save"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_Baseline_PlainUpsert(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    Engine::Resettables::ResetAll();
    const auto setters = Setters();
    SetAll(setters, kMembers, false);
    // Both records are serialized before timing, so the loop pays for the assignments and the
    // write but not for building JSON.
    const std::string first = MemberMapText();
    SetAll(setters, kMembers, true);
    const std::string second = MemberMapText();

    fs::remove_all(Folder());
    Bench::PlainUpsert store(Folder());
    bool flip = false;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        flip = !flip;
        SetAll(setters, changed, flip);
        // The bytes alternate between two complete records whatever the argument is; `changed`
        // sets only how many fields are assigned.
        const std::string& bytes = flip ? second : first;
        store.Write("user_Bench.SaveStore.BenchSave_prod", bytes);
    }
    ReportAllocations(state, before);
    state.counters["record_bytes"] = static_cast<double>(first.size());
    Engine::Resettables::ResetAll();
}

void BM_SaveClass(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    fs::remove_all(Folder());
    Engine::Resettables::ResetAll();
    Engine::Paths::SetPersistentDataPath(Folder());
    auto settings = std::make_shared<Settings>();
    settings->SaveDatabaseKey.assign(64, 7);
    settings->SelectedKelmwickBackendServerName = "prod";
    settings->IsActiveCloudSaveForAllSave = false;  // the store alone, without the cloud mirror upload
    SaveSystem::SaveManager::SetSettings(settings);
    Utilities::SecurityUtils::SetSecrets(
        {"bench-user-id-passphrase1", "bench-password-phrase", "bench-legacy-phr", std::string(86, 's')});
    Engine::EnsureRegistered<BenchSave>();
    SaveSystem::SaveManager::LoadClass<BenchSave>();
    const auto setters = Setters();
    SetAll(setters, kMembers, false);
    // This save puts the first values in the store before timing. With argument 0 each timed save
    // then meets a record equal to the saved one.
    SaveSystem::SaveManager::SaveClass<BenchSave>();
    bool flip = false;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        // Starting from false, the first pass already switches to the second values, so it is a
        // real change. With argument 1 only setters[0] alternates and the other 26 members keep
        // their saved values.
        flip = !flip;
        SetAll(setters, changed, flip);
        SaveSystem::SaveManager::SaveClass<BenchSave>();
    }
    ReportAllocations(state, before);
    // Building this text allocates, so it must stay after ReportAllocations.
    state.counters["record_bytes"] = static_cast<double>(MemberMapText().size());
    Engine::Resettables::ResetAll();
}

}  // namespace

// Both cases take the same arguments (0, 1 and 27), so every save case has a baseline with an
// equal number of changes.
BENCHMARK(BM_Baseline_PlainUpsert)->Arg(0)->Arg(1)->Arg(kMembers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveClass)->Arg(0)->Arg(1)->Arg(kMembers)->Unit(benchmark::kMicrosecond);
// The initializer runs before main, which registers the comparison in time. The names are plain
// strings and must follow any renaming of the two functions.
const bool savesCompared = Bench::CompareWithBaseline("BM_SaveClass", "BM_Baseline_PlainUpsert", 1.5);

BENCH_MAIN_WITH_BASELINES();
