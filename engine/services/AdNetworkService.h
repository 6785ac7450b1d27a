#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(AdNetworkFormat, int, (Banner, 0), (Interstitial, 1), (Rewarded, 2), (AppOpen, 3))

// Banner anchors, numbered as the SDK settings number them.
ENGINE_ENUM(AdNetworkBannerPosition, int, (TopLeft, 0), (TopCenter, 1), (TopRight, 2), (Centered, 3),
            (CenterLeft, 4), (CenterRight, 5), (BottomLeft, 6), (BottomCenter, 7), (BottomRight, 8))

// How a full-screen show ends. Watched and Clicked earn the reward of a rewarded ad; ClosedEarly
// closes before the end; DisplayFailed never shows. The runner's snake-case spellings parse too.
ENGINE_ENUM(AdNetworkShowOutcome, int, (Watched, 0), (ClosedEarly, 1, "closed_early"),
            (DisplayFailed, 2, "display_failed"), (Clicked, 3))

// The service's error codes (the mediated network code of a simulated failure is the same number).
ENGINE_ENUM(AdNetworkErrorCode, int, (Unspecified, -1), (NoFill, 204), (NoConnection, -1009),
            (NotInitialized, -5), (DisplayFailed, -23), (NotReady, -24))

// Whether the network's own consent dialog applies to the player. The simulated network never shows one
// (the game's consent flow asks): Unknown until it is initialised, DoesNotApply afterwards.
ENGINE_ENUM(AdNetworkConsentDialogState, int, (Unknown, 0), (Applies, 1), (DoesNotApply, 2))

// What the service reports about a loaded or shown ad.
struct AdNetworkAdInfo {
    std::string adUnitId;
    AdNetworkFormat format = AdNetworkFormat::Banner;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // given at the show; empty for loads and banners
    std::string creativeId;
    double revenue = 0;  // per impression: the network's eCPM / 1000
    std::string revenuePrecision;
    std::string waterfallTestName;
};

struct AdNetworkError {
    int code = static_cast<int>(AdNetworkErrorCode::Unspecified);
    std::string message;
    int mediatedNetworkErrorCode = 0;
};

// A simulated demand source: chosen by weight at every fill, paying its eCPM.
struct AdNetworkSimulatedNetwork {
    std::string name;
    double weight = 1;
    double ecpm = 0;  // revenue per thousand impressions
};

// The callbacks of one format. Any may be empty. Full-screen shows run displayed, revenue paid,
// reward received (rewarded), clicked, hidden in that order; banners use loaded, load failed,
// clicked and revenue paid.
struct AdNetworkFormatCallbacks {
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdNetworkError&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onDisplayed;
    std::function<void(const std::string& adUnitId, const AdNetworkError&, const AdNetworkAdInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onRevenuePaid;
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onRewardReceived;
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onClicked;
    std::function<void(const std::string& adUnitId, const AdNetworkAdInfo&)> onHidden;
};

struct AdNetworkLoadRecord {
    AdNetworkFormat format = AdNetworkFormat::Banner;
    std::string adUnitId;
    bool hasUserConsent = false;  // the consent flag in force when the load was asked
    std::map<std::string, std::string> localExtraParameters;  // of that unit, at that time
};

struct AdNetworkShowRecord {
    AdNetworkFormat format = AdNetworkFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    bool wasReady = false;  // false: refused with a display failure, nothing shown
    AdNetworkShowOutcome outcome = AdNetworkShowOutcome::Watched;
};

ENGINE_ENUM(AdNetworkBannerAction, int, (Create, 0), (Show, 1), (Hide, 2))

struct AdNetworkBannerRecord {
    AdNetworkBannerAction action = AdNetworkBannerAction::Create;
    std::string adUnitId;
    AdNetworkBannerPosition position = AdNetworkBannerPosition::BottomCenter;
    Color backgroundColor;
};

// The simulated ad mediation network. It never contacts a host: fills are drawn from its own seeded
// generator (independent of the shared one), networks by weight, revenue from the network's eCPM.
// Answers arrive on the main thread through ServiceScheduler after their latency; a reset drops them.
//
// Rules: a load before Initialize has completed fails NotInitialized, a load while the device is
// offline (Network::Reachability) fails NoConnection; a load of a unit already loading is ignored;
// a shown unit is no longer ready. A full-screen show takes the application's focus and pauses it
// until the ad closes, as on a device (steerable). A shown, loaded banner pays at once and then every
// banner refresh interval until hidden.
class AdNetworkService : public SimulatedService<AdNetworkService> {
public:
    static constexpr std::string_view kResetName = "Engine.AdNetworkService";
    static constexpr uint64_t kDefaultSeed = 0;
    static constexpr double kDefaultFillRate = 1.0;
    static constexpr double kDefaultBannerRefreshSeconds = 30.0;
    // Each record list keeps its last this many entries.
    static constexpr size_t kRecordedCalls = 256;

    // ---- client side ----
    void Initialize(std::string sdkKey, std::function<void()> onInitialized);
    bool IsInitialized() const { return initialized_; }
    AdNetworkConsentDialogState ConsentDialogState() const {
        return initialized_ ? AdNetworkConsentDialogState::DoesNotApply : AdNetworkConsentDialogState::Unknown;
    }
    void SetHasUserConsent(bool hasConsent) { hasUserConsent_ = hasConsent; }
    bool HasUserConsent() const { return hasUserConsent_; }
    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    void ShowDebugger() { ++debuggerShows_; }
    void SetCallbacks(AdNetworkFormat format, AdNetworkFormatCallbacks callbacks);
    void ClearCallbacks();

    // Creates the banner of a unit (replacing an earlier one of that unit) and starts its load.
    void CreateBanner(const std::string& adUnitId, AdNetworkBannerPosition position, Color backgroundColor);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // Full-screen formats (Interstitial, Rewarded, AppOpen).
    void Load(AdNetworkFormat format, const std::string& adUnitId);
    bool IsReady(AdNetworkFormat format, const std::string& adUnitId) const;
    void Show(AdNetworkFormat format, const std::string& adUnitId, const std::string& placement = {});

    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);

    // ---- steering (tests, the SDK settings' simulation section) ----
    void SetSeed(uint64_t seed);
    void SetInitLatency(double seconds);
    void SetLoadLatency(double seconds);
    void SetDisplayLatency(double seconds);
    // How long a full-screen ad of the format runs from displayed to hidden.
    void SetWatchSeconds(AdNetworkFormat format, double seconds);
    void SetBannerRefreshSeconds(double seconds);
    // Fill rates in [0, 1]; a unit's rate wins over its format's, which wins over the default.
    void SetFillRate(double rate);
    void SetFillRate(AdNetworkFormat format, double rate);
    void SetUnitFillRate(const std::string& adUnitId, double rate);
    // An empty list restores the one default network.
    void SetNetworks(std::vector<AdNetworkSimulatedNetwork> networks);
    void SetShowOutcome(AdNetworkShowOutcome outcome) { showOutcome_ = outcome; }  // every show
    void SetNextShowOutcome(AdNetworkShowOutcome outcome) { nextShowOutcome_ = outcome; }
    // A unit that reports its load but answers not ready (until this is set back to false).
    void SetUnitNotReady(const std::string& adUnitId, bool notReady);
    void SetNextLoadFailure(AdNetworkError error) { nextLoadFailure_ = std::move(error); }
    void SetShowTakesFocus(bool takesFocus) { showTakesFocus_ = takesFocus; }

    // ---- records ---- (the loads, shows and banner actions: the last kRecordedCalls of each)
    const std::string& SdkKey() const { return sdkKey_; }
    const std::string& UserId() const { return userId_; }
    int DebuggerShows() const { return debuggerShows_; }
    const std::vector<AdNetworkLoadRecord>& Loads() const { return loads_; }
    const std::vector<AdNetworkShowRecord>& Shows() const { return shows_; }
    const std::vector<AdNetworkBannerRecord>& BannerActions() const { return bannerActions_; }
    bool IsBannerShown(const std::string& adUnitId) const;
    int BannerPayments() const { return bannerPayments_; }
    const std::map<std::string, std::string>& LocalExtraParameters(const std::string& adUnitId) const;
    bool IsShowing() const { return showing_; }

private:
    friend class SimulatedService<AdNetworkService>;
    AdNetworkService();
    // The base's single latency does not fit a service with several kinds of answer.
    using SimulatedService<AdNetworkService>::SetLatency;

    struct Unit {
        bool loading = false;
        bool ready = false;
        AdNetworkAdInfo info;
    };
    struct Banner {
        AdNetworkBannerPosition position = AdNetworkBannerPosition::BottomCenter;
        Color backgroundColor;
        bool loaded = false;
        bool shown = false;
        uint64_t creation = 0;     // bumped by every create: drops the answers meant for an older banner
        uint64_t showSession = 0;  // bumped by every show and hide: stops the refresh of an older show
        AdNetworkAdInfo info;
    };

    void Post(double delaySeconds, std::function<void()> apply);
    const AdNetworkFormatCallbacks& CallbacksOf(AdNetworkFormat format) const;
    // The failure a load gets now, or none when it may go to the networks.
    std::optional<AdNetworkError> LoadRefusal();
    // Draws the fill; none when nothing fills.
    std::optional<AdNetworkAdInfo> DrawFill(AdNetworkFormat format, const std::string& adUnitId);
    double FillRateOf(AdNetworkFormat format, const std::string& adUnitId) const;
    double NextUnit();
    // A load's answer, drawn when it is asked (so the draws keep the order of the requests).
    struct LoadAnswer {
        std::optional<AdNetworkAdInfo> fill;
        AdNetworkError failure;  // when nothing fills
    };
    // Records the load and draws its answer.
    LoadAnswer AnswerLoad(AdNetworkFormat format, const std::string& adUnitId);
    void ReportLoad(AdNetworkFormat format, const std::string& adUnitId, const LoadAnswer& answer) const;
    void LoadBanner(const std::string& adUnitId);
    // Pays after the delay, then every refresh interval, while that banner stays shown in that session.
    void PayBanner(const std::string& adUnitId, uint64_t creation, uint64_t showSession, double delaySeconds);
    void RunShow(AdNetworkFormat format, const std::string& adUnitId, AdNetworkAdInfo info, AdNetworkShowOutcome outcome);
    void SetApplicationFocus(bool hasFocus);

    SubtractiveRandom random_;
    uint64_t creativeCounter_ = 0;

    bool initialized_ = false;
    std::string sdkKey_;
    bool hasUserConsent_ = false;
    std::string userId_;
    int debuggerShows_ = 0;
    std::map<AdNetworkFormat, AdNetworkFormatCallbacks> callbacks_;
    std::map<std::pair<AdNetworkFormat, std::string>, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::map<std::string, std::map<std::string, std::string>> extraParameters_;
    bool showing_ = false;

    double initLatency_ = 0;
    double loadLatency_ = 0;
    double displayLatency_ = 0;
    std::map<AdNetworkFormat, double> watchSeconds_;
    double bannerRefreshSeconds_ = kDefaultBannerRefreshSeconds;
    double fillRate_ = kDefaultFillRate;
    std::map<AdNetworkFormat, double> formatFillRates_;
    std::map<std::string, double> unitFillRates_;
    std::vector<AdNetworkSimulatedNetwork> networks_;
    AdNetworkShowOutcome showOutcome_ = AdNetworkShowOutcome::Watched;
    std::optional<AdNetworkShowOutcome> nextShowOutcome_;
    std::map<std::string, bool> unitsNotReady_;
    std::optional<AdNetworkError> nextLoadFailure_;
    bool showTakesFocus_ = true;

    std::vector<AdNetworkLoadRecord> loads_;
    std::vector<AdNetworkShowRecord> shows_;
    std::vector<AdNetworkBannerRecord> bannerActions_;
    int bannerPayments_ = 0;
};

}  // namespace Engine
