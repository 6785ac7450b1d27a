/*
 * Keeps the launch count in a static variable in front of the saved field. The first read fills
 * it, and an increment updates the variable, the field and the store in that order.
 */
#include "analytics/utilities/AppUtils.h"

#include "analytics/utilities/AnalyticsSaves.h"
#include "engine/core/Resettables.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Kelmwick::Pondmetrics::Utilities {

namespace {

// -1 marks a count not read yet, since 0 is a real one. The registered reset restores -1, so the
// next read takes the saved value again.
int& CachedLaunchCount() {
    static int count = -1;
    return count;
}

const bool registered =
    Engine::Resettables::Register("Kelmwick::Pondmetrics::Utilities::AppUtils", [] { CachedLaunchCount() = -1; });

}  // namespace

int AppUtils::GetAppLaunchCount() {
    if (CachedLaunchCount() < 0) CachedLaunchCount() = AppUtilsSave::AppLaunchCount.Get();
    return CachedLaunchCount();
}

int AppUtils::GetStoredAppLaunchCount() { return AppUtilsSave::AppLaunchCount.Get(); }

void AppUtils::IncrementAppLaunchCount() {
    const int count = GetAppLaunchCount() + 1;
    CachedLaunchCount() = count;
    AppUtilsSave::AppLaunchCount.Set(count);
    DaduzidozURE::Core::SaveSystem::SaveManager::SaveClass<AppUtilsSave>();
}

}  // namespace Kelmwick::Pondmetrics::Utilities
