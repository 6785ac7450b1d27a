#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

ENGINE_ENUM(DiffType, int32_t, (Sink, 0), (Source, 1))
ENGINE_ENUM(ProgressType, int32_t, (Start, 0), (Finish, 1), (Fail, 2), (Skip, 3), (Retry, 4), (Halt, 5))
ENGINE_ENUM(UpgradeType, int32_t, (Bundle, 0), (Career, 1), (Collection, 2), (Currency, 3), (DetectedFromData, 4),
            (Iap, 5))
// Audio ads written through the ad-type table: rewarded as "banner", skippable as "interstitial".
ENGINE_ENUM(AudioAdFormat, int32_t, (Rewarded, 0), (Skippable, 1))

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
