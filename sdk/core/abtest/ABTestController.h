#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/abtest/ABTestSettings.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

// Assigns the player, once, to a cohort of the local A/B test: the enum marked with
// ABTestEnumAttribute declares the cohorts, the "ABTestSettings" asset their platforms, audience and
// countries. A cohort is drawn only on the first launch with a running test and lasts only within the
// application version it was drawn in, while it stays running.
class ABTestController {
public:
    explicit ABTestController(Engine::Component* monoHandler) : MonoHandler(monoHandler) {}

    Engine::WeakRef<Engine::Component> MonoHandler;

    // The settings asset, loaded on first use and again while it is missing; null without one.
    static std::shared_ptr<ABTestSettings> Settings();

    void Initialize();

    std::string CurrentCohort() const;
    void SetCurrentCohort(const std::string& cohort);

    // Stores the cohort with the current application version and reports it to analytics.
    void SetPlayerCohort(const std::string& cohort);
    template <Engine::ReflectedEnum E>
    void SetPlayerCohort(E cohort) {
        const auto settings = Settings();
        if (settings && settings->isActive) SetPlayerCohort(Engine::ToString(cohort));
    }
    // The player's cohort while the test runs and it is one of the test's cohorts, else the default
    // cohort; none when that text is no member of E (without a marked enum there is no default).
    template <Engine::ReflectedEnum E>
    std::optional<E> GetPlayerCohort() const {
        return Engine::TryParseEnum<E>(PlayerCohortName(), false);
    }

    bool IsAnyActiveCohort() const;
    std::vector<std::string> GetRunningABTestCohorts() const;
    // The audience share of each running cohort; 0 without one.
    float GetUserPercentPerCohort() const;
    // True only once per installation: the first call clears the stored flag.
    bool IsFirstAppLaunch();
    // With n running cohorts and share p = audience / n, a draw r in [0, 1] picks the first cohort i
    // with r < p (i + 1); empty when r reaches the audience.
    std::string GetRandomCohort() const;

private:
    // The audience share of each of that many running cohorts; 0 without one or without settings.
    static float ShareOfEachCohort(size_t runningCount);
    std::string PlayerCohortName() const;
    void CreateABCohorts(ABTestSettings& settings, const std::vector<std::string>& memberNames,
                         const std::string& defaultValue) const;
    void CheckValidationCurrentCohort();
    bool IsDeviceCountryActive(const ABTestSettings& settings) const;

    std::string _defaultCohortName;
    std::vector<std::string> _activeCohorts;
};

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
