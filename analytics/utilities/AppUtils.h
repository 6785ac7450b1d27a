#pragma once

namespace Kelmwick::Pondmetrics::Utilities {

// The launch counter: cached for the run, saved at each launch.
class AppUtils {
public:
    static int GetAppLaunchCount();
    static int GetStoredAppLaunchCount();
    static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
    static void IncrementAppLaunchCount();
};

}  // namespace Kelmwick::Pondmetrics::Utilities
