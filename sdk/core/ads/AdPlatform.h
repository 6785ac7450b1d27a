#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The ad mediation services; this system uses the primary one.
ENGINE_ENUM(AdPlatform, int32_t, (PrimaryMediation, 0), (SecondaryMediation, 1))

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
