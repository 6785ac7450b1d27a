#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/authentication/AuthPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

// Social logins: one platform per installed login module, or the stand-by platform when none is
// installed. Remembers each platform's user id in the device's backed-up key-value storage so that
// a returning player is logged in again automatically.
class AuthenticationsManager final : public ManagerBase {
public:
    static constexpr std::string_view AutoLoginOrigin = "auto_login";

    AuthenticationsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~AuthenticationsManager() override;

    // (user id, access token, platform, origin)
    Engine::Event<const std::string&, const std::string&, AuthPlatform, const std::string&>
        OnLoginSuccessfully;
    Engine::Event<AuthPlatform, const std::string&> OnLoginFailed;
    Engine::Event<const Engine::Json&> OnFriendsFetched;
    Engine::Event<const Engine::Json&> OnUserFetched;
    Engine::Event<const std::string&, const Engine::Json&> GetCustomApiCallResponse;
    Engine::Event<const std::string&> OnRefreshedCurrentAccessToken;
    Engine::Event<AuthPlatform> OnAlreadyLoggedIn;

    AuthPlatform LoggedInPlatform() const { return loggedInPlatform_; }
    bool IsLoggedIn() const;
    const Engine::Json& User() const { return user_; }
    const Engine::Json& Friends() const { return friends_; }
    const std::string& Token() const { return token_; }
    bool HasPlatform(AuthPlatform platform) const { return platforms_.contains(platform); }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    void Login(AuthPlatform platform, const std::string& origin);
    // The id stored for the platform in the backed-up key-value storage; empty when none.
    static std::string GetUserId(AuthPlatform platform);

    // Forwarded to the logged-in platform (nothing happens while nobody is logged in).
    void Logout();
    void ClearStorage();
    void GetUserInfo();
    void GetFriends();
    void SetRequestLimit(int limit);
    void CallCustomApi(const std::string& path, const Engine::Json& parameters);
    void RefreshCurrentAccessToken();
    // The logged-in player's picture, and an image at a URL of the login service.
    void GetPictureTexture(const AuthPlatformBase::ImageCallback& onResult);
    void GetUrlTexture(const std::string& url, const AuthPlatformBase::ImageCallback& onResult);

private:
    static std::string UserIdKey(AuthPlatform platform);

    AuthPlatformBase* LoggedIn() const;
    void CheckAutoLogin(AuthPlatformBase& platform);
    void StoreUserId(AuthPlatform platform, const std::string& userId);
    void Platform_OnLoginSucceeded(const std::string& userId, const std::string& token, AuthPlatform platform,
                                   const std::string& origin);

    std::map<AuthPlatform, std::unique_ptr<AuthPlatformBase>> platforms_;
    std::map<AuthPlatform, std::string> storedUserIds_;
    AuthPlatform loggedInPlatform_ = AuthPlatform::None;
    Engine::Json user_;
    Engine::Json friends_;
    std::string token_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
