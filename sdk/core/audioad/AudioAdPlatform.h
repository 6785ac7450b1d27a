#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// The audio-ad services; attribution sends the member name. No audio-ad module is installed, so the
// stand-by is the only one.
ENGINE_ENUM(AudioAdPlatform, int32_t, (Dummy, 0))

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
