#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// The id of an analytics platform; its member name is the platform's text id.
ENGINE_ENUM(AnalyticPlatform, int32_t, (SocialNetwork, 0), (CloudAnalytics, 1), (ProgressionAnalytics, 2),
            (Pondmetrics, 3), (Dummy, 4), (AnalyticsCacher, 5))

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
