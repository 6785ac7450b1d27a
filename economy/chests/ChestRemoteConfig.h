#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/queueabledefaults/DefaultsList.h"
#include "core/queueabledefaults/DefaultsQueue.h"
#include "economy/chests/ChestConfig.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::ChestSystem {

// Remote overrides of the level and star chests' recipe lists and queues, as JSON; empty keeps the
// built-in ones.
struct ChestRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<ChestRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.ChestSystem.ChestRemoteConfig";

    ENGINE_FIELD(std::string, LevelChestListJson, "", Engine::Member::Length(0, 65536));
    ENGINE_FIELD(std::string, LevelChestQueueJson, "", Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, StarChestListJson, "", Engine::Member::Length(0, 65536));
    ENGINE_FIELD(std::string, StarChestQueueJson, "", Engine::Member::Length(0, 4096));

    // Parsed on every read; none when the text is empty or (logged) unreadable.
    static std::optional<::Common::QueueableDefaults::DefaultsList<ChestConfig>> LevelChestList();
    static std::optional<::Common::QueueableDefaults::DefaultsQueueRepeatConstrained> LevelChestQueue();
    static std::optional<::Common::QueueableDefaults::DefaultsList<ChestConfig>> StarChestList();
    static std::optional<::Common::QueueableDefaults::DefaultsQueueRepeatConstrained> StarChestQueue();
};

}  // namespace GameSystem::ChestSystem
