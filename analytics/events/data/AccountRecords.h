/*
 * Declares the session and sign-up records and the id types a session embeds. AttributionInfo and
 * MediationInfo are the input side, with the platform as an enum; ToIdentification turns them into
 * the output side, where it is text. The Identifications constructor does that conversion, and
 * SessionData then holds the result by value. Callers build a record, may still change its public
 * members, and get the JSON through the base class, because WriteFields is private.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/events/data/EventRecord.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/datacollection/ConsentEnums.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// The attribution and mediation services a session names; the module names decide which one is
// installed, so member 0 and 1 stand for the two services each kind knows.
ENGINE_ENUM(AppTrackingPlatform, int32_t, (Attribution, 0), (Referral, 1), (Unknown, 2))
ENGINE_ENUM(AdMediationPlatform, int32_t, (ExchangeMax, 0), (Waterfall, 1), (Unknown, 2))

struct Identification {
    // Lower-cased platform text when made by ToIdentification.
    std::string name;
    std::string id;
};

// Adds the campaign details that only attribution has; mediation uses the plain base.
struct TrackingIdentification : Identification {
    std::string networkName, campaignName, adSetName, adName;
    // ToIdentification overwrites this, so the default counts only for an object filled by hand,
    // and it is the opposite of AttributionInfo's.
    bool isOrganic = false;
};

struct AttributionInfo {
    AppTrackingPlatform platform = AppTrackingPlatform::Unknown;
    std::string id, networkName, campaignName, adSetName, adName;
    // An install counts as organic until the caller says otherwise.
    bool isOrganic = true;
    TrackingIdentification ToIdentification() const;
};

struct MediationInfo {
    AdMediationPlatform platform = AdMediationPlatform::Unknown;
    std::string id;
    Identification ToIdentification() const;
};

// The ids a session event carries.
struct Identifications {
    Identifications(std::optional<AttributionInfo> attribution, std::optional<std::string> facebookId,
                    std::optional<std::string> gameAnalystId, std::optional<MediationInfo> mediation,
                    std::optional<std::string> firebaseInstallationUuid, std::optional<std::string> storeLoginId,
                    std::optional<std::string> firebaseMessagingUuid);

    // Each empty optional here drops its own key from the output, so a session with no ids at all
    // gives an empty object.
    std::optional<TrackingIdentification> AttributionId;
    std::optional<std::string> FacebookId, FirebaseInstallationUuid, GameAnalystId, StoreLoginId, FirebaseMessagingUuid;
    std::optional<Identification> MediationId;

    // The path is the prefix for error messages only; it does not appear in the returned JSON.
    Engine::Json ToJObject(const std::string& path) const;
};

class SessionData final : public EventRecord {
public:
    SessionData(std::string clientIp, Data::Identifications identifications, bool isNotificationLogin,
                std::string notificationId, const std::string& country, std::string osVersion,
                bool notificationsEnabled, bool isGDPRCountry, bool gdpr, bool cmp,
                DataCollection::ATTStatus attStatus, std::optional<std::string> username,
                std::optional<std::string> installSource, std::optional<std::string> deviceModel,
                std::optional<std::string> deviceName, std::optional<std::string> deviceType,
                std::optional<std::string> graphicsDeviceName, std::optional<std::string> processorInfo);

    std::string ClientIp;
    // Qualified because the member has the same name as its type, which it hides inside this
    // class.
    Data::Identifications Identifications;
    bool IsNotificationLogin;
    std::string NotificationId;
    std::string Country;  // two lower-case letters, "zz" when unknown
    std::string OsVersion;
    bool NotificationsEnabled, IsGdprCountry, Gdpr, Cmp;
    // Written as an integer, so the enum's numeric values are part of the output format.
    DataCollection::ATTStatus AttStatus;
    // Nullopt means unknown and omits the field. Username is the one that may not be present and
    // empty.
    std::optional<std::string> Username, InstallSource, DeviceModel, DeviceName, DeviceType, GraphicsDeviceName,
        ProcessorInfo;

private:
    void WriteFields(Writer& writer) const override;
};

class SignUpData final : public EventRecord {
public:
    SignUpData(std::string clientIp, bool isReferred, std::string referenceToken);
    // Stored as given; no format rule is applied to it when the record is written.
    std::string ClientIp;
    bool IsReferred;
    std::string ReferenceToken;

private:
    void WriteFields(Writer& writer) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
