/*
 * Answers ad requests by deciding each result when it is asked for and delivering it later through
 * Post. A full-screen load runs through AnswerLoad, which records it and draws a fill or a
 * failure; the posted step then updates the unit and calls back. Show uses up that fill and
 * RunShow schedules the display and the close. Banners take the same load path, but then pay in a
 * chain that reposts itself and stops once its creation or session number is outdated. Initialize
 * has to complete before a load can fill, and the steering setters change what later requests get.
 */
#include "engine/services/AdNetworkService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/KeepLast.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/NetworkReachability.h"

namespace Engine {

namespace {

// Keeps the network's draws apart from the shared generator's even when both get the same seed.
constexpr uint64_t kSeedSalt = 0x5a17'ad0e'77c3'19b5ull;

// Folds the high bits onto the low 31 so that seeds differing only above bit 30 can still give
// different results. The mask clears the sign bit, so the result is never negative.
int32_t DerivedSeed(uint64_t seed) {
    const uint64_t mixed = seed ^ kSeedSalt;
    return static_cast<int32_t>((mixed ^ (mixed >> 31)) & 0x7fffffff);
}

// Turns NaN, infinity and negative values into 0, so a bad latency means no delay: -2 gives 0,
// while 1.5 stays 1.5.
double Seconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

bool IsFullScreen(AdNetworkFormat format) { return format != AdNetworkFormat::Banner; }

// One source of weight 1 wins every fill, and its eCPM of 10 makes each impression worth 0.01.
AdNetworkSimulatedNetwork DefaultNetwork() { return {"Simulated", 1, 10}; }

AdNetworkError ErrorOf(AdNetworkErrorCode code, std::string message) {
    return {static_cast<int>(code), std::move(message), static_cast<int>(code)};
}

template <class Callback, class... Args>
void Run(const Callback& callback, Args&&... args) {
    // A copy: the callback may replace the callbacks it came from.
    if (Callback copy = callback) copy(std::forward<Args>(args)...);
}

}  // namespace

AdNetworkService::AdNetworkService() : random_(DerivedSeed(kDefaultSeed)), networks_{DefaultNetwork()} {}

// ---- client side ----

void AdNetworkService::Initialize(std::string sdkKey, std::function<void()> onInitialized) {
    sdkKey_ = std::move(sdkKey);
    Post(initLatency_, [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback runs, so a load started from inside onInitialized is not refused
        // as NotInitialized.
        initialized_ = true;
        Run(onInitialized);
    });
}

void AdNetworkService::SetCallbacks(AdNetworkFormat format, AdNetworkFormatCallbacks callbacks) {
    callbacks_[format] = std::move(callbacks);
}

void AdNetworkService::ClearCallbacks() { callbacks_.clear(); }

void AdNetworkService::CreateBanner(const std::string& adUnitId, AdNetworkBannerPosition position, Color backgroundColor) {
    KeepLast(bannerActions_, kRecordedCalls,
             AdNetworkBannerRecord{AdNetworkBannerAction::Create, adUnitId, position, backgroundColor});
    Banner& banner = banners_[adUnitId];
    Banner created;
    created.position = position;
    created.backgroundColor = backgroundColor;
    // The first create of a unit gets 1, the next 2. An answer still under way for creation 1 then
    // finds 2 and is dropped.
    created.creation = banner.creation + 1;  // the earlier banner's load answer and refresh stop
    // Clears shown and loaded too, so a replaced banner has to be shown again. This comes before
    // LoadBanner, which captures the new creation number.
    banner = created;
    LoadBanner(adUnitId);
}

void AdNetworkService::ShowBanner(const std::string& adUnitId) {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning(fmt::format("AdNetworkService: banner {} shown before it was created; ignored.", adUnitId));
        return;
    }
    Banner& banner = it->second;
    KeepLast(bannerActions_, kRecordedCalls,
             AdNetworkBannerRecord{AdNetworkBannerAction::Show, adUnitId, banner.position,
                                   banner.backgroundColor});
    // A repeated show is recorded but starts no second payment chain.
    if (banner.shown) return;
    banner.shown = true;
    ++banner.showSession;
    // When the load is still under way, nothing is paid here; the load's answer starts the
    // payments instead.
    if (banner.loaded) PayBanner(adUnitId, banner.creation, banner.showSession, 0);
}

void AdNetworkService::HideBanner(const std::string& adUnitId) {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    Banner& banner = it->second;
    KeepLast(bannerActions_, kRecordedCalls,
             AdNetworkBannerRecord{AdNetworkBannerAction::Hide, adUnitId, banner.position,
                                   banner.backgroundColor});
    banner.shown = false;
    // Outdates the pending refresh even if the banner is shown again before it is due. Show, hide,
    // show gives sessions 1, 2, 3; the refresh posted for session 1 finds 3 and stops, so only the
    // newest chain pays.
    ++banner.showSession;
}

void AdNetworkService::Load(AdNetworkFormat format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) {
        Log::Error("AdNetworkService: banners load through CreateBanner.");
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // An ignored load leaves no record, makes no draw and gets no callback of its own.
    if (unit.loading) return;
    unit.loading = true;
    // The capture calls AnswerLoad right now, not after the latency. A load asked before
    // initialization therefore fails even if initialization completes before the answer arrives.
    Post(loadLatency_, [this, format, adUnitId, answer = AnswerLoad(format, adUnitId)] {
        Unit& loaded = units_[{format, adUnitId}];
        // The unit is updated before the report, so a callback may ask for IsReady or start the
        // next load at once. A failed reload also clears the readiness left by an earlier fill.
        loaded.loading = false;
        loaded.ready = answer.fill.has_value();
        if (answer.fill) loaded.info = *answer.fill;
        ReportLoad(format, adUnitId, answer);
    });
}

bool AdNetworkService::IsReady(AdNetworkFormat format, const std::string& adUnitId) const {
    const auto unit = units_.find({format, adUnitId});
    if (unit == units_.end() || !unit->second.ready) return false;
    // Keyed by unit id alone, so the override holds for that id in every format.
    const auto notReady = unitsNotReady_.find(adUnitId);
    return notReady == unitsNotReady_.end() || !notReady->second;
}

void AdNetworkService::Show(AdNetworkFormat format, const std::string& adUnitId, const std::string& placement) {
    if (!IsFullScreen(format)) {
        Log::Error("AdNetworkService: banners show through ShowBanner.");
        return;
    }
    // Read before the flag is cleared below, because the show uses up the fill and another one
    // needs a new load.
    const bool ready = IsReady(format, adUnitId);
    AdNetworkShowOutcome outcome = AdNetworkShowOutcome::DisplayFailed;
    AdNetworkAdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    Unit& unit = units_[{format, adUnitId}];
    if (ready) {
        // The one-time outcome wins over the standing one and is spent only on a ready unit; a
        // show refused as not ready leaves it for the next.
        outcome = nextShowOutcome_.value_or(showOutcome_);
        nextShowOutcome_.reset();
        info = unit.info;
    }
    unit.ready = false;
    info.placement = placement;
    KeepLast(shows_, kRecordedCalls, AdNetworkShowRecord{format, adUnitId, placement, ready, outcome});
    if (!ready) {
        // The refusal arrives after the display latency like any other display failure. Its info
        // holds only the unit, format and placement, as there is no fill to describe.
        Post(displayLatency_, [this, format, adUnitId, info] {
            Run(CallbacksOf(format).onDisplayFailed, adUnitId,
                ErrorOf(AdNetworkErrorCode::NotReady, "The ad is not ready."), info);
        });
        return;
    }
    RunShow(format, adUnitId, std::move(info), outcome);
}

void AdNetworkService::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    extraParameters_[adUnitId][key] = value;
}

// ---- steering ----

void AdNetworkService::SetSeed(uint64_t seed) { random_ = SubtractiveRandom(DerivedSeed(seed)); }
void AdNetworkService::SetInitLatency(double seconds) { initLatency_ = Seconds(seconds); }
void AdNetworkService::SetLoadLatency(double seconds) { loadLatency_ = Seconds(seconds); }
void AdNetworkService::SetDisplayLatency(double seconds) { displayLatency_ = Seconds(seconds); }
void AdNetworkService::SetWatchSeconds(AdNetworkFormat format, double seconds) { watchSeconds_[format] = Seconds(seconds); }

void AdNetworkService::SetBannerRefreshSeconds(double seconds) {
    // Zero is refused here, unlike for the latencies: each payment posts the next after this
    // interval, and a zero interval would leave no pause between them.
    if (!(std::isfinite(seconds) && seconds > 0)) {
        Log::Error(fmt::format("AdNetworkService: banner refresh of {} s refused; {} s kept.", seconds,
                               bannerRefreshSeconds_));
        return;
    }
    bannerRefreshSeconds_ = seconds;
}

namespace {
std::optional<double> CheckedRate(double rate) {
    if (!std::isfinite(rate)) {
        Log::Error(fmt::format("AdNetworkService: fill rate {} refused.", rate));
        return std::nullopt;
    }
    return std::clamp(rate, 0.0, 1.0);
}
}  // namespace

void AdNetworkService::SetFillRate(double rate) {
    if (const auto checked = CheckedRate(rate)) fillRate_ = *checked;
}

void AdNetworkService::SetFillRate(AdNetworkFormat format, double rate) {
    if (const auto checked = CheckedRate(rate)) formatFillRates_[format] = *checked;
}

void AdNetworkService::SetUnitFillRate(const std::string& adUnitId, double rate) {
    if (const auto checked = CheckedRate(rate)) unitFillRates_[adUnitId] = *checked;
}

void AdNetworkService::SetNetworks(std::vector<AdNetworkSimulatedNetwork> networks) {
    // Weights must be positive to take a share of the draw, while an eCPM of 0 is allowed and
    // makes a source that fills without revenue.
    std::erase_if(networks, [](const AdNetworkSimulatedNetwork& network) {
        const bool usable = !network.name.empty() && std::isfinite(network.weight) && network.weight > 0 &&
                            std::isfinite(network.ecpm) && network.ecpm >= 0;
        if (!usable) Log::Error(fmt::format("AdNetworkService: network \"{}\" refused (weight {}, eCPM {}).",
                                            network.name, network.weight, network.ecpm));
        return !usable;
    });
    // Keeps the list from ever being empty, also when every entry was refused; DrawFill takes its
    // last element without checking.
    networks_ = networks.empty() ? std::vector{DefaultNetwork()} : std::move(networks);
}

void AdNetworkService::SetUnitNotReady(const std::string& adUnitId, bool notReady) { unitsNotReady_[adUnitId] = notReady; }

// ---- records ----

bool AdNetworkService::IsBannerShown(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.shown;
}

const std::map<std::string, std::string>& AdNetworkService::LocalExtraParameters(const std::string& adUnitId) const {
    // Gives units without parameters a lasting empty map to refer to, so a lookup adds no entry.
    static const std::map<std::string, std::string> none;
    const auto it = extraParameters_.find(adUnitId);
    return it == extraParameters_.end() ? none : it->second;
}

// ---- inside ----

void AdNetworkService::Post(double delaySeconds, std::function<void()> apply) {
    // Every delayed step of the service passes through here and so gets the base's Guard; a step
    // posted directly to the scheduler would go without it.
    ServiceScheduler::Post(delaySeconds, Guard(std::move(apply)));
}

// Called at delivery, so callbacks set after a request still receive its answer. Look the set up
// again after running a callback, since that callback may have replaced or cleared it.
const AdNetworkFormatCallbacks& AdNetworkService::CallbacksOf(AdNetworkFormat format) const {
    static const AdNetworkFormatCallbacks none;
    const auto it = callbacks_.find(format);
    return it == callbacks_.end() ? none : it->second;
}

// The checks run in order, so a forced failure waits until the network is initialized and online,
// and is then spent on one load.
std::optional<AdNetworkError> AdNetworkService::LoadRefusal() {
    if (!initialized_) return ErrorOf(AdNetworkErrorCode::NotInitialized, "The ad network is not initialized.");
    if (Network::Reachability() == NetworkReachability::NotReachable)
        return ErrorOf(AdNetworkErrorCode::NoConnection, "No internet connection.");
    if (nextLoadFailure_) {
        std::optional<AdNetworkError> failure = std::move(nextLoadFailure_);
        // Moving from an optional leaves it holding a value; without the reset, later loads would
        // fail too.
        nextLoadFailure_.reset();
        return failure;
    }
    return std::nullopt;
}

std::optional<AdNetworkAdInfo> AdNetworkService::DrawFill(AdNetworkFormat format, const std::string& adUnitId) {
    // A rate of 0 gives no fill even for a draw of 0. A missed fill takes one draw from the
    // generator, a fill takes two and a refused load none, so these calls decide what later
    // requests get under the same seed.
    if (NextUnit() >= FillRateOf(format, adUnitId)) return std::nullopt;
    double total = 0;
    for (const auto& network : networks_) total += network.weight;
    // Spreads the draw over the summed weights. With weights 1 and 3, a draw of 0.5 gives 2; the
    // running sum is 1, then 4, so the second network is chosen.
    const double pick = NextUnit() * total;
    // Covers rounding that leaves the pick at or above the final sum, where the loop would choose
    // nothing.
    const AdNetworkSimulatedNetwork* chosen = &networks_.back();
    double reached = 0;
    for (const auto& network : networks_) {
        reached += network.weight;
        if (pick < reached) {
            chosen = &network;
            break;
        }
    }
    AdNetworkAdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    info.networkName = chosen->name;
    info.networkPlacement = chosen->name + "-" + adUnitId;
    info.creativeId = fmt::format("creative-{}", ++creativeCounter_);
    info.revenue = chosen->ecpm / 1000.0;
    info.revenuePrecision = "exact";
    info.waterfallTestName = "default";
    return info;
}

// The first match wins: a unit rate of 0 blocks that unit even when its format and the default are
// both 1.
double AdNetworkService::FillRateOf(AdNetworkFormat format, const std::string& adUnitId) const {
    if (const auto unit = unitFillRates_.find(adUnitId); unit != unitFillRates_.end()) return unit->second;
    if (const auto ofFormat = formatFillRates_.find(format); ofFormat != formatFillRates_.end()) return ofFormat->second;
    return fillRate_;
}

double AdNetworkService::NextUnit() { return random_.NextDouble(); }

AdNetworkService::LoadAnswer AdNetworkService::AnswerLoad(AdNetworkFormat format, const std::string& adUnitId) {
    // Recorded before the refusal check, so refused loads appear as well, with the consent and
    // parameters of that moment.
    KeepLast(loads_, kRecordedCalls,
             AdNetworkLoadRecord{format, adUnitId, hasUserConsent_, LocalExtraParameters(adUnitId)});
    LoadAnswer answer;
    if (std::optional<AdNetworkError> refusal = LoadRefusal()) {
        answer.failure = std::move(*refusal);
        return answer;
    }
    answer.fill = DrawFill(format, adUnitId);
    if (!answer.fill) answer.failure = ErrorOf(AdNetworkErrorCode::NoFill, "No fill.");
    return answer;
}

void AdNetworkService::ReportLoad(AdNetworkFormat format, const std::string& adUnitId, const LoadAnswer& answer) const {
    const AdNetworkFormatCallbacks& callbacks = CallbacksOf(format);
    if (answer.fill) {
        Run(callbacks.onLoaded, adUnitId, *answer.fill);
    } else {
        Run(callbacks.onLoadFailed, adUnitId, answer.failure);
    }
}

void AdNetworkService::LoadBanner(const std::string& adUnitId) {
    // Captures the creation number at the request, which lets the answer tell whether its banner
    // has since been replaced.
    Post(loadLatency_, [this, adUnitId, creation = banners_[adUnitId].creation,
                         answer = AnswerLoad(AdNetworkFormat::Banner, adUnitId)] {
        Banner& loaded = banners_[adUnitId];
        // A stale answer stops here without reporting, so a replaced banner's load gets no
        // callback.
        if (loaded.creation != creation) return;
        loaded.loaded = answer.fill.has_value();
        if (answer.fill) loaded.info = *answer.fill;
        // Starts the payments for a banner shown before its load finished; one loaded first is
        // started by ShowBanner.
        if (answer.fill && loaded.shown) PayBanner(adUnitId, creation, loaded.showSession, 0);
        ReportLoad(AdNetworkFormat::Banner, adUnitId, answer);
    });
}

void AdNetworkService::PayBanner(const std::string& adUnitId, uint64_t creation, uint64_t showSession, double delaySeconds) {
    Post(delaySeconds, [this, adUnitId, creation, showSession] {
        const auto it = banners_.find(adUnitId);
        if (it == banners_.end()) return;
        const Banner& banner = it->second;
        // Checked when the payment falls due, as the banner may have been hidden, shown again or
        // replaced during the delay.
        if (banner.creation != creation || banner.showSession != showSession || !banner.shown || !banner.loaded) return;
        ++bannerPayments_;
        // A copy, because the callback may create the banner anew and overwrite the stored info.
        const AdNetworkAdInfo info = banner.info;
        // Posted before the callback runs; if that callback hides the banner, the new session
        // number stops this payment. The interval is read each time, so a changed one applies from
        // the next posting: at 30 seconds a banner pays at 0, 30 and 60.
        PayBanner(adUnitId, creation, showSession, bannerRefreshSeconds_);
        Run(CallbacksOf(AdNetworkFormat::Banner).onRevenuePaid, adUnitId, info);
    });
}

void AdNetworkService::RunShow(AdNetworkFormat format, const std::string& adUnitId, AdNetworkAdInfo info,
                               AdNetworkShowOutcome outcome) {
    if (outcome == AdNetworkShowOutcome::DisplayFailed) {
        Post(displayLatency_, [this, format, adUnitId, info] {
            Run(CallbacksOf(format).onDisplayFailed, adUnitId,
                ErrorOf(AdNetworkErrorCode::DisplayFailed, "The ad failed to display."), info);
        });
        return;
    }
    // Read once for both steps below, so focus taken at the display is given back at the close
    // even if the setting changes in between.
    const bool takesFocus = showTakesFocus_;
    Post(displayLatency_, [this, format, adUnitId, info, takesFocus] {
        showing_ = true;
        if (takesFocus) SetApplicationFocus(false);
        Run(CallbacksOf(format).onDisplayed, adUnitId, info);
        Run(CallbacksOf(format).onRevenuePaid, adUnitId, info);
    });
    const auto watch = watchSeconds_.find(format);
    const double watchSeconds = watch == watchSeconds_.end() ? 0 : watch->second;
    // Closed early: the player leaves halfway.
    const double onScreen = outcome == AdNetworkShowOutcome::ClosedEarly ? watchSeconds / 2 : watchSeconds;
    // Both steps are posted up front, so this delay includes the display latency. With a latency
    // of 1 and a watch time of 10, the ad is displayed at 1 and hidden at 11, or at 6 when closed
    // early.
    Post(displayLatency_ + onScreen, [this, format, adUnitId, info, outcome, takesFocus] {
        showing_ = false;
        // Comes before the callbacks, so reward and hidden handlers run with the application
        // already resumed.
        if (takesFocus) SetApplicationFocus(true);
        if (format == AdNetworkFormat::Rewarded && outcome != AdNetworkShowOutcome::ClosedEarly)
            Run(CallbacksOf(format).onRewardReceived, adUnitId, info);
        if (outcome == AdNetworkShowOutcome::Clicked) Run(CallbacksOf(format).onClicked, adUnitId, info);
        Run(CallbacksOf(format).onHidden, adUnitId, info);
    });
}

// As a device does when an ad's own screen comes up and goes away.
void AdNetworkService::SetApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        FrameLoop::BroadcastFocus(false);
        FrameLoop::BroadcastPause(true);
    } else {
        // Mirrors the order used on the way out: focus goes first and returns last, so the
        // application is no longer paused when it regains focus.
        FrameLoop::BroadcastPause(false);
        FrameLoop::BroadcastFocus(true);
    }
}

}  // namespace Engine
