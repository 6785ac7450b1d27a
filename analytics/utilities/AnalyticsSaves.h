#pragma once

#include <string>
#include <string_view>

#include "analytics/Constants.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

// The analytics client's saved state; each field starts, once per install, from the preference that
// older versions kept it in.
namespace Kelmwick::Pondmetrics {

namespace SaveSystem = DaduzidozURE::Core::SaveSystem;

namespace Utilities {

// Read and raised through AppUtils, which keeps its own copy for the run. Without an old
// preference it starts at 0, so the first counted launch is 1.
struct AppUtilsSave : Engine::StaticClass<AppUtilsSave> {
    static constexpr std::string_view FullName = "Kelmwick.Pondmetrics.Utilities.AppUtilsSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Synced});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{
            [] { AppLaunchCount = Engine::Preferences::GetInt(Constants::LAUNCH_COUNT_CACHE_KEY, 0); }});
    }
    ENGINE_FIELD(int, AppLaunchCount, 0);
};

// A count of 0 means no session was counted yet; SessionHelper then starts from the launch count
// instead of adding one.
struct SessionHelperSave : Engine::StaticClass<SessionHelperSave> {
    static constexpr std::string_view FullName = "Kelmwick.Pondmetrics.Utilities.SessionHelperSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Synced});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{
            [] { SessionCount = Engine::Preferences::GetInt(Constants::SESSION_COUNT_CACHE_KEY, 0); }});
    }
    ENGINE_FIELD(int, SessionCount, 0);
};

}  // namespace Utilities

namespace Core {

// The name stays empty when no old preference holds one.
struct PondmetricsSave : Engine::StaticClass<PondmetricsSave> {
    static constexpr std::string_view FullName = "Kelmwick.Pondmetrics.Core.PondmetricsSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Synced});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{
            [] { Username = Engine::Preferences::GetString(Constants::USERNAME_CACHE_KEY, ""); }});
    }
    ENGINE_FIELD(std::string, Username, "");
};

struct PondmetricsAdapterSave : Engine::StaticClass<PondmetricsAdapterSave> {
    static constexpr std::string_view FullName = "Kelmwick.Pondmetrics.Core.PondmetricsAdapterSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Local});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{
            [] { IsSignedUp = Engine::Preferences::GetInt(Constants::SIGN_UP_PREF_KEY, 0) == 1; }});
    }
    ENGINE_FIELD(bool, IsSignedUp, false);
};

}  // namespace Core

}  // namespace Kelmwick::Pondmetrics
