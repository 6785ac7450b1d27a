/*
 * Turns the one registered test enum into cohorts, checks the stored cohort and may assign the
 * player a new one. Initialize runs this in order: rebuild the cohort list, clear a stale stored
 * cohort, switch the test off where it cannot run, then assign. State is shared between the
 * settings asset (isActive and the cohort list), ABTestControllerSave (cohort, version and
 * first-launch flag) and two members that Initialize fills. Later queries read these, so there is
 * no default cohort to fall back on until Initialize has got past its settings check.
 */
#include "sdk/core/abtest/ABTestController.h"

#include <algorithm>

#include "engine/core/Resettables.h"
#include "engine/loop/Application.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/abtest/ABTestControllerSave.h"
#include "sdk/core/abtest/ABTestEnumAttribute.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

namespace {

constexpr std::string_view kMissingSettingsWarning =
    "Can't find ABTestSettings file. "
    "Please check you have created the file using Assets/Create/Kelmwick/AB Test Settings";

std::shared_ptr<ABTestSettings>& LoadedSettings() {
    static std::shared_ptr<ABTestSettings> settings;
    return settings;
}

// A reset drops the cached asset, in which Initialize has changed isActive and the cohort list;
// the next Settings call loads it again.
const bool kRegistered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.ABTest.ABTestController",
                                                       [] { LoadedSettings().reset(); });

void SaveState() {
    SaveSystem::SaveManager::SaveClass<ABTestControllerSave>();
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::shared_ptr<ABTestSettings> ABTestController::Settings() {
    (void)kRegistered;
    auto& settings = LoadedSettings();
    if (!settings) settings = Engine::Resources::Load<ABTestSettings>(ABTestSettings::ResourceName);
    return settings;
}

void ABTestController::Initialize() {
    const auto settings = Settings();
    if (!settings) {
        SDKLog::Warning(kMissingSettingsWarning, "Initialize");
        return;
    }
    const auto& marked = ABTestEnumAttribute::MarkedEnums();
    // Replaces whatever isActive the asset holds: only exactly one marked enum lets the test run.
    // With none or several, the asset's cohort list stays as loaded.
    settings->isActive = marked.size() == 1;
    if (settings->isActive)
        CreateABCohorts(*settings, marked.front().memberNames, marked.front().attribute.DefaultValue());

    // Must follow the rebuild, and comes before the check, which clears a stored cohort missing
    // from this list even when the test is off.
    _activeCohorts = GetRunningABTestCohorts();
    CheckValidationCurrentCohort();

    // The empty check comes first, so without a running cohort the country is not looked up and no
    // country warning is logged. isActive must be settled before the assignment below, because
    // SetPlayerCohort reports only while it is true.
    if (_activeCohorts.empty() || !IsDeviceCountryActive(*settings)) settings->isActive = false;
    // Set even when the test is off, so a player in an inactive country still gets the default
    // cohort from GetPlayerCohort.
    if (!marked.empty()) _defaultCohortName = marked.front().attribute.DefaultValue();

    if (settings->isActive) {
        // The editor leaves the first-launch flag alone. Elsewhere the flag is read only while the
        // test is active, so a launch with the test off does not use up the single draw, while a
        // draw that lands outside the audience does.
        if (Engine::Platform::IsEditor()) {
            if (Engine::Application::IsDevelopmentBuild() && settings->IsActiveDebug())
                SetPlayerCohort(settings->SelectedDebugCohort());
        } else if (IsFirstAppLaunch()) {
            SetPlayerCohort(GetRandomCohort());
        }
    }
    SDKLog::Debug(CurrentCohort(), "Initialize");
}

std::string ABTestController::CurrentCohort() const {
    return ABTestControllerSave::CurrentCohort;
}

// Unlike SetPlayerCohort, stores no version and reports nothing, so a cohort set this way next to
// an empty or older PlayerVersion is cleared by the next Initialize.
void ABTestController::SetCurrentCohort(const std::string& cohort) {
    ABTestControllerSave::CurrentCohort = cohort;
    SaveState();
}

void ABTestController::SetPlayerCohort(const std::string& cohort) {
    ABTestControllerSave::CurrentCohort = cohort;
    ABTestControllerSave::PlayerVersion = Engine::Application::Version();
    // Saved before the checks below: a cohort given while the test is off is stored but not
    // reported, and an empty one clears the stored cohort without a report.
    SaveState();
    const auto settings = Settings();
    if (!settings || !settings->isActive || CurrentCohort().empty()) return;
    if (auto* analytics = DaduzidozURE::Analytics())
        analytics->UpdateABTestData(settings->testName, CurrentCohort());
}

std::string ABTestController::PlayerCohortName() const {
    const auto settings = Settings();
    const auto& marked = ABTestEnumAttribute::MarkedEnums();
    const std::string cohort = CurrentCohort();
    if (settings && settings->isActive && !marked.empty() && Contains(marked.front().memberNames, cohort))
        return cohort;
    return _defaultCohortName;
}

bool ABTestController::IsAnyActiveCohort() const {
    return !GetRunningABTestCohorts().empty();
}

std::vector<std::string> ABTestController::GetRunningABTestCohorts() const {
    std::vector<std::string> running;
    // Only the Android flag makes a cohort run here; isActiveOnIOS is kept in the settings but not
    // consulted.
    if (const auto settings = Settings())
        for (const auto& cohort : settings->abCohorts)
            if (cohort.isActiveOnAndroid) running.push_back(cohort.cohortName);
    return running;
}

float ABTestController::GetUserPercentPerCohort() const {
    return ShareOfEachCohort(GetRunningABTestCohorts().size());
}

float ABTestController::ShareOfEachCohort(size_t runningCount) {
    const auto settings = Settings();
    if (!settings || runningCount == 0) return 0.0f;
    return settings->androidSettings.userPercentForTest / static_cast<float>(runningCount);
}

bool ABTestController::IsFirstAppLaunch() {
    const bool first = ABTestControllerSave::IsFirstAppLaunch;
    if (first) {
        ABTestControllerSave::IsFirstAppLaunch = false;
        SaveState();
    }
    return first;
}

std::string ABTestController::GetRandomCohort() const {
    const auto running = GetRunningABTestCohorts();
    const float share = ShareOfEachCohort(running.size());
    const float draw = Engine::Random::Value();
    // The bounds add up in list order. With an audience of 0.5 and two cohorts the share is 0.25:
    // a draw of 0.3 is not below 0.25 but is below 0.5, so the second cohort is picked. Reordering
    // the enum's members therefore changes which cohort a draw gives.
    for (size_t i = 0; i < running.size(); ++i)
        if (draw < share * static_cast<float>(i + 1)) return running[i];
    return {};
}

// Each member becomes a cohort, keeping the platform flags of the cohort of the same name.
void ABTestController::CreateABCohorts(ABTestSettings& settings, const std::vector<std::string>& memberNames,
                                       const std::string& defaultValue) const {
    std::vector<ABCohort> cohorts;
    // The "no debug" entry takes index 0, so the member at position i is at i + 1 in the debug
    // list.
    std::vector<std::string> debugNames{std::string(ABTestSettings::NoDebugCohort)};
    for (const auto& name : memberNames) {
        // Both flags start false, so a member new to the enum does not run until the settings
        // switch it on. A cohort whose name has left the enum is dropped with the old list.
        ABCohort cohort{false, false, name, name == defaultValue};
        const auto previous = std::find_if(settings.abCohorts.begin(), settings.abCohorts.end(),
                                           [&](const ABCohort& old) { return old.cohortName == name; });
        if (previous != settings.abCohorts.end()) {
            cohort.isActiveOnIOS = previous->isActiveOnIOS;
            cohort.isActiveOnAndroid = previous->isActiveOnAndroid;
        }
        cohorts.push_back(std::move(cohort));
        debugNames.push_back(name);
    }
    settings.abCohorts = std::move(cohorts);
    settings.cohortNamesForDebug = std::move(debugNames);
}

// A stored cohort lasts only within the version it was assigned in, and only while it runs.
void ABTestController::CheckValidationCurrentCohort() {
    if (Engine::Platform::IsEditor()) SetCurrentCohort("");
    const std::string cohort = CurrentCohort();
    if (cohort.empty()) return;
    const std::string version = ABTestControllerSave::PlayerVersion;
    // A cohort stored under 1.0.0 is cleared once the application is 1.1.0. Clearing does not
    // restore the first-launch flag, so a player whose draw is spent stays without a cohort.
    if (version.empty() || version != Engine::Application::Version() || !Contains(_activeCohorts, cohort))
        SetPlayerCohort("");
}

// An empty or unknown device country keeps the test off, with a warning: the start goes on.
bool ABTestController::IsDeviceCountryActive(const ABTestSettings& settings) const {
    const std::string code = Engine::Platform::LocaleCountry();
    const auto country = Helper::CountryFromCode(code);
    if (!country) {
        SDKLog::Warning(code.empty()
                            ? std::string("The device reports no country: the local A/B test does not run.")
                            : "The device's country \"" + code +
                                  "\" is no ISO 3166-1 code: the local A/B test does not run.",
                        "Initialize");
        return false;
    }
    const auto& active = settings.androidSettings.activeCountryCodes;
    // An empty list matches no country and keeps the test off. A known country outside the list is
    // an ordinary case and logs nothing.
    return std::find(active.begin(), active.end(), *country) != active.end();
}

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
