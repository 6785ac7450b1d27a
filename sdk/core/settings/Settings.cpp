/*
 * Turns the settings asset into a Settings object and back. Each record has one VisitMembers
 * function naming its members, and a Reader or Writer is passed through it; these call ReadValue
 * and WriteValue, which choose by type how to convert and come back to VisitMembers for nested
 * records. While reading, a value that does not fit throws, and the nearest Reader catches it,
 * reports the member and leaves it as it was. Reading therefore starts from an object that already
 * holds its defaults.
 */
#include "sdk/core/settings/Settings.h"

#include <concepts>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonParse.h"
#include "engine/json/JsonRead.h"
#include "engine/resources/Resources.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

using Json = nlohmann::json;

// ---- the asset's nested records, each member listed once for reading and writing ----

template <class C, class Record>
concept RecordOf = std::same_as<std::remove_const_t<C>, Record>;

// C is the record or its const form, so a Reader gets members it can assign and a Writer gets
// constant ones. Each text is the key in the asset: change it and existing assets lose that value
// without a report, since unknown keys are not looked at. A member left out of the list is neither
// read nor written.
template <RecordOf<SDKConfigs> C, class Visitor>
void VisitMembers(C& c, Visitor& visit) {
    visit("ABTestCohort", c.ABTestCohort);
    visit("TermsOfUseURL", c.TermsOfUseURL);
    visit("PrivacyPolicyURL", c.PrivacyPolicyURL);
    visit("ProductionBackendUrl", c.ProductionBackendUrl);
    visit("ProductionBackendApiKey", c.ProductionBackendApiKey);
    visit("GDPRLocationUrl", c.GDPRLocationUrl);
    visit("CurrencyServiceUrl", c.CurrencyServiceUrl);
    visit("CurrencyServiceApiKey", c.CurrencyServiceApiKey);
    visit("SyncedStoreAppId", c.SyncedStoreAppId);
    visit("AttributionDevKey", c.AttributionDevKey);
    visit("AttributionAndroidAppId", c.AttributionAndroidAppId);
    visit("SocialAppId", c.SocialAppId);
    visit("SocialClientToken", c.SocialClientToken);
    visit("ProgressionAndroidGameKey", c.ProgressionAndroidGameKey);
    visit("ProgressionAndroidSecretKey", c.ProgressionAndroidSecretKey);
    visit("MediationSdkKey", c.MediationSdkKey);
    visit("AndroidBannerAdUnitId", c.AndroidBannerAdUnitId);
    visit("AndroidAppOpenAdUnitId", c.AndroidAppOpenAdUnitId);
    visit("AndroidInterstitialAdUnitIds", c.AndroidInterstitialAdUnitIds);
    visit("AndroidRewardedAdUnitIds", c.AndroidRewardedAdUnitIds);
    visit("HeaderBiddingAndroidAppId", c.HeaderBiddingAndroidAppId);
    visit("HeaderBiddingAndroidBannerSlotId", c.HeaderBiddingAndroidBannerSlotId);
    visit("HeaderBiddingAndroidInterstitialSlotId", c.HeaderBiddingAndroidInterstitialSlotId);
    visit("HeaderBiddingAndroidRewardedSlotId", c.HeaderBiddingAndroidRewardedSlotId);
}

template <RecordOf<Notification::NotificationPeriodTime> C, class Visitor>
void VisitMembers(C& period, Visitor& visit) {
    visit("endHour", period.endHour);
    visit("startHour", period.startHour);
    visit("addMaxHours", period.addMaxHours);
    visit("maxQueueCount", period.maxQueueCount);
}

template <RecordOf<SelectableObject> C, class Visitor>
void VisitMembers(C& module, Visitor& visit) {
    visit("toggle", module.toggle);
    visit("type", module.type);
    visit("packageBundle", module.packageBundle);
}

template <RecordOf<PackageImportSettings> C, class Visitor>
void VisitMembers(C& import, Visitor& visit) {
    visit("modules", import.modules);
}

template <RecordOf<RemoteConfigSimulationSettings> C, class Visitor>
void VisitMembers(C& remote, Visitor& visit) {
    visit("source", remote.source);
    visit("fetchLatencySeconds", remote.fetchLatencySeconds);
}

template <RecordOf<ConsentSimulationSettings> C, class Visitor>
void VisitMembers(C& consent, Visitor& visit) {
    visit("consentFormStatus", consent.consentFormStatus);
    visit("consentFormAccepts", consent.consentFormAccepts);
    visit("consentInfoUpdateFails", consent.consentInfoUpdateFails);
    visit("privacyOptionsRequired", consent.privacyOptionsRequired);
    visit("trackingPermissionStatus", consent.trackingPermissionStatus);
    visit("answerDelaySeconds", consent.answerDelaySeconds);
}

template <RecordOf<AdNetworkSimulationNetwork> C, class Visitor>
void VisitMembers(C& network, Visitor& visit) {
    visit("name", network.name);
    visit("weight", network.weight);
    visit("ecpm", network.ecpm);
}

template <RecordOf<AdNetworkSimulationSettings> C, class Visitor>
void VisitMembers(C& ads, Visitor& visit) {
    visit("seed", ads.seed);
    visit("initLatencySeconds", ads.initLatencySeconds);
    visit("loadLatencySeconds", ads.loadLatencySeconds);
    visit("displayLatencySeconds", ads.displayLatencySeconds);
    visit("interstitialWatchSeconds", ads.interstitialWatchSeconds);
    visit("rewardedWatchSeconds", ads.rewardedWatchSeconds);
    visit("appOpenWatchSeconds", ads.appOpenWatchSeconds);
    visit("bannerRefreshSeconds", ads.bannerRefreshSeconds);
    visit("fillRate", ads.fillRate);
    visit("formatFillRates", ads.formatFillRates);
    visit("unitFillRates", ads.unitFillRates);
    visit("networks", ads.networks);
    visit("showOutcome", ads.showOutcome);
    visit("showTakesFocus", ads.showTakesFocus);
}

template <RecordOf<StoreSimulationProduct> C, class Visitor>
void VisitMembers(C& product, Visitor& visit) {
    visit("id", product.id);
    visit("title", product.title);
    visit("description", product.description);
    visit("currencyCode", product.currencyCode);
    visit("price", product.price);
}

template <RecordOf<StoreSimulationSettings> C, class Visitor>
void VisitMembers(C& store, Visitor& visit) {
    visit("initLatencySeconds", store.initLatencySeconds);
    visit("purchaseLatencySeconds", store.purchaseLatencySeconds);
    visit("fetchLatencySeconds", store.fetchLatencySeconds);
    visit("approvalLatencySeconds", store.approvalLatencySeconds);
    visit("products", store.products);
    visit("ownedAtStart", store.ownedAtStart);
    visit("purchaseOutcome", store.purchaseOutcome);
    visit("nextPurchaseOutcome", store.nextPurchaseOutcome);
    visit("initFailure", store.initFailure);
    visit("fetchFails", store.fetchFails);
}

template <RecordOf<Engine::ProgressionServiceResource::Platform> C, class Visitor>
void VisitMembers(C& platform, Visitor& visit) {
    visit("name", platform.name);
    visit("gameKey", platform.gameKey);
    visit("secretKey", platform.secretKey);
    visit("build", platform.build);
}

template <RecordOf<Engine::ProgressionServiceResource> C, class Visitor>
void VisitMembers(C& resource, Visitor& visit) {
    visit("usePlayerBuildNumber", resource.usePlayerBuildNumber);
    visit("platforms", resource.platforms);
}

// Records whose values are checked once read; the rest need no check.
template <class T>
void ValidateRecord(T&) {}
// These overloads win over the template above, which does nothing. An overload for a further
// record has to stand ahead of ReadValue; placed after it, the empty template would be chosen
// without any compile error.
void ValidateRecord(AdNetworkSimulationSettings& ads) { ads.Validate(); }
void ValidateRecord(StoreSimulationSettings& store) { store.Validate(); }

// ---- value kinds ----

struct NoVisit {
    template <class T>
    void operator()(const char*, T&) {}
};

// True for a type that has a VisitMembers overload. The expression is only checked by the compiler
// and never run, and NoVisit merely stands in for a visitor. The overloads have to be declared
// above this point to be found.
template <class T>
concept Record = requires(T& record, NoVisit& visit) { VisitMembers(record, visit); };

// These traits pick the branch in ReadValue and WriteValue at compile time. The database key is
// itself a vector, so both functions must test for KeyBytes before they test for a list, or the
// key would be handled as an array of numbers.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsFixedList : std::false_type {};
template <class T, std::size_t N>
struct IsFixedList<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The database key: exactly kSaveDatabaseKeySize bytes, as hexadecimal text in the asset.
using KeyBytes = std::vector<uint8_t>;

// Reads two digits for each byte, in either case: "1f" gives 1 * 16 + 15 = 31. An odd length or a
// character that is no digit gives no result, while empty text gives an empty list, so the caller
// has to check the length.
std::optional<KeyBytes> ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    KeyBytes bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string ToHex(const KeyBytes& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Padded to two digits, so that 5 becomes "05"; a single digit would shift all pairs after it.
    for (uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// ---- reading: a member that does not fit is reported by name and keeps its default ----

void ReportBadMember(std::string_view member, std::string_view why) {
    SDKLog::Error(fmt::format("Settings member \"{}\" {}; the default is kept.", member, why), "FromJson");
}

// Declared ahead because Reader and ReadValue call each other.
template <class T>
void ReadValue(const Json& json, T& value);

// Visitor that fills members from one JSON object. It keeps a reference, so the object has to
// outlive it.
class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    template <class T>
    void operator()(const char* key, T& target) {
        const auto it = object_.find(key);
        // A missing or null member keeps its value without a report. Null can therefore not be
        // used to clear a member that has a default.
        if (it == object_.end() || it->is_null()) return;
        try {
            // Working on a copy means that a failure halfway leaves the target untouched.
            T value = target;  // a record keeps the defaults of the members it lacks
            ReadValue(*it, value);
            target = std::move(value);
        } catch (const std::exception& e) {
            ReportBadMember(key, fmt::format("cannot be read ({})", e.what()));
        }
    }

private:
    const Json& object_;
};

// Throws when the JSON does not fit the type. The branches are tried in order, and outside the
// record branch the value is assigned only once everything has been read.
template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object()) throw std::invalid_argument("not an object");
        // The nested Reader catches the failures of its own members, so one bad member in a nested
        // record costs only that member and not the whole record.
        Reader reader(json);
        VisitMembers(value, reader);
        // Runs after all members are read. A record missing from the asset never gets here and
        // keeps its defaults unchecked.
        ValidateRecord(value);
    } else if constexpr (std::is_same_v<T, KeyBytes>) {
        // The key itself is never echoed.
        const auto text = json.get<std::string>();
        // Empty text counts as no key given: the value stays as it was, with no report.
        if (text.empty()) return;
        auto bytes = ParseHex(text);
        // The right length is 128 digits. Bad digits and a wrong length are treated alike.
        if (!bytes || bytes->size() != Settings::kSaveDatabaseKeySize)
            throw std::invalid_argument("not 64 bytes of hexadecimal text");
        value = std::move(*bytes);
    } else if constexpr (Engine::ReflectedEnum<T>) {
        // An enum is its number or its name; flags are members' bits only.
        const T read = Engine::EnumFromJson<T>(json);
        using Bits = std::underlying_type_t<T>;
        // Collects the bits of all members for the flags check. With members 1, 2 and 4 the known
        // bits are 7, so 5 passes as a combination and 8 is refused. An enum without flags has to
        // match a member exactly.
        Bits known = 0;
        for (const auto& member : Engine::EnumMembers<T>()) known |= Engine::ToUnderlying(member.value);
        const bool valid = Engine::EnumInfo<T>().isFlags ? (Engine::ToUnderlying(read) & ~known) == 0
                                                         : Engine::IsDefined(read);
        if (!valid) throw std::invalid_argument(fmt::format("{} names no member", Engine::ToUnderlying(read)));
        value = read;
    } else if constexpr (IsOptional<T>::value) {
        // Starts from an empty inner value and not from the one already held, so a record in here
        // takes its own type's defaults. The optional is set only if the inner read succeeds.
        typename T::value_type inner{};
        ReadValue(json, inner);
        value = std::move(inner);
    } else if constexpr (IsList<T>::value || IsFixedList<T>::value) {
        if (!json.is_array()) throw std::invalid_argument("not a list");
        // A list from the asset replaces the default list as a whole; the two are not merged.
        T list{};
        if constexpr (IsList<T>::value) {
            // A vector takes the length of the JSON list, whereas a fixed array accepts only
            // exactly its own.
            list.resize(json.size());
        } else if (json.size() != list.size()) {
            throw std::invalid_argument(fmt::format("not a list of {} values", list.size()));
        }
        // An element that throws ends the whole list, which then keeps its default: in a list of
        // numbers, one wrong text loses all of them. Elements that are records fare better, as bad
        // members inside them are caught by their own Reader.
        for (size_t i = 0; i < list.size(); ++i) ReadValue(json[i], list[i]);
        value = std::move(list);
    } else {
        value = Engine::FromJsonValue<T>(json);
    }
}

// ---- writing ----

template <class T>
Json WriteValue(const T& value);

// Visitor that writes members into one JSON object, including those that still have their default
// values.
class Writer {
public:
    explicit Writer(Json& object) : object_(object) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        object_[key] = WriteValue(value);
    }

private:
    Json& object_;
};

// The counterpart of ReadValue, with the same order of branches, so that what it writes can be
// read back.
template <class T>
Json WriteValue(const T& value) {
    if constexpr (Record<T>) {
        Json json = Json::object();
        Writer writer(json);
        VisitMembers(value, writer);
        return json;
    } else if constexpr (std::is_same_v<T, KeyBytes>) {
        return ToHex(value);
    } else if constexpr (Engine::ReflectedEnum<T>) {
        // Written as a number, which ReadValue accepts as well as a name. Renaming a member thus
        // does not affect written settings, but renumbering it does.
        return Engine::ToUnderlying(value);
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional becomes null, which a Reader skips, so reading it back yields the
        // default of that member.
        return value ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (IsList<T>::value || IsFixedList<T>::value) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(WriteValue(element));
        return list;
    } else {
        return value;
    }
}

}  // namespace

// Lists the top-level members as the overloads above do for nested records, but as a member of the
// class. Self is Settings or const Settings, for reading or writing.
template <class Self, class Visitor>
void Settings::VisitMembers(Self& s, Visitor& visit) {
    visit("SDKConfigs", s.SDKConfigs);
    visit("InternetTestAddresses", s.InternetTestAddresses);
    visit("SelectedKelmwickBackendServerName", s.SelectedKelmwickBackendServerName);
    visit("SelectedKelmwickBackendServerUrl", s.SelectedKelmwickBackendServerUrl);
    visit("SelectedKelmwickBackendServerApiKey", s.SelectedKelmwickBackendServerApiKey);
    visit("InfoDialogPanelTemplate", s.InfoDialogPanelTemplate);
    visit("AdminPanelTemplate", s.AdminPanelTemplate);
    visit("PrivacyPolicyPanelTemplate", s.PrivacyPolicyPanelTemplate);
    visit("DummyBannerTemplate", s.DummyBannerTemplate);
    visit("DummyInterstitialTemplate", s.DummyInterstitialTemplate);
    visit("DummyRewardedTemplate", s.DummyRewardedTemplate);
    visit("DummyAppOpenTemplate", s.DummyAppOpenTemplate);
    visit("OfflineAdPopupTemplate", s.OfflineAdPopupTemplate);
    visit("isActivePondmetrics", s.isActivePondmetrics);
    visit("PondmetricsConfigUrl", s.PondmetricsConfigUrl);
    visit("PondmetricsDevConfigUrl", s.PondmetricsDevConfigUrl);
    visit("PondmetricsRegionEndpoints", s.PondmetricsRegionEndpoints);
    visit("PondmetricsCacheMaxBytes", s.PondmetricsCacheMaxBytes);
    visit("GameServiceAutoLogin", s.GameServiceAutoLogin);
    visit("AutoLogin", s.AutoLogin);
    visit("GameType", s.GameType);
    visit("LogLevel", s.LogLevel);
    visit("TrackingEnvironment", s.TrackingEnvironment);
    visit("InfoDialogVerticalPosition", s.InfoDialogVerticalPosition);
    visit("IsRemoteConfigActiveOnEditor", s.IsRemoteConfigActiveOnEditor);
    visit("IsActiveCloudSaveForAllSave", s.IsActiveCloudSaveForAllSave);
    visit("StoreInfoSource", s.StoreInfoSource);
    visit("InviteLinkTemplate", s.InviteLinkTemplate);
    visit("DeepLinkCustomDomains", s.DeepLinkCustomDomains);
    visit("DeepLinkUriScheme", s.DeepLinkUriScheme);
    visit("ConsentRequirement", s.ConsentRequirement);

    visit("isAutoRequestNotificationPermission", s.isAutoRequestNotificationPermission);
    visit("notificationPresentation", s.notificationPresentation);
    visit("autoBadging", s.autoBadging);
    visit("defaultNotificationChannelId", s.defaultNotificationChannelId);
    visit("defaultNotificationChannelName", s.defaultNotificationChannelName);
    visit("defaultNotificationChannelDescription", s.defaultNotificationChannelDescription);
    visit("notificationPeriodTime", s.notificationPeriodTime);

    visit("ShowDummyAds", s.ShowDummyAds);
    visit("LoadAdsOnStart", s.LoadAdsOnStart);
    visit("IsBannerActive", s.IsBannerActive);
    visit("IsAutoShowBanner", s.IsAutoShowBanner);
    visit("BannerPosition", s.BannerPosition);
    visit("BannerBackgroundColor", s.BannerBackgroundColor);
    visit("IsInterstitialActive", s.IsInterstitialActive);
    visit("DiscardInterstitialCooldown", s.DiscardInterstitialCooldown);
    visit("IsRewardedAdActive", s.IsRewardedAdActive);
    visit("ShowInfoForUnavailableRewarded", s.ShowInfoForUnavailableRewarded);
    visit("IsAppOpenAdActive", s.IsAppOpenAdActive);

    visit("OverrideAppName", s.OverrideAppName);
    visit("packageImportSettings", s.packageImportSettings);

    // Goes through the KeyBytes branch, as hexadecimal text; the pass phrases after it are handled
    // as ordinary values.
    visit("SaveDatabaseKey", s.SaveDatabaseKey);
    visit("UserIdPassPhrase", s.UserIdPassPhrase);
    visit("UserPasswordPassPhrase", s.UserPasswordPassPhrase);
    visit("LegacyDataPassPhrase", s.LegacyDataPassPhrase);
    visit("TokenSalt", s.TokenSalt);
    visit("IAPCatalogPassPhrase", s.IAPCatalogPassPhrase);

    visit("RemoteConfigSimulation", s.RemoteConfigSimulation);
    visit("ConsentSimulation", s.ConsentSimulation);
    // This record and StoreSimulation are also validated once they are read.
    visit("AdNetworkSimulation", s.AdNetworkSimulation);
    visit("StoreSimulation", s.StoreSimulation);
    visit("ProgressionServiceResource", s.ProgressionServiceResource);

    // The key in the asset differs from the field's name here, so the two must not be aligned by
    // renaming the key.
    visit("_appVersion", s.appVersion_);
}

// Never returns null: if the root is not an object, an error is logged and the result holds only
// defaults.
std::shared_ptr<Settings> Settings::FromJson(const nlohmann::json& json) {
    auto settings = std::make_shared<Settings>();
    ReadInto(json, *settings);
    return settings;
}

// The function nlohmann::json looks for when it converts JSON to Settings, so such conversions
// follow the same rules as FromJson.
void from_json(const nlohmann::json& json, Settings& settings) { Settings::ReadInto(json, settings); }

// Members missing from the JSON keep what s already holds, so reading into an object that has been
// used merges the two instead of resetting it.
void Settings::ReadInto(const nlohmann::json& json, Settings& s) {
    if (!json.is_object()) return ReportBadMember("(root)", "is not an object");
    Reader reader(json);
    VisitMembers(s, reader);
}

// Returns null only for text that does not parse, so callers have to check for it. Text that
// parses but does not fit, such as a bare list, still gives an object with defaults.
std::shared_ptr<Settings> Settings::FromJsonText(std::string_view text) {
    Json json;
    try {
        json = Engine::ParseJson<Json>(text);
    } catch (const Json::parse_error& e) {
        SDKLog::Error(fmt::format("Settings text is not valid JSON: {}", e.what()), "FromJsonText");
        return nullptr;
    }
    return FromJson(json);
}

std::shared_ptr<Settings> Settings::LoadFromResources(std::string_view resourceName) {
    return Engine::Resources::Load<Settings>(resourceName);
}

// Because this is constant here, VisitMembers passes constant members, which a Writer accepts and
// a Reader would not.
nlohmann::json Settings::ToJson() const {
    Json json = Json::object();
    Writer writer(json);
    VisitMembers(*this, writer);
    return json;
}

}  // namespace Kelmwick::DaduzidozURE::Core
