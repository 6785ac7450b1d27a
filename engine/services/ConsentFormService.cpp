/*
 * Answers consent requests from steered values and keeps the resulting status and ad permission
 * for the getters. Each request hands a lambda to Answer, and the steered values are read when
 * that lambda runs, not when the request is made. An update sets the status; a Required status
 * then lets the form run, which turns it into Obtained. A steered error leaves status and
 * permission as they were.
 */
#include "engine/services/ConsentFormService.h"

#include <utility>

namespace Engine {

void ConsentFormService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback onComplete) {
    lastRequest_ = parameters;
    Answer([this, parameters, onComplete = std::move(onComplete)] {
        if (updateError_) {
            if (onComplete) onComplete(updateError_);
            return;
        }
        ConsentFormStatus status = statusAfterUpdate_;
        const bool undecided = status == ConsentFormStatus::NotRequired || status == ConsentFormStatus::Unknown;
        // With the default steered NotRequired and the debug geography on, this gives Required, so
        // canRequestAds_ becomes false below.
        if (parameters.debugGeographyEea && undecided) status = ConsentFormStatus::Required;
        status_ = status;
        canRequestAds_ = status == ConsentFormStatus::NotRequired || (status == ConsentFormStatus::Obtained && playerAccepts_);
        if (onComplete) onComplete(std::nullopt);
    });
}

void ConsentFormService::LoadAndShowConsentFormIfRequired(ErrorCallback onComplete) {
    Answer([this, onComplete = std::move(onComplete)] {
        if (status_ == ConsentFormStatus::Required) {
            if (formError_) {
                if (onComplete) onComplete(formError_);
                return;
            }
            ++formsShown_;
            status_ = ConsentFormStatus::Obtained;
            canRequestAds_ = playerAccepts_;
        }
        if (onComplete) onComplete(std::nullopt);
    });
}

void ConsentFormService::ShowPrivacyOptionsForm(ErrorCallback onComplete) {
    Answer([this, onComplete = std::move(onComplete)] {
        if (formError_) {
            if (onComplete) onComplete(formError_);
            return;
        }
        ++privacyFormsShown_;
        status_ = ConsentFormStatus::Obtained;
        canRequestAds_ = playerAccepts_;
        if (onComplete) onComplete(std::nullopt);
    });
}

}  // namespace Engine
