// A frame of a 40-object level while two fingers pinch beside an idle frame of the same level, in the
// same program. The level is the map's 40 hidden objects (box colliders whose edge radius follows the
// zoom), the camera with its pan-zoom controller, and the tap input listening to the touches.
//   IdleFrame:  no finger on the screen.
//   PinchFrame: both fingers move (in, then out again, so the size never rests at a limit); the
//               camera takes the pinch step, every object sets its edge radius for the new size, and
//               a point cast into the tap's 4-hit buffer reads the rewritten bodies.
// Target (release build): the pinch frame at most 0.1 ms above the idle frame, and no allocation after
// the first frame: "allocs_per_frame" counts the heap allocations of the timed loop and must read 0.
// "zooms_per_frame" shows that every pinch frame really changed the size (1); "x_baseline" is the
// pinch frame's time over the idle frame's, for reference.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationReport.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameSaveStore.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/core/Resettables.h"
#include "engine/input/TouchScreen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/input/InputContainerNotifier.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/map/MapController.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/MapSignals.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace {

using GameSystem::InputSystem::InputState;
using GameSystem::RevovaZevuvi::CameraSystem::CameraManager;
using GameSystem::RevovaZevuvi::MapSystem::MapController;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObjects = 40;
constexpr float kMapHalfSize = 10.0f;
// Frames the fingers move one way before they turn; each frame moves each finger kFingerStep pixels.
constexpr int kFramesPerStroke = 8;
constexpr float kFingerStep = 1.0f;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_map_input";
    return folder;
}

// The built-in artwork B1-1 with its first object's outline drawn 40 times on an 8 x 5 grid.
std::shared_ptr<GameSystem::LevelSystem::LevelDataSO> FortyObjectLevel() {
    auto level = std::make_shared<GameSystem::LevelSystem::LevelDataSO>();
    level->levelId = "B1-1";
    for (int i = 0; i < kObjects; ++i) {
        const Engine::Vector3 at{static_cast<float>(i % 8) * 2.2f - 7.7f, static_cast<float>(i / 8) * 3.0f - 6.0f, 0.0f};
        level->levelObjects.emplace_back("B1-1_Zibbet_" + std::to_string(i + 1),
                                         GameSystem::RevovaZevuvi::ObjectType::Zibbet, at, at,
                                         "B1-1_Zibbet_01_Outline", "B1-1_Zibbet_01_Fill");
    }
    return level;
}

// The level past the first-level tutorial, with its objects placed, the panels known and input
// Started, as the level leaves it once play begins.
struct Level {
    CameraManager* cameraManager = nullptr;
    Engine::Camera* camera = nullptr;

    Level() {
        Bench::OpenGameSaveStore(Folder());
        Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::LoadClass<GlobalSaveData>();
        Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::LoadClass<RevovaZevuviSaveData>();
        GlobalSaveData::Level = GameSystem::Items::LevelItem(2);
        RevovaZevuviSaveData::IsTutorialCompleted = true;
        SelectableItem::RegisterTemplate();
        cameraManager = CameraManager::BuildForScene(nullptr);
        auto* map = Engine::GameObject::Create("Map")->AddComponent<MapController>();
        Engine::GameObject* input = Engine::GameObject::Create("Input");
        input->AddComponent<GameSystem::InputSystem::InputContainerNotifier>();
        input->AddComponent<GameSystem::InputSystem::InputController>();
        map->Initialize();
        camera = Engine::Camera::Main();
        cameraManager->SetMapWorldHalfSize(kMapHalfSize);
        Signals::Get<GameSystem::Gameplay::MapMarginsChanged>().Dispatch(200.0f, 300.0f);
        map->Prepare(FortyObjectLevel(), Engine::GameObject::Create("Items")->GetTransform());
        Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
        Engine::FrameLoop::Step(kFrame);
    }

    ~Level() {
        Engine::Runtime::ResetWorld();
        Engine::Resettables::ResetAll();
        fs::remove_all(Folder());
    }

    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
};

void BM_MapInput_IdleFrame(benchmark::State& state) {
    const Level level;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) Engine::FrameLoop::Step(kFrame);
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
}
BENCHMARK(BM_MapInput_IdleFrame);

void BM_MapInput_PinchFrame(benchmark::State& state) {
    const Level level;
    // Halfway between the closest and the farthest zoom, so that the strokes never reach a limit.
    level.camera->SetOrthographicSize((RevovaZevuviRemoteConfig::MinZoomSize + level.cameraManager->MaxOrthographicSize()) / 2.0f);
    const Engine::Vector2 centre{static_cast<float>(Engine::Camera::PixelWidth()) / 2.0f,
                                 static_cast<float>(Engine::Camera::PixelHeight()) / 2.0f};
    const Engine::Vector2 startOffset{300.0f, 0.0f};
    Engine::TouchScreen::Begin(0, centre - startOffset);
    Engine::TouchScreen::Begin(1, centre + startOffset);
    Engine::FrameLoop::Step(kFrame);

    float spread = startOffset.x;
    int frame = 0;
    long long zooms = 0;
    Engine::Subscription zoomCounter =
        Signals::Get<::Common::CameraZoomUpdated>().Subscribe([&zooms](float) { ++zooms; });
    std::array<Engine::PhysicsHit2D, GameSystem::InputSystem::InputController::MaxHits> hits{};
    const auto pinchFrame = [&] {
        // Together first (zooming out), then apart again.
        spread += (frame++ / kFramesPerStroke) % 2 == 0 ? -kFingerStep : kFingerStep;
        Engine::TouchScreen::Move(0, {centre.x - spread, centre.y});
        Engine::TouchScreen::Move(1, {centre.x + spread, centre.y});
        Engine::FrameLoop::Step(kFrame);
        const Engine::Vector3 point = level.camera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
        benchmark::DoNotOptimize(Engine::Physics::CastPoint({point.x, point.y}, hits));
    };
    pinchFrame();  // the first pinch frame: the zoom starts here
    zooms = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) pinchFrame();
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    state.counters["zooms_per_frame"] = benchmark::Counter(static_cast<double>(zooms), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapInput_PinchFrame);
const bool pinchCompared = Bench::CompareWithBaseline("BM_MapInput_PinchFrame", "BM_MapInput_IdleFrame");

}  // namespace

BENCH_MAIN_WITH_BASELINES();
