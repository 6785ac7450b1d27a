#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// Banner anchors, in this order.
ENGINE_ENUM(BannerPosition, int32_t, (TopLeft, 0), (TopCenter, 1), (TopRight, 2), (Centered, 3), (CenterLeft, 4),
            (CenterRight, 5), (BottomLeft, 6), (BottomCenter, 7), (BottomRight, 8))

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
