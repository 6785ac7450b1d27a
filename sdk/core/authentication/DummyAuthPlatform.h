#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/authentication/AuthPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

// No login module: initialisation finishes; the player is never logged in and has no access token;
// every request only logs; image requests answer an empty image.
class DummyAuthPlatform final : public AuthPlatformBase {
public:
    DummyAuthPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AuthPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    AuthPlatform Platform() const override { return AuthPlatform::Dummy; }
    bool IsLoggedIn() const override { return false; }
    std::string UserId() const override { return {}; }
    std::string AccessToken() const override { return {}; }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void Login(const std::string& origin) override;
    void Logout() override;
    void ClearStorage() override;
    void GetUserInfo() override;
    void GetFriends() override;
    void SetRequestLimit(int limit) override;
    void CallCustomApi(const std::string& path, const Engine::Json& parameters) override;
    void RefreshCurrentAccessToken() override;
    void GetPictureTexture(const ImageCallback& onResult) override;
    void GetUrlTexture(const std::string& url, const ImageCallback& onResult) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
