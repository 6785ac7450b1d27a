#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::UnlockSystem {
class UnlockConditionsToBeOrd;
}

namespace GameSystem::RevovaZevuvi::HintSystem {

struct HintRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<HintRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.HintSystem.HintRemoteConfig";

    ENGINE_FIELD(bool, HintAvailable, true);
    // Hints granted once on the first run.
    ENGINE_FIELD(int32_t, StartingHintAmount, 2, Engine::Member::Range(0, 1000));
    // The hint widget's looping highlight and the pause (seconds) before each round of it.
    ENGINE_FIELD(bool, HintHighlightActive, true);
    ENGINE_FIELD(float, HintHighlightDuration, 15.0f, Engine::Member::Range(0.1, 600));
    // Unlock conditions as JSON; the default (level at least 0) unlocks hints from the start.
    ENGINE_FIELD(std::string, HintUnlockConditionJson, R"({"or":[{"and":[{"type":"0","count":0}]}]})",
                 Engine::Member::Length(1, 4096));

    // The conditions, parsed afresh on each read; null (logged) when the text does not parse.
    static std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions();
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
