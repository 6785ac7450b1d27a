#include "app/LevelDrive.h"

#include <fmt/format.h>

#include <memory>

#include "core/managers/AppManager.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/Time.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/manager/GameplayState.h"
#include "gameplay/map/MapController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace Game {

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Gameplay::GameplayHomeActionData;
using GameSystem::Gameplay::GameplayHomeActionDetail;
using GameSystem::Gameplay::GameplayStartActionData;
using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::Gameplay::GameplayStartType;
using GameSystem::Managers::AppManager;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
using Kind = DriveAction::Kind;

GameSystem::Gameplay::GameplayManager* Gameplay() {
    AppManager* app = AppManager::Instance();
    return app != nullptr ? app->gameplayManager : nullptr;
}

GameSystem::LevelSystem::Sequential::SequentialLevelController* SequentialController() {
    auto* gameplay = Gameplay();
    if (gameplay == nullptr || gameplay->GetLevelManager() == nullptr) return nullptr;
    return dynamic_cast<GameSystem::LevelSystem::Sequential::SequentialLevelController*>(
        gameplay->GetLevelManager()->GetLevelController());
}

// The map of the level on screen, or null with an error line naming the action.
GameSystem::RevovaZevuvi::MapSystem::MapController* RunningMap(const DriveAction& action) {
    // A level left for the menu stays built until the next start, but is not on screen.
    const AppManager* app = AppManager::Instance();
    auto* controller = SequentialController();
    if (app == nullptr || app->CurrentAppState() != GameSystem::Managers::AppState::Gameplay || controller == nullptr ||
        controller->mapController == nullptr || controller->GetLevelProperties() == nullptr) {
        Engine::Log::Error(fmt::format("Drive '{}': no level is on screen", action.text));
        return nullptr;
    }
    return controller->mapController;
}

GameplayState CurrentGameplayState() {
    const auto* gameplay = Gameplay();
    return gameplay != nullptr ? gameplay->CurrentGameplayState() : GameplayState::None;
}

}  // namespace

void LevelDrive::Step() {
    if (IsDone() || killed_) return;
    const DriveAction& action = actions_[next_];
    if (!RunStep(action)) return;
    Engine::Log::Info(fmt::format("Drive: {} done", action.text));
    ++next_;
    remaining_ = 0;
    waitEndsAt_.reset();
}

bool LevelDrive::RunStep(const DriveAction& action) {
    switch (action.kind) {
        case Kind::Start:
        case Kind::Next:
        case Kind::Retry:
        case Kind::Continue: RequestStart(action); return true;
        case Kind::Touch: Signals::Get<::Common::InputPointerDown>().Dispatch(Engine::Vector2{0.0f, 0.0f}); return true;
        case Kind::Home: RequestHome(); return true;
        case Kind::Kill: killed_ = true; return true;
        case Kind::Wait:
            if (!waitEndsAt_) waitEndsAt_ = Engine::Time::UnscaledTimeAsDouble() + action.seconds;
            return Engine::Time::UnscaledTimeAsDouble() + 1e-9 >= *waitEndsAt_;
        case Kind::FindAll: return !FindOne(action);
        case Kind::Find:
        case Kind::Mistake:
            if (remaining_ == 0) remaining_ = action.count;
            if (!(action.kind == Kind::Find ? FindOne(action) : MistakeOne(action))) return true;
            return --remaining_ == 0;
    }
    return true;
}

void LevelDrive::RequestStart(const DriveAction& action) {
    const auto [detail, type] = [&] {
        switch (action.kind) {
            case Kind::Next: return std::pair{GameplayStartActionDetail::start, GameplayStartType::Next};
            case Kind::Retry: return std::pair{GameplayStartActionDetail::start, GameplayStartType::Retry};
            case Kind::Continue:
                return std::pair{GameplayStartActionDetail::continue_with_currency, GameplayStartType::Continue};
            default: return std::pair{GameplayStartActionDetail::start, GameplayStartType::Start};
        }
    }();
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
        std::make_shared<GameplayStartActionData>(detail, type, GameSystem::LevelSystem::LevelBaseType::Default));
}

void LevelDrive::RequestHome() {
    // What the screen on top would send: the success popup after a win, the fail popups after a
    // failure, else the in-level settings.
    const GameplayState state = CurrentGameplayState();
    const auto [detail, success] = state == GameplayState::FinishSuccess
                                       ? std::pair{GameplayHomeActionDetail::success, true}
                                   : state == GameplayState::PreFail || state == GameplayState::FinishFail
                                       ? std::pair{GameplayHomeActionDetail::fail, false}
                                       : std::pair{GameplayHomeActionDetail::in_game_settings_quit, false};
    Signals::Get<::Common::RequestGameplayHomeAction>().Dispatch(std::make_shared<GameplayHomeActionData>(detail, success));
}

bool LevelDrive::FindOne(const DriveAction& action) {
    auto* map = RunningMap(action);
    if (map == nullptr) return false;
    if (!map->FindNext()) {
        if (action.kind != Kind::FindAll) Engine::Log::Error(fmt::format("Drive '{}': no object is left to find", action.text));
        return false;
    }
    return true;
}

bool LevelDrive::MistakeOne(const DriveAction& action) {
    auto* map = RunningMap(action);
    if (map == nullptr) return false;
    map->Mistake();
    return true;
}

std::string LevelDrive::Summary(size_t actionCount) {
    const auto* controller = SequentialController();
    const std::string levelId = GlobalSaveData::LastSequentialLevelId().value_or("none");
    const auto properties = controller != nullptr ? controller->GetLevelProperties() : nullptr;
    const auto levelData = properties != nullptr ? properties->LevelData() : nullptr;
    const std::string total = levelData != nullptr ? fmt::format(" of {}", levelData->levelObjects.size()) : "";
    return fmt::format(
        "Drive done: {} actions; level {} (session {}), level status {}, gameplay state {}, finish status {}, found {}{}, "
        "time left {:.1f} s, mistakes left {}, gold {}, level {}",
        actionCount, levelId, RevovaZevuviSaveData::CurrentLevelSessionId.Get(),
        controller != nullptr ? Engine::ToString(controller->CurrentLevelStatus()) : std::string("none"),
        Engine::ToString(CurrentGameplayState()), Engine::ToString(GlobalSaveData::CurrentLevelFinishStatus()),
        RevovaZevuviSaveData::GetSelectedItemCount(), total, RevovaZevuviSaveData::CurrentRemainingTime(),
        RevovaZevuviSaveData::CurrentMistakeCount.Get(), GlobalSaveData::Gold->Amount(), GlobalSaveData::Level->Amount());
}

}  // namespace Game
