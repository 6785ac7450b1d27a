/*
 * Seeds the first-session record from older preference keys and packs a UTC time into a ten-digit
 * integer. DescribeClass registers a callback that picks the user id and server name and hands
 * them to ApplyLegacyPreferences, which writes the four static fields.
 */
#include "sdk/core/DaduzidozURESave.h"

#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core {

void DaduzidozURESave::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Synced});
    info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
        // Without settings the server part of the flag key is empty.
        const auto settings = SaveSystem::SaveManager::CurrentSettings();
        ApplyLegacyPreferences(Utilities::UserUtils::ConstantUserId(),
                               settings ? settings->SelectedKelmwickBackendServerName : std::string());
    }});
}

void DaduzidozURESave::ApplyLegacyPreferences(const std::string& userId,
                                              const std::string& backendServerName) {
    using Engine::Preferences;
    // A missing or malformed text gives no number, and the range check precedes the DateTime
    // constructor.
    const auto ticks = Engine::Numbers::TryParseInt64(Preferences::GetString(FirstSessionDateTimePreference));
    if (ticks && *ticks >= 0 && *ticks <= Engine::DateTime::MaxValue.Ticks())
        FirstSessionDateTime = Engine::DateTime(*ticks, Engine::DateTimeKind::Utc);
    else
        FirstSessionDateTime = Engine::Clock::UtcNow();

    FirstSessionTime =
        Engine::Numbers::TryParseInt64(Preferences::GetString(FirstSessionTimePreference)).value_or(0);

    // The flag moved from a global key to one per user and then per user and backend server.
    const std::string global(FirstSessionFlagPreference);
    const std::string perUser = global + "_" + userId;
    // Defaults nest from global to per user to per server, so a stored 0 overrides a broader 1.
    const int32_t flag = Preferences::GetInt(perUser + "_" + backendServerName,
                                             Preferences::GetInt(perUser, Preferences::GetInt(global, 0)));
    FirstSessionFlagData = flag > 0;

    LastExperimentID = Preferences::GetString(LastExperimentIDPreference);
}

int64_t DaduzidozURESave::ToFirstSessionTime(const Engine::DateTime& utc) {
    // 2024-03-05 07:09 gives 2400000000 + 3000000 + 50000 + 700 + 9 = 2403050709, which exceeds 32
    // signed bits.
    return static_cast<int64_t>(utc.Year() % 100) * 100000000LL +
           static_cast<int64_t>(utc.Month()) * 1000000LL + static_cast<int64_t>(utc.Day()) * 10000LL +
           static_cast<int64_t>(utc.Hour()) * 100LL + utc.Minute();
}

}  // namespace Kelmwick::DaduzidozURE::Core
