/*
 * Writes a log line for ad activity from three sources: the SDK ad manager's events, the answered
 * show requests of the binding, and the network service's load records. The first two arrive by
 * subscription, the ad manager's once the SDK has created its managers; the load records are
 * polled at the end of each frame. Lines go out through Write, which puts the prefix and frame
 * number in front. The Details overloads turn an event's arguments into text, and the compiler
 * picks one by the event's signature.
 */
#include "app/AdLog.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/services/AdNetworkService.h"
#include "engine/time/Time.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdCountMilestones.h"
#include "sdk/core/ads/AdManager.h"

namespace Game {

namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;
using Sdk::Ads::AdErrorEvent;
using Sdk::Ads::AdEvent;
using Sdk::Ads::AdInfo;
using Sdk::Ads::AdSuccessEvent;

// An empty value drops the name as well, so a line shows just the fields that are known. The space
// comes first: "unit" with "a1" appends " unit a1".
void AddField(std::string& text, std::string_view name, std::string_view value) {
    if (!value.empty()) text += fmt::format(" {} {}", name, value);
}

// Written even when it is 0, unlike the text fields.
std::string Revenue(const AdInfo& info) {
    return fmt::format(" revenue {}", info.Revenue);
}

// What each kind of manager event carries, as " name value" fields.
std::string Details() {
    return {};
}

// The event name goes first, in brackets: with name "x" and placement "menu" the text is " (x)
// placement menu".
std::string Details(const AdEvent& e) {
    std::string text;
    if (!e.AdEventName.empty()) text = fmt::format(" ({})", e.AdEventName);
    AddField(text, "placement", e.AdName);
    AddField(text, "screen", e.ScreenName);
    AddField(text, "network", e.Network);
    return text;
}

std::string Details(const AdErrorEvent& e) {
    // The cast picks the AdEvent overload; without it this function would call itself without end.
    return Details(static_cast<const AdEvent&>(e)) + fmt::format(" error {}", e.AdErrorCode);
}

std::string Details(const AdSuccessEvent& e, const AdInfo& info) {
    std::string text = Details(static_cast<const AdEvent&>(e));
    // The network from `info` is just a fallback, so the field never appears twice.
    if (e.Network.empty()) AddField(text, "network", info.NetworkName);
    AddField(text, "unit", info.AdUnitID);
    return text + Revenue(info);
}

// The full-screen show requests: the unit the platform shows.
std::string Details(const std::string& adUnitId) {
    std::string text;
    AddField(text, "unit", adUnitId);
    return text;
}

// Banner events: (platform id, ad unit id[, game screen[, info]]).
std::string Details(const std::string&, const std::string& adUnitId) {
    // The platform id is left out of the line, here and in the two longer banner overloads.
    return Details(adUnitId);
}

std::string Details(const std::string&, const std::string& adUnitId, const std::string& gameScreen) {
    std::string text;
    AddField(text, "screen", gameScreen);
    return text + Details(adUnitId);
}

std::string Details(const std::string&, const std::string& adUnitId, const std::string& gameScreen,
                    const AdInfo& info) {
    std::string text;
    AddField(text, "screen", gameScreen);
    AddField(text, "network", info.NetworkName);
    return text + Details(adUnitId) + Revenue(info);
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

// The ad manager may not exist yet, so following it waits for OnManagersCreated; the other two
// sources are hooked up at once.
AdLog::AdLog() {
    managersCreated_ = Sdk::DaduzidozURE::OnManagersCreated.Subscribe([this] {
        // The SDK can come up without an ad manager, in which case no ad event is followed.
        if (Sdk::Ads::AdManager* ads = Sdk::DaduzidozURE::Ads()) Follow(*ads);
    });
    requestsAnswered_ = SDKBinding::Ads::AdManager::RequestAnswered().Subscribe(&AdLog::WriteRequest);
    // Loads recorded before this object was made are passed over; writing starts with the next
    // one.
    loadsWritten_ = Engine::AdNetworkService::Instance().Loads().size();
    loadWatch_ = Engine::FrameLoop::AddCallback(Engine::FramePhase::EndOfFrame, [this] { WriteNewLoads(); });
}

AdLog::~AdLog() {
    // The callback uses `this`, so it must be gone before the object is.
    Engine::FrameLoop::RemoveCallback(loadWatch_);
}

void AdLog::Write(std::string_view text) {
    Engine::Log::Info(fmt::format("{}frame {} {}", kPrefix, Engine::Time::FrameCount(), text));
}

// Subscribes a writer for an event of any signature that has a matching Details overload; one
// without fails to compile. The lambda keeps `name` as a view, so its text must outlive the
// subscription, as the literals passed below do.
template <class... Args>
void AdLog::Follow(Engine::Event<Args...>& event, std::string_view name) {
    sdkEvents_.push_back(
        event.Subscribe([name](Args... args) { Write(std::string(name) + Details(args...)); }));
}

// Count events carry a bare number, for which there is no Details overload, and they also mark
// milestones. A count that is one reads like "BannerCountIncrease count 5 (milestone)".
void AdLog::FollowCount(Engine::Event<int>& event, std::string_view name, bool isBanner) {
    sdkEvents_.push_back(event.Subscribe([name, isBanner](int count) {
        const bool milestone = isBanner ? Sdk::Ads::AdCountMilestones::IsBannerMilestone(count)
                                        : Sdk::Ads::AdCountMilestones::IsVideoMilestone(count);
        Write(fmt::format("{} count {}{}", name, count, milestone ? " (milestone)" : ""));
    }));
}

void AdLog::Follow(Sdk::Ads::AdManager& ads) {
    // Managers can be created again; the subscriptions kept for the earlier ad manager are dropped
    // first, so the list holds those of one manager.
    sdkEvents_.clear();
    // The lambda keeps a reference to `ads`, which must still exist when initialization finishes.
    sdkEvents_.push_back(ads.OnInitializeFinished.Subscribe([this, &ads] { WriteStart(ads); }));

    Follow(ads.OnBannerLoadRequested, "BannerLoadRequested");
    Follow(ads.OnBannerLoadedSuccess, "BannerLoadedSuccess");
    Follow(ads.OnBannerLoadedFail, "BannerLoadedFail");
    Follow(ads.OnBannerShowed, "BannerShowed");
    Follow(ads.OnBannerClicked, "BannerClicked");
    Follow(ads.OnBannerImpression, "BannerImpression");
    // `true` selects the banner milestones; the three full-screen formats below pass false and go
    // by the video milestones.
    FollowCount(ads.OnBannerCountIncrease, "BannerCountIncrease", true);

    Follow(ads.OnInterstitialLoadRequested, "InterstitialLoadRequested");
    Follow(ads.OnInterstitialLoadedSuccess, "InterstitialLoadedSuccess");
    Follow(ads.OnInterstitialLoadedFail, "InterstitialLoadedFail");
    Follow(ads.OnInterstitialShow, "InterstitialShow");
    Follow(ads.OnInterstitialShowed, "InterstitialShowed");
    Follow(ads.OnInterstitialOpened, "InterstitialOpened");
    Follow(ads.OnInterstitialShowFailed, "InterstitialShowFailed");
    Follow(ads.OnInterstitialClicked, "InterstitialClicked");
    Follow(ads.OnInterstitialClosedSuccess, "InterstitialClosedSuccess");
    Follow(ads.OnInterstitialClosedFail, "InterstitialClosedFail");
    Follow(ads.OnInterstitialImpression, "InterstitialImpression");
    FollowCount(ads.OnInterstitialCountIncrease, "InterstitialCountIncrease", false);

    Follow(ads.OnRewardedLoadRequested, "RewardedLoadRequested");
    Follow(ads.OnRewardedLoadedSuccess, "RewardedLoadedSuccess");
    Follow(ads.OnRewardedLoadedFail, "RewardedLoadedFail");
    Follow(ads.OnRewardedShow, "RewardedShow");
    Follow(ads.OnRewardedShowed, "RewardedShowed");
    Follow(ads.OnRewardedOpened, "RewardedOpened");
    Follow(ads.OnRewardedShowFailed, "RewardedShowFailed");
    Follow(ads.OnRewardedClicked, "RewardedClicked");
    Follow(ads.OnRewardedEarned, "RewardedEarned");
    Follow(ads.OnRewardedClosedSuccess, "RewardedClosedSuccess");
    Follow(ads.OnRewardedClosedFail, "RewardedClosedFail");
    Follow(ads.OnRewardedImpression, "RewardedImpression");
    FollowCount(ads.OnRewardedCountIncrease, "RewardedCountIncrease", false);

    Follow(ads.OnAppOpenLoadRequested, "AppOpenLoadRequested");
    Follow(ads.OnAppOpenLoadedSuccess, "AppOpenLoadedSuccess");
    Follow(ads.OnAppOpenLoadedFail, "AppOpenLoadedFail");
    Follow(ads.OnAppOpenShow, "AppOpenShow");
    Follow(ads.OnAppOpenShowed, "AppOpenShowed");
    Follow(ads.OnAppOpenOpened, "AppOpenOpened");
    Follow(ads.OnAppOpenShowFailed, "AppOpenShowFailed");
    Follow(ads.OnAppOpenClicked, "AppOpenClicked");
    Follow(ads.OnAppOpenClosedSuccess, "AppOpenClosedSuccess");
    Follow(ads.OnAppOpenClosedFail, "AppOpenClosedFail");
    Follow(ads.OnAppOpenImpression, "AppOpenImpression");
    // App open ads share the video milestones with interstitial and rewarded ads.
    FollowCount(ads.OnAppOpenCountIncrease, "AppOpenCountIncrease", false);
}

// Called when the ad manager has finished initializing; the consent shown is the one in force at
// that moment.
void AdLog::WriteStart(const Sdk::Ads::AdManager& ads) {
    Write(fmt::format("ad manager started on the {} platform, network consent {}",
                      ads.IsDummy() ? "dummy" : "mediation",
                      OnOff(Engine::AdNetworkService::Instance().HasUserConsent())));
}

void AdLog::WriteNewLoads() {
    const auto& loads = Engine::AdNetworkService::Instance().Loads();
    // The service's reset empties its records.
    if (loads.size() < loadsWritten_) loadsWritten_ = 0;
    // Writes just the records added since the last frame: with 3 written and 5 present, those at 3
    // and 4. After a reset that leaves 1 record the index goes back to 0 and that record is
    // written.
    for (; loadsWritten_ < loads.size(); ++loadsWritten_) {
        const Engine::AdNetworkLoadRecord& load = loads[loadsWritten_];
        Write(fmt::format("network load {} unit {} consent {}", Engine::ToString(load.format), load.adUnitId,
                          OnOff(load.hasUserConsent)));
    }
}

void AdLog::WriteRequest(const SDKBinding::Ads::AdRequestRecord& record) {
    std::string answer;
    // `adShown` counts only for a request that passed the gates; a refused one is reported as
    // refused whatever it holds.
    if (!record.passedGates)
        answer = "refused by the gates";
    else
        answer = record.adShown ? "ad shown" : "no ad shown";
    // The reward is added for the rewarded format alone, even after a refusal, which then reads
    // "refused by the gates, not rewarded" if none was given.
    if (record.format == "rewarded") answer += record.rewarded ? ", rewarded" : ", not rewarded";
    Write(fmt::format("request {} origin {} screen {}: {}", record.format, record.origin, record.screen,
                      answer));
}

}  // namespace Game
