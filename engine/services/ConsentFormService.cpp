#include "engine/services/ConsentFormService.h"

#include <cmath>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {

ConsentFormService& ConsentFormService::Instance() {
    static auto* instance = [] {
        ServiceScheduler::EnsureHooked();
        auto* service = new ConsentFormService();
        Resettables::Register("Engine.ConsentFormService", [service] { service->Reset(); });
        return service;
    }();
    return *instance;
}

void ConsentFormService::Reset() {
    const uint64_t generation = generation_ + 1;
    *this = ConsentFormService();
    generation_ = generation;
}

void ConsentFormService::SetLatency(double seconds) {
    latencySeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void ConsentFormService::Answer(std::function<void()> apply) {
    ServiceScheduler::Post(latencySeconds_, [this, generation = generation_, apply = std::move(apply)] {
        if (generation == generation_) apply();
    });
}

void ConsentFormService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback onComplete) {
    lastRequest_ = parameters;
    Answer([this, parameters, onComplete = std::move(onComplete)] {
        if (updateError_) {
            if (onComplete) onComplete(updateError_);
            return;
        }
        ConsentFormStatus status = statusAfterUpdate_;
        const bool undecided = status == ConsentFormStatus::NotRequired || status == ConsentFormStatus::Unknown;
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
