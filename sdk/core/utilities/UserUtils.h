#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// The tracking-authorisation status of the platforms that have one; always NotDetermined here.
ENGINE_ENUM(IDFAStatus, int, (NotDetermined, 0), (Restricted, 1), (Denied, 2), (Authorized, 3))

// The answer of the GDPR location lookup.
struct KWResponse {
    bool gdpr_applies = false;
    std::string country_code;
};

// The persistent user id and the other per-user facts of the SDK.
class UserUtils {
public:
    // The id the managers and the game work with: the constant id once checked, else the temporary id.
    static std::string UserId();
    // The id kept encrypted in the preferences and the device's key-value and keychain storages.
    static std::string ConstantUserId();
    // Switches from the temporary id to the constant one (the save store calls it when a restore starts).
    static void CheckUserId();
    static bool IsOldUserUsingTempUserId();

    // The per-user secret for the maker's backend (created on first use).
    static std::string UserPassword();
    static void SetUserIdAndPassword(const std::string& userId, const std::string& password);
    static void ResetUserIdAndPassword();

    static std::string GetLocaleLanguage();
    static std::string GetLocaleCountry();

    // callback(advertisingId, limitAdTracking)
    static void GetAdvertisingId(const std::function<void(const std::string&, bool)>& callback);
    static std::string AdvertisingId();
    static bool LimitAdTracking();
    static Utilities::IDFAStatus GetIDFAStatus();
    static std::string GetVendorId();

    static void GetNotificationStatus(const std::function<void(bool)>& callback = {});
    static std::optional<bool> NotificationStatus();

    // callback(gdprApplies, countryCode or none). Answered at once after a successful lookup.
    static void RequestLocationInfo(const std::function<void(bool, std::optional<std::string>)>& callback);

    static std::string EncryptedUserId();
    static std::string EncryptedUserPassword();

    // Clears the cached ids and pending lookups (the SDK calls it when it is destroyed).
    static void CleanUp();

    static inline Engine::Event<> OnUserIdChangedTempToConstant;
    static inline Engine::Event<bool, std::optional<std::string>> OnLocationInfoRequested;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
