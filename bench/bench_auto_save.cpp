// The auto-save: a frame with 100 setter calls on the global save record, which the auto-save writes
// once at the frame's end, beside a frame with one direct SaveClass of that record after the same
// number of member changes, in the same program. "allocs_per_frame" counts the heap allocations of
// the timed loop (the record is written into reused buffers: 0 once they have grown);
// "allocs_per_change" those of the setter calls alone (0).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameSaveStore.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/SaveManagerHelper.h"
#include "engine/core/Resettables.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChangesPerFrame = 100;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_auto_save";
    return folder;
}

// A fresh store holding the global save record, as the SDK scene leaves it.
void OpenStore() {
    Bench::OpenGameSaveStore(Folder());
    SaveManager::LoadClass<GlobalSaveData>();
    SaveManager::SaveClass<GlobalSaveData>();
}

void CloseStore() {
    Engine::Resettables::ResetAll();
    fs::remove_all(Folder());
}

void Report(benchmark::State& state, const char* name, long long allocations, double per) {
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations) / per, benchmark::Counter::kAvgIterations);
}

// Three members change (two flags and the gold), written directly, then saved at once.
void BM_Baseline_DirectSaveClass(benchmark::State& state) {
    OpenStore();
    bool flip = false;
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        flip = !flip;
        GlobalSaveData::IsMusicEnabled = flip;
        GlobalSaveData::IsSoundEnabled = !flip;
        GlobalSaveData::Gold.Ref().SetAmount(flip ? 200 : 300);
        SaveManager::SaveClass<GlobalSaveData>();
        Engine::FrameLoop::Step(kFrame);
    }
    Report(state, "allocs_per_frame", allocations.Close(), 1.0);
    CloseStore();
}

// Three members change through 100 auto-saving setter calls (the gold item through its watch).
void BM_AutoSave_SetterFrame(benchmark::State& state) {
    OpenStore();
    Engine::GameObject::Create("AutoSave")->AddComponent<GameSystem::SaveSystem::SaveManagerHelper>();
    GlobalSaveData::Initialize();
    Engine::FrameLoop::Step(kFrame);
    bool flip = false;
    long long changeAllocations = 0;
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        flip = !flip;
        const long long beforeChanges = Bench::AllocationCount();
        for (int i = 0; i < kChangesPerFrame; ++i) {
            switch (i % 3) {
                case 0: GlobalSaveData::SetLevelPlayed(flip); break;
                case 1: GlobalSaveData::SetIsGameplayFinished(!flip); break;
                default: GlobalSaveData::Gold.Ref().SetAmount(flip ? 200 : 300); break;
            }
        }
        changeAllocations += Bench::AllocationCount() - beforeChanges;
        Engine::FrameLoop::Step(kFrame);
    }
    Report(state, "allocs_per_frame", allocations.Close(), 1.0);
    Report(state, "allocs_per_change", changeAllocations, kChangesPerFrame);
    GlobalSaveData::Destroy();
    CloseStore();
}

}  // namespace

BENCHMARK(BM_Baseline_DirectSaveClass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoSave_SetterFrame)->Unit(benchmark::kMicrosecond);
const bool autoSaveCompared = Bench::CompareWithBaseline("BM_AutoSave_SetterFrame", "BM_Baseline_DirectSaveClass", 1.1);

BENCH_MAIN_WITH_BASELINES();
