/*
 * Registers the class with the save system and gives it starting values taken from the older
 * preferences, through a callback attached in DescribeClass.
 */
#include "sdk/core/apptracking/AppTrackingManagerSave.h"

#include "engine/io/Preferences.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

void AppTrackingManagerSave::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    info.Attach(SaveSystem::SaveInitialValuesAttribute{[] { ApplyLegacyPreferences(); }});
}

void AppTrackingManagerSave::ApplyLegacyPreferences() {
    using Engine::Preferences;
    // Each fallback equals the field's declared default, so without older preferences the value
    // and the counters start at zero.
    ConversionValue = Preferences::GetFloat(ConversionValuePreference, 0.0f);
    ShownBannerCount = Preferences::GetInt(ShownBannerCountPreference, 0);
    ShownInterstitialCount = Preferences::GetInt(ShownInterstitialCountPreference, 0);
    ShownRewardedCount = Preferences::GetInt(ShownRewardedCountPreference, 0);
    ShownAppOpenCount = Preferences::GetInt(ShownAppOpenCountPreference, 0);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
