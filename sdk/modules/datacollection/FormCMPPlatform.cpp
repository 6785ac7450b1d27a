/*
 * Carries a consent request from the service's information update, through the form where needed,
 * to a result for the base class. ShowConsentWindow leads to RequestUpdate and then
 * OnConsentInfoUpdated, which either reports straight away or shows the form first. Both that flow
 * and the privacy options refresh consentStatus and isConsentGiven_ before SendCMPConsentResult
 * combines them. Callbacks hold a weak pointer to alive_, so an answer arriving after destruction
 * is dropped.
 */
#include "sdk/modules/datacollection/FormCMPPlatform.h"

#include <utility>

#include "engine/services/ConsentFormService.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

namespace {

using Core::DataCollection::CMPConsentStatus;
using Core::SDKLog;

Engine::ConsentFormService& Service() { return Engine::ConsentFormService::Instance(); }

// Converts by number, not by name, so both enums must keep equal values for equal meanings;
// renumbering one would still compile and report the wrong status.
CMPConsentStatus ToCmpStatus(Engine::ConsentFormStatus status) { return static_cast<CMPConsentStatus>(Engine::ToUnderlying(status)); }

}  // namespace

FormCMPPlatform::FormCMPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : CMPPlatformBase(monoHandler, std::move(settings)) {
    // What this machine's service and player answer (tests steer the service directly).
    if (Settings) {
        const auto& simulation = Settings->ConsentSimulation;
        // An unknown name is logged and leaves the service's status alone, while the remaining
        // simulation values still apply.
        if (auto status = Engine::TryParseEnum<Engine::ConsentFormStatus>(simulation.consentFormStatus)) {
            Service().SetStatusAfterUpdate(*status);
        } else {
            SDKLog::Error("Unknown simulated consent form status \"" + simulation.consentFormStatus + "\".", "FormCMPPlatform");
        }
        Service().SetPlayerAccepts(simulation.consentFormAccepts);
        // Passing nullopt matters because the service is shared: it clears an error that an
        // earlier platform object may have set.
        Service().SetUpdateError(simulation.consentInfoUpdateFails ? std::optional<std::string>("Consent information unavailable.")
                                                                   : std::nullopt);
        Service().SetPrivacyOptionsRequired(simulation.privacyOptionsRequired);
        Service().SetLatency(simulation.answerDelaySeconds);
    }
}

FormCMPPlatform::~FormCMPPlatform() = default;

bool FormCMPPlatform::IsPrivacyOptionsRequired() const { return Service().PrivacyOptionsRequired(); }

void FormCMPPlatform::ShowConsentWindow() {
    if (Settings && Settings->LogLevel == Core::LogLevel::Debug) {
        // Debug builds test the form as a player in the European Economic Area would see it.
        Core::Utilities::UserUtils::GetAdvertisingId(
            [this, alive = std::weak_ptr<bool>(alive_)](const std::string& advertisingId, bool) {
                if (!alive.expired()) RequestUpdate(true, advertisingId);
            });
        return;
    }
    RequestUpdate(false, {});
}

void FormCMPPlatform::RequestUpdate(bool debugGeography, const std::string& advertisingId) {
    Engine::ConsentRequestParameters parameters;
    parameters.debugGeographyEea = debugGeography;
    // Outside the debug path the id is empty and no test device is listed.
    if (debugGeography) parameters.testDeviceIds.push_back(advertisingId);
    Service().RequestConsentInfoUpdate(parameters,
                                       [this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>& error) {
                                           if (!alive.expired()) OnConsentInfoUpdated(error);
                                       });
}

void FormCMPPlatform::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        SDKLog::Error("Consent information update failed: " + *error, "ShowConsentWindow");
        // A failed update still ends in a result, built from what the service currently holds, and
        // no form is shown.
        consentStatus = ToCmpStatus(Service().Status());
        isConsentGiven_ = Service().CanRequestAds();
        SendCMPConsentResult({});
        return;
    }
    consentStatus = ToCmpStatus(Service().Status());
    if (consentStatus == CMPConsentStatus::NotRequired) {
        // No form is needed here, so consent counts as given; the result sent is {false, true}.
        isConsentGiven_ = true;
        SendCMPConsentResult({});
        return;
    }
    Service().LoadAndShowConsentFormIfRequired(
        [this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>& formError) {
            if (alive.expired()) return;
            if (formError) {
                SDKLog::Error("Consent form failed: " + *formError, "ShowConsentWindow");
                // A form error counts as no consent whatever CanRequestAds would say, unlike a
                // failed update, which asks the service.
                isConsentGiven_ = false;
            } else {
                isConsentGiven_ = Service().CanRequestAds();
            }
            // Read again because the form may have changed the status since the update, for
            // example from Required to Obtained.
            consentStatus = ToCmpStatus(Service().Status());
            SendCMPConsentResult({});
        });
}

void FormCMPPlatform::ShowPrivacyOptions(const std::string& gameScreen) {
    privacyOptionsGameScreen_ = gameScreen;
    Service().ShowPrivacyOptionsForm([this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>& error) {
        if (alive.expired()) return;
        // An error is only a warning here: the service's current answer is still sent, together
        // with the game screen.
        if (error) SDKLog::Warning("Privacy options form failed: " + *error, "ShowPrivacyOptions");
        isConsentGiven_ = Service().CanRequestAds();
        consentStatus = ToCmpStatus(Service().Status());
        SendCMPConsentResult(privacyOptionsGameScreen_);
    });
}

void FormCMPPlatform::SendCMPConsentResult(const std::string& gameScreen) {
    // The first value tells whether consent is called for, the second whether it is given.
    // Required with a refusal gives {true, false}, and Obtained with ads allowed gives {true,
    // true}. It must be filled before the base class's version runs below.
    ConsentResult = {consentStatus == CMPConsentStatus::Required || consentStatus == CMPConsentStatus::Obtained,
                     isConsentGiven_};
    SDKLog::Info(ConsentResult.ToString(), "SendCMPConsentResult");
    CMPPlatformBase::SendCMPConsentResult(gameScreen);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
