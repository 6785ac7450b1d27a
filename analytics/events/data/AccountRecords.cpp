/*
 * Builds the session and sign-up events and the nested block of ids a session carries.
 * Constructors store their arguments after a few conversions: attribution and mediation info
 * become identifications, and the country becomes a two-letter code. Field rules are not applied
 * there but in WriteFields, which the base ToJObject calls after the name and schema version.
 * SessionData::WriteFields passes a nested path to Identifications::ToJObject, so a failure inside
 * that block names the full path, and the exception ends the whole record.
 */
#include "analytics/events/data/AccountRecords.h"

#include <utility>

#include "analytics/events/data/GlobalData.h"
#include "analytics/events/data/UserData.h"
#include "engine/text/Text.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;
using Ev::Len;

namespace {

// Takes the base type, so it serves both kinds of identification but writes just the two shared
// fields; the attribution extras are added by the caller.
Engine::Json IdentificationJson(const Identification& id, Writer writer) {
    return writer.Text("name", id.name).Text("id", id.id).Take();
}

}  // namespace

// The platform survives only as lower-cased text in name; the other fields are copied unchanged.
TrackingIdentification AttributionInfo::ToIdentification() const {
    TrackingIdentification result;
    result.name = Engine::Text::ToLowerInvariant(Engine::ToString(platform));
    result.id = id;
    result.networkName = networkName;
    result.campaignName = campaignName;
    result.adSetName = adSetName;
    result.adName = adName;
    result.isOrganic = isOrganic;
    return result;
}

Identification MediationInfo::ToIdentification() const {
    return {Engine::Text::ToLowerInvariant(Engine::ToString(platform)), id};
}

// Nothing is validated here: an id longer than 256 units is accepted and throws later, in
// ToJObject.
Identifications::Identifications(std::optional<AttributionInfo> attribution, std::optional<std::string> facebookId,
                                 std::optional<std::string> gameAnalystId, std::optional<MediationInfo> mediation,
                                 std::optional<std::string> firebaseInstallationUuid,
                                 std::optional<std::string> storeLoginId,
                                 std::optional<std::string> firebaseMessagingUuid)
    : FacebookId(std::move(facebookId)),
      FirebaseInstallationUuid(std::move(firebaseInstallationUuid)),
      GameAnalystId(std::move(gameAnalystId)),
      StoreLoginId(std::move(storeLoginId)),
      FirebaseMessagingUuid(std::move(firebaseMessagingUuid)) {
    // Without an argument the member stays nullopt, and ToJObject then leaves the whole key out
    // instead of writing an empty array.
    if (attribution) AttributionId = attribution->ToIdentification();
    if (mediation) MediationId = mediation->ToIdentification();
}

Engine::Json Identifications::ToJObject(const std::string& path) const {
    Writer writer(path);
    if (AttributionId) {
        // Each service is written as an array holding one entry, hence the fixed index. Under the
        // path "identifications" this gives "identifications.attribution_id[0]".
        const std::string itemPath = writer.PathOf("attribution_id") + "[0]";
        Engine::Json item = IdentificationJson(*AttributionId, Writer(itemPath));
        // A second writer on the same path collects the attribution-only fields, since the shared
        // helper returns a finished object and not a writer.
        Engine::Json extra = Writer(itemPath)
                                 .Text("network_name", AttributionId->networkName)
                                 .Text("campaign_name", AttributionId->campaignName)
                                 .Text("ad_set_name", AttributionId->adSetName)
                                 .Text("ad_name", AttributionId->adName)
                                 .Bool("is_organic", AttributionId->isOrganic)
                                 .Take();
        // The two objects have no key in common, so merging adds the five extras and replaces
        // neither name nor id.
        item.update(extra);
        writer.Value("attribution_id", Engine::Json::array({std::move(item)}));
    }
    // Zero is an allowed length, so a present but empty id is written as an empty string; one of
    // 257 units throws.
    writer.OptionalText("facebook_id", FacebookId, Len(0, 256))
        .OptionalText("firebase_installation_uuid", FirebaseInstallationUuid, Len(0, 256))
        .OptionalText("game_analyst_id", GameAnalystId, Len(0, 256))
        .OptionalText("store_login_id", StoreLoginId, Len(0, 256))
        .OptionalText("firebase_messaging_uuid", FirebaseMessagingUuid, Len(0, 256));
    // Mediation has no extra fields, so the helper's object is the complete entry.
    if (MediationId)
        writer.Value("mediation_id", Engine::Json::array({IdentificationJson(
                                         *MediationId, Writer(writer.PathOf("mediation_id") + "[0]"))}));
    return writer.Take();
}

// Country is reduced here, e.g. " USA " to "us" and an empty text to "zz", so WriteFields gets the
// two units it requires. The dependency passed to the base is the full UserData, where sign-up
// names UserDataLite; typeid needs both types complete, which is why UserData.h is included.
SessionData::SessionData(std::string clientIp, Data::Identifications identifications, bool isNotificationLogin,
                         std::string notificationId, const std::string& country, std::string osVersion,
                         bool notificationsEnabled, bool isGDPRCountry, bool gdpr, bool cmp,
                         DataCollection::ATTStatus attStatus, std::optional<std::string> username,
                         std::optional<std::string> installSource, std::optional<std::string> deviceModel,
                         std::optional<std::string> deviceName, std::optional<std::string> deviceType,
                         std::optional<std::string> graphicsDeviceName, std::optional<std::string> processorInfo)
    : EventRecord("session", typeid(UserData)),
      ClientIp(std::move(clientIp)),
      Identifications(std::move(identifications)),
      IsNotificationLogin(isNotificationLogin),
      NotificationId(std::move(notificationId)),
      Country(GlobalData::TwoLetterCode(country)),
      OsVersion(std::move(osVersion)),
      NotificationsEnabled(notificationsEnabled),
      IsGdprCountry(isGDPRCountry),
      Gdpr(gdpr),
      Cmp(cmp),
      AttStatus(attStatus),
      Username(std::move(username)),
      InstallSource(std::move(installSource)),
      DeviceModel(std::move(deviceModel)),
      DeviceName(std::move(deviceName)),
      DeviceType(std::move(deviceType)),
      GraphicsDeviceName(std::move(graphicsDeviceName)),
      ProcessorInfo(std::move(processorInfo)) {}

void SessionData::WriteFields(Writer& writer) const {
    // One rule shared by the five device and hardware texts, so they keep the same limit.
    const auto device = Len(0, 256);
    // The call order is the field order of the record. An absent username is left out, but a
    // present empty one breaks its minimum of 1 and throws. The tracking status goes out as its
    // number, not as text.
    writer.IpAddress("client_ip", ClientIp)
        .Value("identifications", Identifications.ToJObject(writer.PathOf("identifications")))
        .Bool("is_notification_login", IsNotificationLogin)
        .Text("notification_id", NotificationId, Len(0, 512))
        .Text("country", Country, Len(2, 2))
        .Text("os_version", OsVersion, Len(2, 100))
        .Bool("notifications_enabled", NotificationsEnabled)
        .Bool("is_gdpr_country", IsGdprCountry)
        .Bool("gdpr", Gdpr)
        .Bool("cmp", Cmp)
        .Integer("att_status", static_cast<int64_t>(AttStatus))
        .OptionalText("username", Username, Len(1, 256))
        .OptionalText("install_source", InstallSource, Len(0, 50))
        .OptionalText("device_model", DeviceModel, device)
        .OptionalText("device_name", DeviceName, device)
        .OptionalText("device_type", DeviceType, device)
        .OptionalText("graphics_device_name", GraphicsDeviceName, device)
        .OptionalText("processor_info", ProcessorInfo, device);
}

SignUpData::SignUpData(std::string clientIp, bool isReferred, std::string referenceToken)
    : EventRecord("sign_up", typeid(UserDataLite)),
      ClientIp(std::move(clientIp)),
      IsReferred(isReferred),
      ReferenceToken(std::move(referenceToken)) {}

// Here client_ip is written as plain text with no address check, unlike in the session record;
// only the reference token has a limit, 512 units.
void SignUpData::WriteFields(Writer& writer) const {
    writer.Text("client_ip", ClientIp).Bool("is_referred", IsReferred).Text("reference_token", ReferenceToken, Len(0, 512));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
