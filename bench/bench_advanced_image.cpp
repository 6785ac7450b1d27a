// A progress bar's fill image rebuilt as its fill moves: a timed GenericProgressBar on a sliced-filled
// image mirrored on x (borders of 20 on a 64-pixel sprite, a 200 × 40 bar) whose fill goes back and
// forth between 0.2 and 0.9.
//   PlainVertices:  the baseline, the same 36 vertices (nine quads: positions, uvs, colour) written into
//                   a fixed array from a precomputed grid.
//   Rebuild:        one rebuild of the image after the bar's fill changed (the nine-slice grid, the cuts,
//                   the mirror pass). Target: at most 3x the plain writes, no allocation.
//   TimedBarFrame:  one whole frame of the timed bar: its late update moves the fill and the layout
//                   phase rebuilds the image once. Target: no allocation.
// "allocs_per_rebuild" / "allocs_per_frame" count the heap allocations of the timed loop and must read 0.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationReport.h"
#include "bench/support/BaselineRatio.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/GenericProgressBar.h"

namespace {

using UI::Common::AdvancedImage;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kQuads = 9;
constexpr int kVertices = kQuads * 4;

// The fill image and its bar, built on a fresh world.
struct Bar {
    AdvancedImage* image = nullptr;
    UI::Widgets::GenericProgressBar* bar = nullptr;

    Bar() {
        Engine::Runtime::ResetWorld();
        Engine::GameObject* canvas = Engine::GameObject::Create<Engine::UI::UiRect>("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* fill =
            Engine::GameObject::Create<Engine::UI::UiRect>("Fill", canvas->GetTransform());
        auto* rect = static_cast<Engine::UI::UiRect*>(fill->GetTransform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 40});
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "BarFill";
        sprite->textureSize = {64, 64};
        sprite->rect = {0, 0, 64, 64};
        sprite->border = {20, 20, 20, 20};
        image = fill->AddComponent<AdvancedImage>();
        image->SetSprite(sprite);
        image->SetType(AdvancedImage::Type::SlicedFilled);
        image->SetMirrorMode(AdvancedImage::MirrorMode::XAxis);
        image->SetCutFromCenterFirst(true);
        bar = fill->AddComponent<UI::Widgets::GenericProgressBar>();
        bar->fillImage = image;
        bar->useTimedFill = true;
        bar->timedFillSpeed = 0.5f;
        Engine::FrameLoop::Step(kStep);
    }
};

void Step() { Engine::FrameLoop::Step(kStep); }

void BM_AdvancedImage_PlainVertices(benchmark::State& state) {
    const std::array<float, 4> xs{0, 20, 100, 120};
    const std::array<float, 4> ys{0, 20, 20, 40};
    const std::array<float, 4> us{0, 0.3125f, 0.6875f, 1};
    const Engine::UI::Color32 color{255, 255, 255, 255};
    std::array<Engine::UI::UiVertex, kVertices> vertices{};
    for (auto _ : state) {
        int v = 0;
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                const float x0 = xs[column], x1 = xs[column + 1], y0 = ys[row], y1 = ys[row + 1];
                const float u0 = us[column], u1 = us[column + 1], v0 = us[row], v1 = us[row + 1];
                vertices[v++] = {{x0, y0, 0}, color, {u0, v0}, {}};
                vertices[v++] = {{x0, y1, 0}, color, {u0, v1}, {}};
                vertices[v++] = {{x1, y1, 0}, color, {u1, v1}, {}};
                vertices[v++] = {{x1, y0, 0}, color, {u1, v0}, {}};
            }
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AdvancedImage_PlainVertices);

void BM_AdvancedImage_Rebuild(benchmark::State& state) {
    Bar bar;
    float fill = 0.2f;
    bar.bar->SetFill(fill, true);
    bar.image->Rebuild();
    Bench::AllocationWindow window;
    for (auto _ : state) {
        fill = fill < 0.9f ? fill + 0.01f : 0.2f;
        bar.bar->SetFill(fill, true);
        bar.image->Rebuild();
        benchmark::DoNotOptimize(bar.image->BuiltMesh().Vertices().data());
    }
    Bench::ReportAllocations(state, window.Close(), "allocs_per_rebuild");
    state.counters["vertices"] = static_cast<double>(bar.image->BuiltMesh().VertexCount());
}
BENCHMARK(BM_AdvancedImage_Rebuild);
const bool rebuildCompared =
    Bench::CompareWithBaseline("BM_AdvancedImage_Rebuild", "BM_AdvancedImage_PlainVertices", 3.0);

void BM_AdvancedImage_TimedBarFrame(benchmark::State& state) {
    Bar bar;
    bar.bar->SetFill(0.9f);
    Step();
    const uint64_t rebuildsBefore = bar.image->Rebuilds().vertices;
    Bench::AllocationWindow window;
    for (auto _ : state) {
        // The bar moves at 0.5 a second: turn it round at either end so that every frame rebuilds.
        const float fill = bar.bar->FillAmount();
        if (std::fabs(fill - bar.bar->TargetFillAmount()) < 1e-4f)
            bar.bar->SetFill(fill > 0.5f ? 0.2f : 0.9f);
        Step();
    }
    Bench::ReportAllocations(state, window.Close());
    state.counters["rebuilds_per_frame"] =
        benchmark::Counter(static_cast<double>(bar.image->Rebuilds().vertices - rebuildsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AdvancedImage_TimedBarFrame);

}  // namespace

BENCH_MAIN_WITH_BASELINES()
