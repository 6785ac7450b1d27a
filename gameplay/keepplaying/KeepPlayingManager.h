#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "gameplay/Forward.h"
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"

namespace GameSystem::KeepPlaying {

// Continues after a pre-fail: picks the tier from the continues bought for the level, grants the
// tier's hints, announces the tier to the running level and counts the continue. Listens to the
// gameplay requests beside the application object and must hear them first, so that the level has
// the tier's time and hints when the application object continues it.
class KeepPlayingManager : public Engine::Component, public Managers::IManager {
public:
    // Wakes, and so subscribes, before the application object (order 0) of the same scene.
    static constexpr int ExecutionOrder = -1;

    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    // The tier at min(KeepPlayingCount, tiers - 1); the default tiers, with an error line, when the
    // remote tiers do not parse or hold none.
    static KeepPlayingRemoteData GetKeepPlayingData();
    // Grants the hints (also none) as a hint purchase without animation; reports the grant once applied.
    static void GiveReward(int32_t amount);

protected:
    void Awake() override;

private:
    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    void OnGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData> data);
    void OnGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData> data);
};

}  // namespace GameSystem::KeepPlaying
