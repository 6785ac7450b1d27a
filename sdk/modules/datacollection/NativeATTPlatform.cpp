/*
 * Answers tracking-permission questions from the engine's permission service on an iPhone, and
 * with NotAvailable everywhere else. The constructor first gives the service the simulated
 * player's answer and delay from the settings. GetATTStatus then reads the current status, while
 * ShowATTDialogOrGetStatus asks for authorization and reports through OnATTStatus and the caller's
 * callback. Both check IsAvailable first, so a simulated NotAvailable hides the service even on an
 * iPhone.
 */
#include "sdk/modules/datacollection/NativeATTPlatform.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/services/TrackingPermissionService.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

namespace {

using Core::DataCollection::ATTStatus;

Engine::TrackingPermissionService& Service() { return Engine::TrackingPermissionService::Instance(); }

ATTStatus ToAttStatus(Engine::TrackingAuthorizationStatus status) {
    // The cast goes by number, so both enums must give a status the same underlying value;
    // reordering one of them alone would silently swap answers.
    return static_cast<ATTStatus>(Engine::ToUnderlying(status));
}

}  // namespace

NativeATTPlatform::NativeATTPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : ATTPlatformBase(monoHandler, std::move(settings)) {
    // The settings choose what this machine's player answers; "NotAvailable" means no permission at all.
    if (!Settings) return;
    const std::string& text = Settings->ConsentSimulation.trackingPermissionStatus;
    if (auto status = Engine::TryParseEnum<ATTStatus>(text)) {
        // NotAvailable stays here as a flag that IsAvailable reads; the other statuses become the
        // service's answer.
        if (*status == ATTStatus::NotAvailable) simulatedUnavailable_ = true;
        else Service().SetPlayerAnswer(static_cast<Engine::TrackingAuthorizationStatus>(Engine::ToUnderlying(*status)));
    } else {
        Core::SDKLog::Error("Unknown simulated tracking permission status \"" + text + "\".", "NativeATTPlatform");
    }
    Service().SetLatency(Settings->ConsentSimulation.answerDelaySeconds);
}

NativeATTPlatform::~NativeATTPlatform() = default;

bool NativeATTPlatform::IsAvailable() const { return Engine::Platform::IsIPhone() && !simulatedUnavailable_; }

ATTStatus NativeATTPlatform::GetATTStatus() {
    return IsAvailable() ? ToAttStatus(Service().Status()) : ATTStatus::NotAvailable;
}

void NativeATTPlatform::ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) {
    if (!IsAvailable()) {
        if (onComplete) onComplete(ATTStatus::NotAvailable);
        return;
    }
    Service().RequestAuthorization(
        [alive = std::weak_ptr<bool>(alive_), onComplete = std::move(onComplete), this](Engine::TrackingAuthorizationStatus s) {
            // The answer may arrive after the platform is destroyed, so this check must come
            // before any use of the captured this, OnATTStatus included.
            if (alive.expired()) return;
            OnATTStatus.Invoke(ToAttStatus(s));
            if (onComplete) onComplete(ToAttStatus(s));
        });
}

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
