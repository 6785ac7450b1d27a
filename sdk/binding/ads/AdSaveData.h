#pragma once

#include <cstdint>
#include <string_view>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"
#include "engine/time/DateTime.h"
#include "sdk/core/DaduzidozURESave.h"

namespace SDKBinding::Ads {

// The interstitials shown on the current day, for the daily cap.
struct AdSaveData : GameSystem::SaveSystem::AAutoSaveData<AdSaveData> {
    static constexpr std::string_view FullName = "SDKBinding.Ads.AdSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static int32_t TodaysShownInterstitialCount() { return _todaysShownInterstitialCount; }
    static void SetTodaysShownInterstitialCount(int32_t count);
    // The day the count belongs to; MinValue before the first reset.
    static Engine::DateTime InterstitialCountActiveDate() { return _interstitialCountActiveDate; }
    static void SetInterstitialCountActiveDate(Engine::DateTime date);

private:
    ENGINE_FIELD(int32_t, _todaysShownInterstitialCount, 0,
                 GameSystem::SaveSystem::SavedMembers::NonPublic());
    ENGINE_CONVERTED_FIELD(Engine::DateTime, Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter,
                           _interstitialCountActiveDate, Engine::DateTime::MinValue,
                           GameSystem::SaveSystem::SavedMembers::NonPublic());
};

}  // namespace SDKBinding::Ads
