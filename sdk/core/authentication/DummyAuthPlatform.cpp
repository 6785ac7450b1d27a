/*
 * Provides a login platform without a service behind it: calls go to DummyCallLog. A login request
 * raises neither the success nor the failure event, so the manager's state does not change.
 * Initialize and the two picture requests do answer, and they do so before returning.
 */
#include "sdk/core/authentication/DummyAuthPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

void DummyAuthPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    // Triggers the manager's automatic login check straight away, which can lead to Login being
    // called before Initialize returns.
    InitializeFinished();
}

void DummyAuthPlatform::Login(const std::string& origin) {
    DummyCallLog::Log("Login", origin);
}

void DummyAuthPlatform::Logout() {
    DummyCallLog::Log("Logout");
}

void DummyAuthPlatform::ClearStorage() {
    DummyCallLog::Log("ClearStorage");
}

void DummyAuthPlatform::GetUserInfo() {
    DummyCallLog::Log("GetUserInfo");
}

void DummyAuthPlatform::GetFriends() {
    DummyCallLog::Log("GetFriends");
}

void DummyAuthPlatform::SetRequestLimit(int limit) {
    DummyCallLog::Log("SetRequestLimit", limit);
}

// No response event follows, so a caller must not depend on one.
void DummyAuthPlatform::CallCustomApi(const std::string& path, const Engine::Json& parameters) {
    DummyCallLog::Log("CallCustomApi", path, parameters);
}

void DummyAuthPlatform::RefreshCurrentAccessToken() {
    DummyCallLog::Log("RefreshCurrentAccessToken");
}

void DummyAuthPlatform::GetPictureTexture(const ImageCallback& onResult) {
    DummyCallLog::Log("GetPictureTexture");
    // An empty list means there is no picture. The test is needed because calling an empty
    // std::function throws.
    if (onResult) onResult({});
}

void DummyAuthPlatform::GetUrlTexture(const std::string& url, const ImageCallback& onResult) {
    DummyCallLog::Log("GetUrlTexture", url);
    // Answers with no image whatever the URL, so a waiting caller can still carry on.
    if (onResult) onResult({});
}

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
