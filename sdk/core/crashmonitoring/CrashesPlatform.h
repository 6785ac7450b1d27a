#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

// The id of a crash-reporting platform.
ENGINE_ENUM(CrashesPlatform, int32_t, (CloudCrashes, 0))

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
