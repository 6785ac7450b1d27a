/*
 * Holds the three settings assets in one shared cache that fills slot by slot as the accessors are
 * called. Dispose empties it, either directly or through the reset hook registered at start-up.
 */
#include "gameplay/settings/GameResources.h"

#include "engine/core/Resettables.h"

namespace GameSystem::Common {

namespace {

using namespace RevovaZevuvi::Settings;

struct Cache {
    std::shared_ptr<const RevovaZevuviGameSettings> gameSettings;
    std::shared_ptr<const RevovaZevuviVisualSettings> visualSettings;
    std::shared_ptr<const RevovaZevuviTutorialSettings> tutorialSettings;
};

// A function-local static is built on the first call, so the cache is usable even during static
// initialization.
Cache& Cached() {
    static Cache cache;
    return cache;
}

const bool registered =
    Engine::Resettables::Register("GameSystem.Common.GameResources", [] { GameResources::Dispose(); });

// A null result leaves the slot empty, so the next use would try to load again.
template <class Asset>
const std::shared_ptr<const Asset>& LoadedOnce(std::shared_ptr<const Asset>& slot) {
    if (!slot) slot = Asset::Load();
    return slot;
}

}  // namespace

std::shared_ptr<const RevovaZevuviGameSettings> GameResources::GameSettings() {
    return LoadedOnce(Cached().gameSettings);
}

std::shared_ptr<const RevovaZevuviVisualSettings> GameResources::VisualSettings() {
    return LoadedOnce(Cached().visualSettings);
}

std::shared_ptr<const RevovaZevuviTutorialSettings> GameResources::TutorialSettings() {
    return LoadedOnce(Cached().tutorialSettings);
}

// Callers hold their own shares, so settings already handed out stay valid after this.
void GameResources::Dispose() {
    Cached() = Cache();
}

}  // namespace GameSystem::Common
