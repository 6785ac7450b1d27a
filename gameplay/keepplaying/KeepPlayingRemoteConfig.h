#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/keepplaying/KeepPlayingRemoteData.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::KeepPlaying {

// The continue offer after a pre-fail: its tiers, cheapest first, and the mistakes a continue restores.
struct KeepPlayingRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<KeepPlayingRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.KeepPlaying.KeepPlayingRemoteConfig";

    ENGINE_FIELD(float, KeepPlayingGameplayDuration, 60.0f, Engine::Member::Range(1, 3600));
    // A continue raises the mistakes left to at least this.
    ENGINE_FIELD(int32_t, KeepPlayingMistakeCount, 5, Engine::Member::Range(1, 100));
    ENGINE_FIELD(std::string, KeepPlayingRemoteDataJson,
                 R"([{"price":250,"time":60,"hint":0},{"price":500,"time":60,"hint":0},)"
                 R"({"price":800,"time":60,"hint":1},{"price":1100,"time":90,"hint":1},)"
                 R"({"price":1400,"time":120,"hint":1}])",
                 Engine::Member::Length(2, 4096));

    // The tiers, parsed afresh on each read; empty (logged) when the text does not parse.
    static std::vector<KeepPlayingRemoteData> KeepPlayingRemoteDataList();
};

}  // namespace GameSystem::KeepPlaying
