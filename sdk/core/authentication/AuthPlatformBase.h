/*
 * Sets the interface between AuthenticationsManager and a login service. Requests go in through
 * virtual methods and most results come back later through events, while the picture requests
 * answer through a callback. The manager subscribes to the events before it calls Initialize, so
 * an implementation may raise them from within that call.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/authentication/AuthPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

// The contract of a login service.
class AuthPlatformBase : public PlatformBase {
public:
    // (user id, access token, platform, origin)
    Engine::Event<const std::string&, const std::string&, AuthPlatform, const std::string&> OnLoginSucceeded;
    // (platform, error)
    Engine::Event<AuthPlatform, const std::string&> OnLoginFailed;
    // The manager copies this payload, and that of OnUserFetched, before relaying it.
    Engine::Event<const Engine::Json&> OnFriendsFetched;
    Engine::Event<const Engine::Json&> OnUserFetched;
    // (api path, response)
    Engine::Event<const std::string&, const Engine::Json&> OnCustomApiCallResponse;
    // The new access token.
    Engine::Event<const std::string&> OnTokenRefreshed;

    // The encoded image bytes; empty when there is none.
    using ImageCallback = std::function<void(const std::vector<uint8_t>& image)>;

    // Used by the manager as its map key, so each installed platform needs a value of its own.
    virtual AuthPlatform Platform() const = 0;
    // Asked before each login request and, with automatic login on, once initialisation finishes;
    // a true answer then means no new login is started.
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;

    // The origin is handed back as the last argument of OnLoginSucceeded.
    virtual void Login(const std::string& origin) = 0;
    virtual void Logout() = 0;
    virtual void ClearStorage() = 0;
    virtual void GetUserInfo() = 0;
    virtual void GetFriends() = 0;
    virtual void SetRequestLimit(int limit) = 0;
    virtual void CallCustomApi(const std::string& path, const Engine::Json& parameters) = 0;
    virtual void RefreshCurrentAccessToken() = 0;
    virtual void GetPictureTexture(const ImageCallback& onResult) = 0;
    virtual void GetUrlTexture(const std::string& url, const ImageCallback& onResult) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
