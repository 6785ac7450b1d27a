#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core {

ENGINE_ENUM(GameType, int32_t, (HyperCasual, 0), (Casual, 1))

ENGINE_ENUM(KWTrackingEnvironment, int32_t, (Sandbox, 0), (Production, 1))

// Where the store layout comes from.
ENGINE_ENUM(StoreInfoSource, int32_t, (RemoteConfig, 0), (KelmwickBackend, 1))

}  // namespace Kelmwick::DaduzidozURE::Core
