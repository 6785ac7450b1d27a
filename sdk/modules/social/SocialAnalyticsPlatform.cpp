/*
 * Starts the social network SDK, keeps its collection switches in line with the player's consent
 * and passes analytics calls on as app events. Initialize either finishes at once, when the SDK
 * already runs, or waits for SocialSDKController to answer through OnControllerFinished. Both ways
 * set the switches from ConsentStatus, activate the app and then call InitializeFinished. Event
 * methods meet in Send, which turns the parameters into the SDK's map and keeps exceptions of the
 * SDK away from the game.
 */
#include "sdk/modules/social/SocialAnalyticsPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/analytics/Utils.h"
#include "sdk/modules/AnalyticsServiceValue.h"
#include "sdk/modules/social/SocialSDKController.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

namespace {

using Core::SDKLog;
using Core::Analytics::AnalyticsParameters;
using Core::DataCollection::ATTStatus;
using Core::Utilities::Analytics::Utils;

// The explicit conversion is needed because Send takes a std::string, and a string_view does not
// turn into one implicitly.
std::string Key(std::string_view key) {
    return std::string(key);
}

// Name -> value, as the SDK takes a map: a later value of a name replaces the earlier one in its place.
Engine::SocialEventParameters ToEventParameters(const AnalyticsParameters& parameters) {
    Engine::SocialEventParameters map;
    for (const auto& [name, value] : parameters) {
        // A linear search keeps the order of first appearance, which a sorted or hashed map would
        // lose. For item="gold", n=2, item="gem" the third entry finds the first, and the result
        // is item="gem", n=2.
        auto it =
            std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == name; });
        if (it != map.end())
            it->second = ToServiceValue(value);
        else
            map.emplace_back(name, ToServiceValue(value));
    }
    return map;
}

}  // namespace

void SocialAnalyticsPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<AnalyticsPlatformBase, SocialAnalyticsPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>>(Core::ModuleType::Analytic, PackageBundle,
                                                                    FullTypeName);
}

SocialAnalyticsPlatform::SocialAnalyticsPlatform(Engine::Component* monoHandler,
                                                 std::shared_ptr<Core::Settings> settings)
    : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

// ---- initialisation and consent ----

void SocialAnalyticsPlatform::Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    // Null settings and an empty id end the same way, with a warning and no call of
    // InitializeFinished.
    if (!Settings || Settings->SDKConfigs.SocialAppId.empty()) {
        SDKLog::Warning("Social network analytics initialization cancelled: SocialAppId is empty.",
                        "Initialize");
        return;
    }
    // Stored before either path, because ApplyTrackingStatus reads the member and
    // OnControllerFinished gets no consent of its own.
    ConsentStatus = consentStatus;
    if (Service().IsInitialized()) {
        // Started elsewhere before: finish here too, so the manager stops caching this platform's calls.
        SDKLog::Info("Social network SDK is already initialized.", "Initialize");
        // The switches come before the activation, so that the activation already runs under the
        // player's consent.
        ApplyTrackingStatus();
        Service().ActivateApp();
        InitializeFinished();
        return;
    }
    SDKLog::Info("Initializing social network analytics.", "Initialize");
    // The answer may come in a later frame. The lambda holds this, hence the wrapping by guard_.
    SocialSDKController::Initialize(consentStatus.dataSharable, Settings->SDKConfigs,
                                    guard_.Wrap([this](bool success) { OnControllerFinished(success); }));
}

void SocialAnalyticsPlatform::OnControllerFinished(bool success) {
    // The controller's success alone is not enough: the service must also report itself as
    // initialised before it is used.
    if (!success || !Service().IsInitialized()) {
        // A missing setting was already reported as a warning; anything else is a failed start.
        if (SocialSDKController::Status() != InitializeStatus::NotInitialized)
            SDKLog::Error("Social network SDK is not initialized: social network analytics stays off.",
                          "OnInitializeFinished");
        return;
    }
    // Uses the consent as it stands now: a change that arrived during the start was stored by
    // DataSharableChanged and takes effect here.
    ApplyTrackingStatus();
    Service().ActivateApp();
    SDKLog::Info("Social network analytics initialized.", "OnInitializeFinished");
    InitializeFinished();
}

// Before the SDK runs, the new consent is only stored; OnControllerFinished applies it later.
void SocialAnalyticsPlatform::DataSharableChanged(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    ConsentStatus = consentStatus;
    if (Service().IsInitialized()) ApplyTrackingStatus();
}

// The two conditions are independent. With dataSharable false and Authorized, auto-logging and id
// collection are off while tracking is on; with dataSharable true and Denied it is the other way
// round.
void SocialAnalyticsPlatform::ApplyTrackingStatus() {
    Service().SetAutoLogAppEventsEnabled(ConsentStatus.dataSharable);
    Service().SetAdvertiserIdCollectionEnabled(ConsentStatus.dataSharable);
    const ATTStatus att = ConsentStatus.attConsentStatus;
    Service().SetAdvertiserTrackingEnabled(att == ATTStatus::NotAvailable || att == ATTStatus::Authorized);
}

// A resume before the SDK has started is ignored, as the start makes its own activation.
void SocialAnalyticsPlatform::OnApplicationPause(bool paused) {
    if (paused || !Service().IsInitialized()) return;
    SDKLog::Info("Application resumed: activating the social network app.", "OnApplicationPause");
    Service().ActivateApp();
}

// ---- events ----

void SocialAnalyticsPlatform::Send(const std::string& key, std::optional<double> value,
                                   const AnalyticsParameters& parameters) {
    try {
        // The conversion of the parameters stands inside the try as well, so an exception from it
        // is logged like one from the SDK. The success line is reached only when LogAppEvent
        // returns.
        Service().LogAppEvent(key, value, ToEventParameters(parameters));
        SDKLog::Info("Social network event sent: " + key, "LogAppEvent");
    } catch (const std::exception& e) {
        SDKLog::Error(fmt::format("Social network event {} could not be sent: {}", key, e.what()),
                      "LogAppEvent");
    }
}

void SocialAnalyticsPlatform::LogGenericEvent(const std::string& key) {
    Send(key);
}

void SocialAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                       const AnalyticsParameters& parameters) {
    // An empty parameter list is fine here, since the value alone makes the event worth sending.
    // The float 0.1f is expected to arrive as 0.1, where plain widening to double would give about
    // 0.100000001.
    Send(key, ToServiceDouble(value), parameters);
}

void SocialAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                        const AnalyticsParameters& parameters) {
    // An event without a value and without parameters belongs to LogGenericEvent, so an empty list
    // is reported as an error of the caller.
    if (parameters.empty()) {
        SDKLog::Error("Social network event " + key + " has no parameters: nothing sent.",
                      "LogGenericEventWithParams");
        return;
    }
    Send(key, std::nullopt, parameters);
}

// Shares the path of events with parameters: the level's fields and the caller's own parameters
// are joined into one list first.
void SocialAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                            const std::string& levelSessionId,
                                            Core::Analytics::LevelStatus status, std::optional<float> time,
                                            const AnalyticsParameters& parameters) {
    LogGenericEventWithParams(
        Key(LevelEventKey),
        Utils::CreateLevelEventTuple(levelProgressIndex, levelId, status, time, levelSessionId, parameters));
}

// The two ids are part of the interface but are not sent: the banner events carry just their name.
void SocialAnalyticsPlatform::LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) {
    Send(Key(BannerAdLoadRequestedKey));
}
void SocialAnalyticsPlatform::LogBannerAdLoadedEvent(const std::string&, const std::string&) {
    Send(Key(BannerAdLoadedKey));
}
void SocialAnalyticsPlatform::LogBannerAdShownEvent(const std::string&, const std::string&) {
    Send(Key(BannerAdShownKey));
}
void SocialAnalyticsPlatform::LogBannerAdClickedEvent(const std::string&, const std::string&) {
    Send(Key(BannerAdClickedKey));
}

// Load requests have no event object to take a name from, so the name is a fixed key.
void SocialAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
    Send(Key(InterstitialAdLoadRequestedKey));
}
void SocialAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() {
    Send(Key(RewardedAdLoadRequestedKey));
}
void SocialAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() {
    Send(Key(AppOpenAdLoadRequestedKey));
}

// The name comes from the event object and not from the method called, so an event built with the
// wrong name is sent under that name.
void SocialAnalyticsPlatform::SendAdEvent(const AdSuccessEvent& e) {
    Send(e.AdEventName, std::nullopt, Utils::CreateAdSuccessEventTuple(e));
}
// The overload is picked by the event's type, and the error tuple brings the error code along.
void SocialAnalyticsPlatform::SendAdEvent(const AdErrorEvent& e) {
    Send(e.AdEventName, std::nullopt, Utils::CreateAdErrorEventTuple(e));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
