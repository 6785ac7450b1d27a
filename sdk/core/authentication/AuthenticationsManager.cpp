#include "sdk/core/authentication/AuthenticationsManager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "sdk/core/authentication/DummyAuthPlatform.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {

namespace {

// Keeps the part after the last dot: "Test.Auth.SignedInPlatform" becomes "SignedInPlatform". A
// name without a dot is returned whole.
std::string ShortTypeName(const std::string& fullTypeName) {
    const auto dot = fullTypeName.find_last_of('.');
    return dot == std::string::npos ? fullTypeName : fullTypeName.substr(dot + 1);
}

}  // namespace

AuthenticationsManager::AuthenticationsManager(Engine::Component* monoHandler,
                                               std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
    if (Settings) {
        for (const auto* entry :
             ModuleRegistry::FindModuleClasses<AuthPlatformBase>(ModuleType::Authentication, *Settings)) {
            SDKLog::Info(
                "Creating authentication platform with name " + ShortTypeName(entry->fullTypeName) + ".",
                "AuthenticationsManager");
            if (auto platform = ModuleRegistry::Create<AuthPlatformBase>(entry, monoHandler, Settings)) {
                const AuthPlatform id = platform->Platform();
                platforms_.emplace(id, std::move(platform));
            }
        }
    }
    if (platforms_.empty()) {
        SDKLog::Info("Authentication to use Dummy platform, since platform is " +
                         Engine::Platform::RuntimePlatformName(),
                     "AuthenticationsManager");
        platforms_.emplace(AuthPlatform::Dummy, std::make_unique<DummyAuthPlatform>(monoHandler, Settings));
    }
    SDKLog::Info("Authentication Manager created.", "AuthenticationsManager");
}

AuthenticationsManager::~AuthenticationsManager() = default;

// Asks the platform as well as checking loggedInPlatform_, because a session can end inside the
// service without Logout being called here.
bool AuthenticationsManager::IsLoggedIn() const {
    const auto* platform = LoggedIn();
    return platform != nullptr && platform->IsLoggedIn();
}

// Returns null while loggedInPlatform_ has no entry in the map, as with None before a login and
// after Logout. The map keeps ownership of the returned platform.
AuthPlatformBase* AuthenticationsManager::LoggedIn() const {
    const auto it = platforms_.find(loggedInPlatform_);
    return it != platforms_.end() ? it->second.get() : nullptr;
}

void AuthenticationsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                        Engine::DateTime) {
    SDKLog::Info("Initializing Authentication Manager.", "Initialize");
    for (auto& [id, platform] : platforms_) {
        // Loaded before the platform starts, because CheckAutoLogin reads it and may run inside
        // the Initialize call below.
        storedUserIds_[id] = GetUserId(id);
        platform->OnLoginSucceeded.Add(this, &AuthenticationsManager::Platform_OnLoginSucceeded);
        platform->OnLoginFailed.Add(this, "relay", [this](AuthPlatform failed, const std::string& error) {
            OnLoginFailed.Invoke(failed, error);
        });
        platform->OnFriendsFetched.Add(this, "relay", [this](const Engine::Json& friends) {
            // Copied before the event is relayed, so a listener that calls Friends() sees the new
            // list. The user and token handlers below keep the same order.
            friends_ = friends;
            OnFriendsFetched.Invoke(friends_);
        });
        platform->OnUserFetched.Add(this, "relay", [this](const Engine::Json& user) {
            user_ = user;
            OnUserFetched.Invoke(user_);
        });
        platform->OnCustomApiCallResponse.Add(this, "relay",
                                              [this](const std::string& path, const Engine::Json& response) {
                                                  GetCustomApiCallResponse.Invoke(path, response);
                                              });
        platform->OnTokenRefreshed.Add(this, "relay", [this](const std::string& token) {
            token_ = token;
            OnRefreshedCurrentAccessToken.Invoke(token_);
        });
        // The handler keeps a plain pointer because the map owns the platform; no entry is removed
        // while the manager lives, so the pointer stays valid.
        AuthPlatformBase* raw = platform.get();
        platform->OnInitializeFinished.Add(this, "initialized", [this, raw] {
            // With AutoLogin off neither step of CheckAutoLogin runs, so a session the platform
            // already has is not taken over here.
            if (Settings && Settings->AutoLogin) CheckAutoLogin(*raw);
        });
        // Must come after the handlers are attached: a platform such as DummyAuthPlatform finishes
        // within this call, and its completion would otherwise go unheard.
        platform->Initialize(consentStatus);
    }
}

void AuthenticationsManager::OnDataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    for (auto& [id, platform] : platforms_) platform->DataSharableChanged(consentStatus);
}

// Prefers an open session, which it takes over without raising OnLoginSuccessfully. Failing that,
// a stored user id shows that the player has logged in before, and a normal login is started with
// the auto_login origin. With neither, nothing happens.
void AuthenticationsManager::CheckAutoLogin(AuthPlatformBase& platform) {
    const AuthPlatform id = platform.Platform();
    if (platform.IsLoggedIn()) {
        loggedInPlatform_ = id;
        StoreUserId(id, platform.UserId());
        platform.GetUserInfo();
        return;
    }
    if (!storedUserIds_[id].empty()) {
        SDKLog::Info(fmt::format("Login triggered automatically for {0}.", Engine::ToString(id)),
                     "CheckAutoLogin");
        Login(id, std::string(AutoLoginOrigin));
    }
}

// Ends in one of three ways: an unknown platform is only logged as an error, an open session
// raises OnAlreadyLoggedIn, and otherwise the request goes to the platform, whose answer arrives
// through its events.
void AuthenticationsManager::Login(AuthPlatform platform, const std::string& origin) {
    const auto it = platforms_.find(platform);
    if (it == platforms_.end()) {
        SDKLog::Error("There is not " + Engine::ToString(platform) + " Authentication platform.", "Login");
        return;
    }
    // Only the requested platform is checked. A session on another one does not block the login,
    // and success then moves loggedInPlatform_ to the new platform.
    if (it->second->IsLoggedIn()) {
        SDKLog::Warning(fmt::format("User is already logged in with {0}", Engine::ToString(platform)),
                        "Login");
        OnAlreadyLoggedIn.Invoke(platform);
        return;
    }
    it->second->Login(origin);
}

// Updates the platform, token and stored id before raising the event, so listeners can already use
// LoggedInPlatform(), Token() and the forwarded calls.
void AuthenticationsManager::Platform_OnLoginSucceeded(const std::string& userId, const std::string& token,
                                                       AuthPlatform platform, const std::string& origin) {
    loggedInPlatform_ = platform;
    token_ = token;
    StoreUserId(platform, userId);
    OnLoginSuccessfully.Invoke(userId, token, platform, origin);
}

// For Dummy this gives "UserIddummy". Ids already on devices are found by this exact text, so
// changing the format would lose them.
std::string AuthenticationsManager::UserIdKey(AuthPlatform platform) {
    return "UserId" + Engine::Text::ToLowerInvariant(Engine::ToString(platform));
}

// Both a failed read and a missing entry give an empty id, but only the failure is logged.
std::string AuthenticationsManager::GetUserId(AuthPlatform platform) {
    const auto value = Engine::DeviceKeyValueStorage::BackedUp()->GetString(UserIdKey(platform));
    if (!value) {
        SDKLog::Error(value.Error(), "GetUserId");
        return {};
    }
    return value.Value().value_or(std::string());
}

void AuthenticationsManager::StoreUserId(AuthPlatform platform, const std::string& userId) {
    // Saves a storage write when the id is unchanged, as when the same player returns. A platform
    // with no entry yet compares as empty, so an empty id is not written either.
    if (storedUserIds_[platform] == userId) return;
    storedUserIds_[platform] = userId;
    auto storage = Engine::DeviceKeyValueStorage::BackedUp();
    if (auto status = storage->SetString(UserIdKey(platform), userId); !status)
        SDKLog::Error(status.Error(), "StoreUserId");
    // Attempted even if SetString failed; each failure is logged separately and none reaches the
    // caller.
    if (auto status = storage->Synchronize(); !status) SDKLog::Error(status.Error(), "StoreUserId");
}

void AuthenticationsManager::Logout() {
    if (auto* platform = LoggedIn()) {
        platform->Logout();
        // Reset after the platform's own Logout, since LoggedIn() finds the platform through this
        // value. From here on the forwarded calls do nothing until the next login.
        loggedInPlatform_ = AuthPlatform::None;
    }
}

void AuthenticationsManager::ClearStorage() {
    if (auto* platform = LoggedIn()) platform->ClearStorage();
}

void AuthenticationsManager::GetUserInfo() {
    if (auto* platform = LoggedIn()) platform->GetUserInfo();
}

void AuthenticationsManager::GetFriends() {
    if (auto* platform = LoggedIn()) platform->GetFriends();
}

void AuthenticationsManager::SetRequestLimit(int limit) {
    if (auto* platform = LoggedIn()) platform->SetRequestLimit(limit);
}

void AuthenticationsManager::CallCustomApi(const std::string& path, const Engine::Json& parameters) {
    if (auto* platform = LoggedIn()) platform->CallCustomApi(path, parameters);
}

void AuthenticationsManager::RefreshCurrentAccessToken() {
    if (auto* platform = LoggedIn()) platform->RefreshCurrentAccessToken();
}

// With nobody logged in, onResult is not called at all, so a caller must not wait for it
// unconditionally. The same holds for GetUrlTexture.
void AuthenticationsManager::GetPictureTexture(const AuthPlatformBase::ImageCallback& onResult) {
    if (auto* platform = LoggedIn()) platform->GetPictureTexture(onResult);
}

void AuthenticationsManager::GetUrlTexture(const std::string& url,
                                           const AuthPlatformBase::ImageCallback& onResult) {
    if (auto* platform = LoggedIn()) platform->GetUrlTexture(url, onResult);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
