#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// How an audio ad's playback ended; analytics sends the member name in snake case and the number.
ENGINE_ENUM(AudioAdPlaybackResult, int32_t, (Completed, 0), (Skipped, 1), (NotLoaded, 2), (PlaybackFailed, 3))

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
