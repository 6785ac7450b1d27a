#pragma once

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// The store an installation came from; the names are the texts stored and reported.
ENGINE_ENUM(MarketName, int, (AppStore, 0), (TestFlight, 1), (GooglePlay, 2), (HuaweiAppGallery, 3),
            (AmazonAppStore, 4), (SamsungGalaxyAppsStore, 5), (Unknown, 6))

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
