#pragma once

#include <memory>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "gameplay/Forward.h"

namespace GameSystem::Gameplay {

// Stand-in for the gameplay manager until the level system exists: it takes its place last in both
// manager passes and records the requests the application object routes to it, so that the routing
// can be seen. It starts no level.
class GameplayManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

    void OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> data);
    void OnGameplayFinishAction(std::shared_ptr<GameplayFinishActionData> data);
    void OnGameplayHomeAction(std::shared_ptr<GameplayHomeActionData> data);

    const std::vector<std::shared_ptr<GameplayStartActionData>>& StartRequests() const { return startRequests_; }
    const std::vector<std::shared_ptr<GameplayFinishActionData>>& FinishRequests() const { return finishRequests_; }
    const std::vector<std::shared_ptr<GameplayHomeActionData>>& HomeRequests() const { return homeRequests_; }

private:
    std::vector<std::shared_ptr<GameplayStartActionData>> startRequests_;
    std::vector<std::shared_ptr<GameplayFinishActionData>> finishRequests_;
    std::vector<std::shared_ptr<GameplayHomeActionData>> homeRequests_;
};

}  // namespace GameSystem::Gameplay
