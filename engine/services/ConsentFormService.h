#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(ConsentFormStatus, int, (Unknown, 0), (NotRequired, 1), (Required, 2), (Obtained, 3))

struct ConsentRequestParameters {
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

// The simulated consent-management service: consent information, the consent form and the privacy
// options form. What the service and the player answer is steered (tests, or the SDK settings on this
// machine); answers arrive on the main thread through ServiceScheduler after the latency.
class ConsentFormService : public SimulatedService<ConsentFormService> {
public:
    static constexpr std::string_view kResetName = "Engine.ConsentFormService";
    using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;

    // Updates the consent information; the status then is the steered one (Required in the debug
    // geography when the steered one is NotRequired or Unknown).
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback onComplete);
    ConsentFormStatus Status() const { return status_; }
    bool CanRequestAds() const { return canRequestAds_; }
    bool PrivacyOptionsRequired() const { return privacyOptionsRequired_; }
    // Shows the form when the status is Required; the player's answer decides whether ads may be
    // requested with personal data, and the status becomes Obtained.
    void LoadAndShowConsentFormIfRequired(ErrorCallback onComplete);
    void ShowPrivacyOptionsForm(ErrorCallback onComplete);

    // ---- steering ----
    void SetStatusAfterUpdate(ConsentFormStatus status) { statusAfterUpdate_ = status; }
    void SetPlayerAccepts(bool accepts) { playerAccepts_ = accepts; }
    void SetUpdateError(std::optional<std::string> error) { updateError_ = std::move(error); }
    void SetFormError(std::optional<std::string> error) { formError_ = std::move(error); }
    void SetPrivacyOptionsRequired(bool required) { privacyOptionsRequired_ = required; }

    int FormsShown() const { return formsShown_; }
    int PrivacyFormsShown() const { return privacyFormsShown_; }
    const std::optional<ConsentRequestParameters>& LastRequest() const { return lastRequest_; }

private:
    friend class SimulatedService<ConsentFormService>;
    ConsentFormService() = default;

    ConsentFormStatus status_ = ConsentFormStatus::Unknown;
    ConsentFormStatus statusAfterUpdate_ = ConsentFormStatus::NotRequired;
    bool canRequestAds_ = false;
    bool playerAccepts_ = true;
    bool privacyOptionsRequired_ = false;
    std::optional<std::string> updateError_;
    std::optional<std::string> formError_;
    int formsShown_ = 0;
    int privacyFormsShown_ = 0;
    std::optional<ConsentRequestParameters> lastRequest_;
};

}  // namespace Engine
