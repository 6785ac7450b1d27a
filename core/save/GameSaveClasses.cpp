/*
 * Names the game's static save-data and remote-config classes in one place and hands them to the
 * engine's registration. The function takes no input and keeps no state of its own; the class
 * lists are fixed at compile time.
 */
#include "core/save/GameSaveClasses.h"

#include "core/managers/RemoteConfig.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/ProfileSaveData.h"
#include "engine/reflect/StaticClass.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/items/PlayerHealthRemoteConfigs.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/level/endless/EndlessLevelSaveData.h"
#include "gameplay/level/endless/EndlessRemoteConfig.h"
#include "gameplay/level/sequential/SequentialLevelSaveData.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tuning/RevovaZevuviRemoteConfig.h"

namespace GameSystem::SaveSystem {

// Nothing here discovers classes by itself: a new save or config class is covered by this function
// only once its header is included above and its name is added to a list.
void RegisterGameSaveClasses() {
    // The records that hold saved player state.
    Engine::EnsureRegistered<GlobalSaveData, ProfileSaveData, Modules::ProfileCreate::ProfileCreationSaveData,
                             RevovaZevuvi::SaveSystem::RevovaZevuviSaveData,
                             LevelSystem::Sequential::SequentialLevelSaveData, LevelSystem::Endless::EndlessLevelSaveData,
                             KeepPlaying::KeepPlayingSaveData>();
    // The classes that hold remotely configured values, kept in a separate call from the saved
    // records.
    Engine::EnsureRegistered<RemoteConfigNS::RemoteConfig, RevovaZevuvi::RevovaZevuviRemoteConfig,
                             RevovaZevuvi::HintSystem::HintRemoteConfig, Items::PlayerHealthRemoteConfigs,
                             LevelSystem::Sequential::SequentialRemoteConfig, LevelSystem::Endless::EndlessRemoteConfig,
                             KeepPlaying::KeepPlayingRemoteConfig>();
}

}  // namespace GameSystem::SaveSystem
