#pragma once

#include "core/haptics/HapticType.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/services/HapticsService.h"

// For tests: what the simulated haptics service was asked to play.
namespace Common::Testing {

// How many of the recorded calls played the preset.
inline int PresetsPlayed(HapticType type) {
    int played = 0;
    for (const Engine::HapticsCall& call : Engine::HapticsService::Instance().Calls())
        played +=
            call.kind == Engine::HapticsCallKind::PlayPreset && call.preset == Engine::ToUnderlying(type) ? 1
                                                                                                          : 0;
    return played;
}

}  // namespace Common::Testing
