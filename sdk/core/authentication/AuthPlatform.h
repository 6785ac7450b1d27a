#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

// The login services; SocialNetwork is the social network's login.
ENGINE_ENUM(AuthPlatform, int32_t, (None, 0), (Dummy, 1), (SocialNetwork, 2))

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
