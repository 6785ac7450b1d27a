#include "gameplay/manager/GameplayManager.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "gameplay/actions/GameplayFinishActionData.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/actions/GameplayStartActionData.h"

namespace GameSystem::Gameplay {

using Common::AppLog;

void GameplayManager::OnRemoteConfigLoaded() { AppLog::Info("Gameplay manager: remote configuration pass", "OnRemoteConfigLoaded"); }

void GameplayManager::Initialize() { AppLog::Info("Gameplay manager: initialisation pass", "Initialize"); }

void GameplayManager::OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> data) {
    AppLog::Info(fmt::format("Gameplay start requested: ({}, {}, {})", Engine::ToString(data->ActionDetail()),
                             Engine::ToString(data->StartType()), Engine::ToString(data->LevelBaseType())),
                 "OnGameplayStartAction");
    startRequests_.push_back(std::move(data));
}

void GameplayManager::OnGameplayFinishAction(std::shared_ptr<GameplayFinishActionData> data) {
    finishRequests_.push_back(std::move(data));
}

void GameplayManager::OnGameplayHomeAction(std::shared_ptr<GameplayHomeActionData> data) {
    homeRequests_.push_back(std::move(data));
}

}  // namespace GameSystem::Gameplay
