#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/abtest/ABCohort.h"
#include "sdk/core/abtest/PlatformSettings.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

ENGINE_ENUM(ABCreateResult, int, (Success, 0))

// The local test's data asset (the resource "ABTestSettings"). The controller recomputes isActive and
// rebuilds the cohorts from the registered test enum each time it initialises.
struct ABTestSettings {
    static constexpr std::string_view ResourceName = "ABTestSettings";
    static constexpr std::string_view NoDebugCohort = "No Debug";

    bool isActive = false;
    std::string testName;
    std::vector<ABCohort> abCohorts;
    PlatformSettings iosSettings;
    PlatformSettings androidSettings;  // the audience this system reads
    std::vector<std::string> cohortNamesForDebug{std::string(NoDebugCohort)};
    int32_t selectedDebugCohortIndex = 0;  // 0: no debug cohort

    bool IsActiveDebug() const { return selectedDebugCohortIndex != 0; }
    // The selected entry of cohortNamesForDebug; empty when the index is outside the list.
    std::string SelectedDebugCohort() const {
        if (selectedDebugCohortIndex < 0 ||
            static_cast<size_t>(selectedDebugCohortIndex) >= cohortNamesForDebug.size())
            return {};
        return cohortNamesForDebug[static_cast<size_t>(selectedDebugCohortIndex)];
    }
};
ENGINE_JSON_OBJECT(ABTestSettings, (isActive, "isActive"), (testName, "testName"), (abCohorts, "abCohorts"),
                   (iosSettings, "iosSettings"), (androidSettings, "androidSettings"),
                   (cohortNamesForDebug, "cohortNamesForDebug"),
                   (selectedDebugCohortIndex, "selectedDebugCohortIndex"))

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
