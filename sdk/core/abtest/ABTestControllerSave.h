/*
 * Holds the A/B test state that outlives a run: ABTestController changes the three fields and then
 * saves the whole class through SaveManager. DescribeClass marks the class for saving and attaches
 * a function that fills the fields from the older preferences.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

// The player's local A/B cohort and the application version it was assigned in.
struct ABTestControllerSave : Engine::StaticClass<ABTestControllerSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.ABTest.ABTestControllerSave";
    static constexpr std::string_view CohortPreference = "ABTestPlayerCohort";
    static constexpr std::string_view VersionPreference = "ABTestPlayerVersion";
    static constexpr std::string_view FirstLaunchPreference = "IsFirstAppLaunchABTest";

    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
        // Older installs kept these as preferences.
        info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
            CurrentCohort = Engine::Preferences::GetString(CohortPreference);
            PlayerVersion = Engine::Preferences::GetString(VersionPreference);
            // Only the key's presence counts, not its value: an install that has the key is past
            // its first launch, so no cohort is drawn for it.
            IsFirstAppLaunch = !Engine::Preferences::HasKey(FirstLaunchPreference);
        }});
    }

    ENGINE_FIELD(std::string, CurrentCohort, "");
    ENGINE_FIELD(std::string, PlayerVersion, "");
    ENGINE_FIELD(bool, IsFirstAppLaunch, true);
};

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
