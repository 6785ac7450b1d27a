#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core {

// Kind of an installed SDK module; the installed-module table is keyed by it.
ENGINE_ENUM(ModuleType, int32_t, (Base, 0), (Core, 1), (Ad, 2), (NativeAd, 3), (Analytic, 4), (AppTracking, 5),
            (IAP, 6), (RemoteNotification, 7), (LocalNotification, 8), (RemoteConfig, 9), (BackendService, 10),
            (SocialGroup, 11), (HelpDesk, 12), (Authentication, 13), (AudioAd, 14), (CrashMonitoring, 15),
            (SocialService, 16), (OfflineAd, 17), (WebIndexing, 18))

}  // namespace Kelmwick::DaduzidozURE::Core
