#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/LevelExport.h"
#include "gameplay/level/SequentialRemoteConfigDefaults.h"
#include "gameplay/map/MapExport.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::LevelSystem::Sequential {

// The level order and the per-level remote data of the sequential levels.
struct SequentialRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<SequentialRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.LevelSystem.Sequential.SequentialRemoteConfig";

    // Level ids in play order, comma-separated.
    ENGINE_FIELD(std::string, LevelOrder, std::string(Defaults::LevelOrder),
                 Engine::Member::Length(1, 1048576));
    // JSON array of {"id", "pt"} play times.
    ENGINE_FIELD(std::string, LevelData, std::string(Defaults::LevelData),
                 Engine::Member::Length(2, 1048576));
    // JSON array of {"id", "hide"} hide entries.
    ENGINE_FIELD(std::string, MapData, "[]", Engine::Member::Length(2, 1048576));
    // Ids at the start of the order that never come back in the loop.
    ENGINE_FIELD(int32_t, ExcludedLevelCountFromStart, 3, Engine::Member::Range(0, 10000));
    // A level counts as hard only above this level number.
    ENGINE_FIELD(int32_t, NoHardLevelCount, 29, Engine::Member::Range(0, 100000));

    // LevelOrder without white space or empty entries. An id without level data that loads is skipped
    // with an error line. An order that is empty, names an id that is not a plain name ([A-Za-z0-9_-])
    // or has no level left cannot be played: it is logged and the built-in order (so skipped) is used
    // instead. `hasLevelData` answers from level data already loaded; without it each id's asset is
    // looked up.
    using LevelDataCheck = std::function<bool(std::string_view levelId)>;
    static std::vector<std::string> LevelOrderArray(const LevelDataCheck& hasLevelData = {});
    // None when LevelData does not parse (logged).
    static std::optional<std::vector<LevelExport>> LevelDataArray();
    static std::optional<std::vector<RevovaZevuvi::MapSystem::MapExport>> MapDataArray();
    // The first record with exactly this id.
    static std::optional<LevelExport> GetRemoteLevelData(std::string_view levelId);
    static std::optional<RevovaZevuvi::MapSystem::MapExport> GetRemoteMapData(std::string_view levelId);

    // The entries of a comma-separated list, white space and empty entries dropped.
    static std::vector<std::string> SplitCommaList(std::string_view order);
};

}  // namespace GameSystem::LevelSystem::Sequential
