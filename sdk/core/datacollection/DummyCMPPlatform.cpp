/*
 * Stand-by consent-management platform: initializing it or asking for either window reports a
 * result at once, so a waiting caller is not held up.
 */
#include "sdk/core/datacollection/DummyCMPPlatform.h"

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

void DummyCMPPlatform::Initialize() {
    SDKLog::Debug("Dummy Initialize triggered without params.", "Initialize");
    // Stored before the send below, so the result is in place when listeners run.
    ConsentResult = CMPConsentResult{false, true};
    IsInitialized = true;
    SendCMPConsentResult({});
}

void DummyCMPPlatform::ShowConsentWindow() {
    SDKLog::Info("DummyCMPPlatform: ShowConsentWindow", "ShowConsentWindow");
    SendCMPConsentResult({});
}

void DummyCMPPlatform::ShowPrivacyOptions(const std::string&) {
    SDKLog::Info("DummyCMPPlatform: ShowPrivacyOptions", "ShowPrivacyOptions");
    SendCMPConsentResult({});
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
