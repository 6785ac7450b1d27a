/*
 * Takes analytics events from static senders, wraps each in an envelope with global fields and
 * user data, and writes it to a disk cache that a tracker uploads. A component registers itself in
 * Awake, and the static calls go through that one instance. SendEvent builds an envelope at once
 * when the global data and both user data objects exist; otherwise the event waits in a queue,
 * which CreateGlobalData and SetUserData each try to empty. Initialize waits for a network,
 * fetches the configuration and then swaps the placeholder tracker for the streaming one. Events
 * are cached whether or not that succeeds.
 */
#include "analytics/core/Pondmetrics.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "analytics/Constants.h"
#include "analytics/client/Client.h"
#include "analytics/events/data/InteractionRecords.h"
#include "analytics/events/data/ProgressRecords.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/tracking/StreamEventTracker.h"
#include "analytics/utilities/AnalyticsSaves.h"
#include "analytics/utilities/AppUtils.h"
#include "engine/core/Resettables.h"
#include "engine/crypto/Guid.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Application.h"
#include "engine/time/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/DeviceUtils.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/core/utilities/UserUtilsSave.h"

namespace Kelmwick::Pondmetrics::Core {

namespace {

namespace Sdk = DaduzidozURE::Core;
using Sdk::Utilities::DeviceUtils;
using Sdk::Utilities::UserUtils;

// Kept outside the component so that the static queries can answer when no component exists.
struct StaticState {
    Pondmetrics* instance = nullptr;
    InitializationStatus status = InitializationStatus::None;
};

// A function-local static is built on first use, so the registration below and code in other
// translation units can reach it whatever the order of static initialisation.
StaticState& State() {
    static StaticState state;
    return state;
}

// The constant exists for its initialiser, which registers the reset before main code needs it.
// The reset also clears the handlers of both static events, so subscribers do not carry over
// together with the cleared state.
const bool registered = Engine::Resettables::Register("Kelmwick::Pondmetrics::Core::Pondmetrics", [] {
    State() = {};
    Pondmetrics::OnNewSession.Clear();
    Pondmetrics::OnEventCached.Clear();
});

Pondmetrics* Live() { return State().instance; }

// Substitutes default settings when the SDK has none, so callers may dereference the result
// without a null check.
std::shared_ptr<Sdk::Settings> SdkSettings() {
    auto settings = Sdk::DaduzidozURE::Settings();
    return settings ? settings : std::make_shared<Sdk::Settings>();
}

}  // namespace

// Compares before clearing: a rejected second component is destroyed while the first is live, and
// must not unregister it.
Pondmetrics::~Pondmetrics() {
    if (State().instance == this) State().instance = nullptr;
}

Pondmetrics* Pondmetrics::Instance() { return Live(); }
bool Pondmetrics::Initialized() { return State().status == InitializationStatus::Successful; }
InitializationStatus Pondmetrics::Status() { return State().status; }

// Builds the parts that the other methods dereference. A component that finds another one
// registered leaves registered_ unset and its helpers null, which is why the later engine
// callbacks test for them.
void Pondmetrics::Awake() {
    if (Live() != nullptr) {
        PondmetricsLogs::Error("Can only have one Pondmetrics SDK component at a time! Destroying second instance!",
                               "Awake");
        // Returns right after destroying its own object; no member may be touched past this call.
        Engine::DestroyImmediate(GetGameObject());
        return;
    }
    State().instance = this;
    registered_ = true;
    Engine::SceneManager::MarkPersistent(GetGameObject());
    Utilities::AppUtils::IncrementAppLaunchCount();
    sessionHelper_ = std::make_unique<Utilities::SessionHelper>();
    const auto settings = SdkSettings();
    PondmetricsLogs::Init(settings->LogLevel, Engine::Time::ScaledTimeAsDouble());
    abTestDataDict_ = std::make_shared<Data::ABTestRegistry>();
    // A negative size limit is clamped to 0 before the unsigned cast. Without the clamp, -1 would
    // become 18446744073709551615 and the cache would have practically no limit.
    fileSystemEventCacher_ = std::make_unique<Caching::FileSystemEventCacher>(
        Engine::Paths::PersistentDataPath() / Constants::CACHE_DIR / Constants::EVENTS_DIR_NAME,
        Sdk::Utilities::SecurityUtils::Secrets().legacyDataPassPhrase,
        static_cast<uint64_t>(std::max<int64_t>(0, settings->PondmetricsCacheMaxBytes)));
    // Holds a reference to the cacher made just above, so the cacher must be created first and
    // outlive it.
    eventCacherManager_ = std::make_unique<Caching::EventCacherManager>(*fileSystemEventCacher_);
    eventTrackerManager_ = std::make_unique<Tracking::EventTrackerManager>(std::make_unique<Tracking::DummyEventTracker>());
    pondmetricsEventHelper_ = std::make_unique<PondmetricsAdapter>();
    // Paired with the removal in OnDestroy, since the event is static and outlives this component.
    UserUtils::OnUserIdChangedTempToConstant.Add(this, &Pondmetrics::OnUserIdChangedTempToConstant);
}

void Pondmetrics::Start() {
    if (registered_) {
        CreateGlobalData();
        sessionHelper_->OnNewSession.Add(this, &Pondmetrics::OnSessionStarted);
    }
    // Null in a component that Awake rejected.
    if (pondmetricsEventHelper_) pondmetricsEventHelper_->Initialize();
}

// Copies the consent state into a shared atomic flag each frame, so the upload loop reads the flag
// instead of calling the consent manager itself. No manager, an unfinished check or a refusal all
// give false. Withdrawn consent therefore stops further uploads from the next update, while
// caching goes on.
void Pondmetrics::Update() {
    const auto* consent = Sdk::DaduzidozURE::DataCollectionManager();
    uploadAllowed_->store(consent != nullptr && consent->IsConsentCheckFinished() && consent->IsDataSharable());
}

// Updates the session id before the handlers run, so an event sent from a handler already belongs
// to the new session. Without global data nothing is lost, because CreateGlobalData reads the
// session count itself.
void Pondmetrics::OnSessionStarted() {
    if (globalData_) globalData_->SessionId = sessionHelper_->SessionCount();
    OnNewSession.Invoke();
}

// Starts the work only from None. Once an outcome is known, a call reports it straight away
// through the callback: after a failure it gives false again and does not retry.
void Pondmetrics::Initialize(std::function<void(bool)> onInitializationComplete) {
    Pondmetrics* live = Live();
    if (live == nullptr) return;
    switch (State().status) {
        case InitializationStatus::None:
            live->StartRoutine(live->WaitForConnection(std::move(onInitializationComplete)));
            return;
        case InitializationStatus::InProgress:
            PondmetricsLogs::Info("Initialization in progress", "Initialize");
            return;
        case InitializationStatus::Successful:
            PondmetricsLogs::Info("SDK successfully initialized", "Initialize");
            break;
        case InitializationStatus::Failed:
            PondmetricsLogs::Info("SDK initialization failed", "Initialize");
            break;
    }
    if (onInitializationComplete) onInitializationComplete(Initialized());
}

// Polls until some network is reachable. The status stays None for that whole time, so it is
// InitializeAsync, not this routine, that marks the start.
Engine::Routine Pondmetrics::WaitForConnection(std::function<void(bool)> callback) {
    while (Engine::Network::Reachability() == Engine::NetworkReachability::NotReachable)
        co_await Engine::Wait::Seconds(kReachabilityPollSeconds);
    InitializeAsync(std::move(callback)).Forget();
}

Engine::Task<> Pondmetrics::InitializeAsync(std::function<void(bool)> callback) {
    // Several calls made while there was no network each have their own waiting routine. The first
    // to arrive here moves the status on and the others stop, so the client is set up once.
    if (State().status != InitializationStatus::None) co_return;
    State().status = InitializationStatus::InProgress;
    const auto settings = SdkSettings();
    Client::ClientEndpoints endpoints{settings->TrackingEnvironment == Sdk::KWTrackingEnvironment::Production
                                          ? settings->PondmetricsConfigUrl
                                          : settings->PondmetricsDevConfigUrl,
                                      settings->PondmetricsRegionEndpoints};
    bool ok = false;
    try {
        auto initialize = Client::Client::Initialize(std::move(endpoints));
        ok = co_await initialize;
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // Failed, not stuck in progress: the callers learn the outcome and the events stay cached.
        PondmetricsLogs::Error(std::string("Client initialization failed: ") + e.what(), "InitializeAsync");
    }
    // Recorded before the component is checked, so Status and the callback give the outcome even
    // if the component has gone in the meantime.
    State().status = ok ? InitializationStatus::Successful : InitializationStatus::Failed;
    // The component may have been destroyed or told to quit during the await. The order matters:
    // Live() is compared first, so quitting_ is not read from a destroyed object.
    if (ok && Live() == this && !quitting_) {
        OnConfigFetched();
        // Runs after OnConfigFetched and rebuilds the global fields, now that a region has been
        // chosen.
        CreateGlobalData();
    }
    // Runs on success and on failure alike, after the tracker is installed, so a caller told true
    // finds uploading set up.
    if (callback) callback(Initialized());
}

// Call only after a successful client initialisation: the configuration and the ingestion client
// are dereferenced unchecked.
void Pondmetrics::OnConfigFetched() {
    const auto& config = *Client::Client::Config();
    fileSystemEventCacher_->SetMaxEventCountInFile(config.config.batchSize);
    // The tracker's predicate captures a copy of the shared pointer instead of this, so the flag
    // stays valid for as long as the upload loop may ask for it.
    auto allowed = uploadAllowed_;
    eventTrackerManager_->SetTracker(std::make_unique<Tracking::StreamEventTracker>(
        *eventCacherManager_, *Client::Client::Ingestion(), config.config.batchTimeoutMs,
        [allowed] { return allowed->load(); }));
    DeviceUtils::SetIPAddress(config.requestIp);
    sessionHelper_->SessionIdRenewalIntervalInSeconds = config.config.sessionIdleTimeout;
    // Fills in the region on data that Start already created. If there is none yet,
    // CreateGlobalData takes the region from the client.
    if (globalData_) globalData_->ServerRegion = config.bestRegion;
}

// Replaces the whole global data object once the advertising id arrives. Start calls it first,
// without a chosen region, and InitializeAsync calls it again after success. The A/B registry is
// shared by pointer, so entries added earlier survive the replacement.
void Pondmetrics::CreateGlobalData() {
    UserUtils::GetNotificationStatus();
    UserUtils::GetAdvertisingId([this](const std::string& advertisingId, bool /*limitAdTracking*/) {
        // The answer may arrive after this component is gone. Only the pointer value is compared,
        // and no member is read before the check passes.
        if (Live() != this) return;
        const auto settings = SdkSettings();
        // A store name that matches no enum value is reported as Unknown instead of preventing the
        // data from being built.
        const auto market = Engine::TryParseEnum<Sdk::Utilities::MarketName>(DeviceUtils::StoreName(), false);
        const auto& region = Client::Client::ChosenRegion();
        globalData_ = std::make_shared<Data::GlobalData>(
            UserUtils::UserId(), sessionHelper_->SessionCount(), Engine::Crypto::Guid::NewGuid(),
            settings->OverrideAppName.empty() ? Engine::Application::ProductName() : settings->OverrideAppName,
            Engine::Application::Identifier(), market.value_or(Sdk::Utilities::MarketName::Unknown), false,
            DeviceUtils::GetDevicePlatform(), Engine::Text::ToUpperInvariant(UserUtils::GetLocaleLanguage()),
            advertisingId, UserUtils::GetVendorId(), settings->AppVersion(), settings->GameType,
            region ? region->region : std::string(), static_cast<int64_t>(sessionHelper_->SessionLength()),
            abTestDataDict_);
        // The global fields may have been the last thing the queue was waiting for; SetUserData
        // makes the same call for the opposite order.
        BuildPendingEvents();
    });
}

// Gives false when no component is live. True means written or queued, so a caller that must know
// the line is on disk has to use onCached.
bool Pondmetrics::SendEvent(const Data::IAnalyticData& data, std::function<void()> onCached) {
    Pondmetrics* live = Live();
    return live != nullptr && live->CacheEvent(data, std::move(onCached));
}

// Both user data objects are required, because CacheEnvelope dereferences both of them unchecked.
bool Pondmetrics::CanBuildEvents() const {
    return globalData_ && userData_ && userDataLite_;
}

// Whole seconds, cut toward zero: 75.9 gives 75. Casting NaN or infinity to an integer is
// undefined behaviour, so those give the smallest int64 value, which no real session length can
// equal.
int64_t Pondmetrics::SessionTimeNow() const {
    const double length = sessionHelper_->SessionLength();
    return std::isfinite(length) ? static_cast<int64_t>(length) : std::numeric_limits<int64_t>::min();
}

// Writes at once when everything needed exists, else queues. The session time and a fresh id are
// set on the shared global data just before the envelope is built, so each event gets its own id.
bool Pondmetrics::CacheEvent(const Data::IAnalyticData& data, std::function<void()> onCached) {
    if (!CanBuildEvents()) return Postpone(data, std::move(onCached));
    globalData_->SessionTime = SessionTimeNow();
    globalData_->EventUUID = Engine::Crypto::Guid::NewGuid();
    if (!CacheEnvelope(*globalData_, data, Engine::Network::Reachability())) return false;
    // Reached only after the line is written; a failed event never runs its callback.
    if (onCached) onCached();
    return true;
}

// The record's fields, the session, its length, the event's id and time and the reachability are
// those of the moment the event is sent; the global fields that did not exist yet (user id, advertising
// id, region, A/B tests) and the user data are those of the moment it is built.
bool Pondmetrics::Postpone(const Data::IAnalyticData& data, std::function<void()> onCached) {
    try {
        // The typed senders pass temporaries, so the event is kept as a written record and not by
        // reference. Its id is drawn now and stays the same however long the event waits.
        pendingEvents_.Push({Data::WrittenRecord(data), sessionHelper_->SessionCount(), SessionTimeNow(),
                             Engine::Crypto::Guid::NewGuid(), Data::GlobalData::UnixSecondsNow(),
                             Engine::Network::Reachability(), std::move(onCached)});
        return true;
    } catch (const std::exception& e) {
        PondmetricsLogs::Error(e, "GenerateEvent");
        return false;
    }
}

// Does nothing until every condition is met, so it can be called after each of them changes. An
// event that fails to be cached here is skipped, not queued again, and its callback does not run.
void Pondmetrics::BuildPendingEvents() {
    if (pendingEvents_.Empty() || !CanBuildEvents()) return;
    // Read before TakeAll, which leaves the queue empty.
    const size_t waiting = pendingEvents_.Size();
    size_t cached = 0;
    for (const auto& pending : pendingEvents_.TakeAll()) {
        // Each event works on its own copy, so the old session, id and time do not spill into the
        // live global data that later events use.
        Data::GlobalData globals = *globalData_;
        globals.SessionId = pending.sessionId;
        globals.SessionTime = pending.sessionTime;
        globals.EventUUID = pending.eventUuid;
        globals.EventTime = pending.sentAtUnixSeconds;
        if (!CacheEnvelope(globals, pending.record, pending.reachability)) continue;
        ++cached;
        if (pending.onCached) pending.onCached();
    }
    PondmetricsLogs::Info(
        fmt::format("{} of {} events sent before the global fields and the user data were set are "
                    "cached ({} dropped for room)",
                    cached, waiting, pendingEvents_.Dropped()),
        "SendEvent");
}

// The shared last step of immediate and queued events. It returns true only when the cacher
// reports the line as written; exceptions on the way are logged and become false.
bool Pondmetrics::CacheEnvelope(const Data::GlobalData& globals, const Data::IAnalyticData& data,
                                Engine::NetworkReachability reachability) {
    // The reachability is that of the moment of sending, which for a queued event can differ from
    // the current one. It is written only where the field already holds a value, so an absent
    // field stays absent.
    if (userData_->NetworkReachability) userData_->NetworkReachability = reachability;
    if (userDataLite_->NetworkReachability) userDataLite_->NetworkReachability = reachability;
    std::optional<Engine::Json> envelope;
    try {
        envelope = GenerateEvent(globals, data);
        if (!envelope) {
            PondmetricsLogs::Error("Couldn't save event because generated event is null", "CacheEvent");
            return false;
        }
        if (!eventCacherManager_->CacheEvent(*envelope)) return false;
    } catch (const std::exception& e) {
        PondmetricsLogs::Error(e, "CacheEvent");
        return false;
    }
    // Invoked outside the try block, so an exception from a handler is not mistaken for a failed
    // write. The line is already in the cache at this point.
    OnEventCached.Invoke(*envelope);
    return true;
}

// Combines the global fields, the event's own data and then the user data it depends on. Any
// exception becomes an empty result, which CacheEnvelope turns into a lost event and not a crash.
std::optional<Engine::Json> Pondmetrics::GenerateEvent(const Data::GlobalData& globals,
                                                       const Data::IAnalyticData& data) const {
    try {
        ::Kelmwick::Pondmetrics::Events::EventBuilder builder;
        builder.SetContainerData(&globals);
        builder.AddEventData(data);
        AddRequiredData(builder, data, 0);
        return builder.ToJObject();
    } catch (const std::exception& e) {
        PondmetricsLogs::Error(e, "GenerateEvent");
        return std::nullopt;
    }
}

// A dependency can be named by the object's own dynamic type or by the type its DependencyType
// reports. Null means that the type is neither user data object, and AddRequiredData then skips
// it.
const Data::IAnalyticData* Pondmetrics::GetRequiredDataFromType(std::type_index type) const {
    if (userData_ && (type == typeid(*userData_) || type == userData_->DependencyType())) return userData_.get();
    if (userDataLite_ && (type == typeid(*userDataLite_) || type == userDataLite_->DependencyType()))
        return userDataLite_.get();
    return nullptr;
}

// Walks the dependencies depth first, adding what an object needs before the object itself. If a
// record needs A and B, and A also needs B, the result is B, then A, and the second request for B
// is skipped by Contains.
void Pondmetrics::AddRequiredData(::Kelmwick::Pondmetrics::Events::EventBuilder& builder,
                                  const Data::IAnalyticData& data, int depth) const {
    constexpr int kMaxDepth = 8;  // user data depending on user data: never deep, never a cycle
    // An object is added only after its own dependencies, so Contains alone cannot stop a cycle;
    // this limit does. Depths 0 to 7 are examined and depth 8 returns.
    if (depth >= kMaxDepth) return;
    for (const auto type : data.DependencyTypes()) {
        const Data::IAnalyticData* required = GetRequiredDataFromType(type);
        if (required == nullptr || builder.Contains(*required)) continue;
        AddRequiredData(builder, *required, depth + 1);
        builder.AddEventData(*required);
    }
}

void Pondmetrics::OnApplicationPause(bool paused) {
    // Null before Awake and in a rejected second component.
    if (sessionHelper_) sessionHelper_->OnApplicationPause(paused);
}

void Pondmetrics::OnApplicationQuit() {
    // Set first, so an initialisation that completes after this does not install a new tracker.
    quitting_ = true;
    // The queue lives only in memory, unlike the cached lines, which stay on disk.
    if (!pendingEvents_.Empty())
        PondmetricsLogs::Warning(
            fmt::format("Events lost at quit: {} (the global fields or the user data were never set)",
                        pendingEvents_.Size()),
            "OnApplicationQuit");
    if (eventTrackerManager_) eventTrackerManager_->StopTracking();
}

// Also runs for a rejected component, whose tracker manager is null and which is not the
// registered instance, so both steps leave the live one alone.
void Pondmetrics::OnDestroy() {
    UserUtils::OnUserIdChangedTempToConstant.Remove(this, &Pondmetrics::OnUserIdChangedTempToConstant);
    eventTrackerManager_.reset();  // joins the loop before the cache it reads goes
    // Cleared here and not only in the destructor, so pending callbacks that compare against
    // Live() stop from this point.
    if (State().instance == this) State().instance = nullptr;
}

void Pondmetrics::OnUserIdChangedTempToConstant() { StartRoutine(SendReinstallNotice()); }

Engine::Routine Pondmetrics::SendReinstallNotice() {
    // Waits for the next frame before reading the user id, so the code that raised the change has
    // returned by then.
    co_await Engine::Wait::NextFrame();
    if (!registered_ || !globalData_) co_return;
    // The global data still holds the id it was built with. It is replaced before the notice is
    // sent, so the notice and later events carry the new one.
    globalData_->UserId = UserUtils::UserId();
    const Data::LogData notice(
        "reinstall", std::make_shared<Data::ReinstallMessageData>(IsPlayedWithTempUserId(),
                                                                 Sdk::Utilities::UserUtilsSave::TempUserId.Get()));
    SendEvent(notice);
}

// ---- typed senders ----

void Pondmetrics::SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                                 const std::string& levelSessionId, std::optional<float> time,
                                 Data::ProgressType progressType, std::optional<std::string> progressDetail) {
    // Checked here as well as in SendEvent because the next line stores a preference, which must
    // not change without a live component.
    if (!Live()) return;
    // The preference is written only on the first such level, so later level events do not save
    // the preferences again.
    if (UserUtils::IsOldUserUsingTempUserId() && !IsPlayedWithTempUserId()) SetIsPlayedWithTempUserId(true);
    SendEvent(Data::LevelData(previousLevel, currentLevel, levelId, levelSessionId, time, progressType,
                              std::move(progressDetail)));
}

void Pondmetrics::SendAdImpressionEvent(const std::string& adName, Sdk::Ads::AdType adType, double cpm,
                                        const std::string& cpmCurrency, const std::string& network,
                                        const std::string& placementId, const std::string& screenName) {
    SendEvent(Data::AdImpressionData(adName, adType, cpm, cpmCurrency, network, placementId, screenName));
}

// The answer is that of SendEvent, so a click that is merely queued also counts as true.
bool Pondmetrics::SendClickEvent(const std::string& screenName, const std::string& buttonName) {
    return SendEvent(Data::ClickData(screenName, buttonName));
}

void Pondmetrics::SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                                const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                                Data::DiffType diffType, std::optional<std::string> reasonId,
                                std::optional<int64_t> reasonStep, std::optional<std::string> reasonEventUuid,
                                std::optional<std::string> transactionId) {
    SendEvent(Data::DiffData(itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType,
                             std::move(reasonId), reasonStep, std::move(reasonEventUuid), std::move(transactionId)));
}

void Pondmetrics::SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                     const std::string& joinType, int64_t missionId, const std::string& missionStatus,
                                     const std::string& missionType, int64_t totalMissions, int64_t claimedMissions) {
    SendEvent(Data::EventData(eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType,
                              totalMissions, claimedMissions));
}

void Pondmetrics::SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType) {
    SendEvent(Data::EventJoinData(eventId, joinType, eventType));
}

void Pondmetrics::SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                                  std::optional<std::string> detail) {
    SendEvent(Data::SocialData(type, action, reason, std::move(detail)));
}

void Pondmetrics::SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName) {
    SendEvent(Data::TutorialData(step, stepName, tutorialName));
}

void Pondmetrics::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
                                   Data::UpgradeType upgradeType) {
    SendEvent(Data::UpgradeData(progressionType, progressionId, progressionLevel, upgradeType));
}

void Pondmetrics::SendIAPEvent(const std::string& productName, const std::string& productId,
                               const std::string& productType, double price, std::optional<std::string> localCurrency,
                               std::optional<double> localPrice, std::optional<std::string> screenName) {
    SendEvent(Data::IAPData(productName, productId, productType, price, std::move(localCurrency), localPrice,
                            std::move(screenName)));
}

void Pondmetrics::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                      const std::string& bundleName, const std::string& screen,
                                      std::optional<std::vector<Data::IAPItemData>> items,
                                      std::optional<std::string> bundleBackendUuid) {
    SendEvent(Data::BundleJoinData(bundleId, bundleType, bundleName, screen, std::move(items),
                                   std::move(bundleBackendUuid)));
}

bool Pondmetrics::SendSignUpEvent(bool isReferred, const std::string& referenceToken,
                                  std::function<void()> onCached) {
    // The address is read now and becomes part of the record; OnConfigFetched sets it from the
    // configuration answer. The callback may run long after this returns if the event has to wait.
    return SendEvent(Data::SignUpData(DeviceUtils::IPAddress(), isReferred, referenceToken), std::move(onCached));
}

void Pondmetrics::SendAdErrorEvent(const std::string& logType, std::shared_ptr<const Data::AdErrorMessageData> message) {
    SendEvent(Data::LogData(logType, std::move(message)));
}

void Pondmetrics::SendErrorEvent(const std::string& logType, std::shared_ptr<const Data::ErrorMessageData> message) {
    SendEvent(Data::LogData(logType, std::move(message)));
}

void Pondmetrics::SendAudioAdMissedOpportunityEvent(
    const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) {
    SendEvent(Data::LogData(key, std::move(message)));
}

void Pondmetrics::SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                   const std::string& type, const std::string& screen) {
    Pondmetrics* live = Live();
    if (!live) return;
    // Asks for the advertising id first, so that an answer given at once is already in this event.
    // A later answer reaches only the events built after it.
    live->CreateGlobalDataAdvertisingId();
    UserUtils::GetNotificationStatus();
    // A notification status that is not known counts as false. The tracking status is converted
    // through its number, so the two enums must keep the same values in the same order.
    SendEvent(Data::ConsentData(isGdprCountry, gdpr, cmp, UserUtils::NotificationStatus().value_or(false),
                                static_cast<Sdk::DataCollection::ATTStatus>(static_cast<int>(UserUtils::GetIDFAStatus())),
                                action, type, screen));
}

void Pondmetrics::SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                                   const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                                   const std::string& country, std::optional<std::string> username,
                                   std::optional<std::string> installSource, std::optional<std::string> deviceModel,
                                   std::optional<std::string> deviceName, std::optional<std::string> deviceType,
                                   std::optional<std::string> graphicsDeviceName,
                                   std::optional<std::string> processorInfo) {
    Pondmetrics* live = Live();
    if (!live) return;
    live->CreateGlobalDataAdvertisingId();
    UserUtils::GetNotificationStatus();
    // An empty country is replaced by the one from the device locale. As in SendConsentEvent, an
    // unknown notification status is sent as false and the tracking status is converted by number.
    SendEvent(Data::SessionData(
        DeviceUtils::IPAddress(), identifications, isNotificationLogin, notificationId,
        country.empty() ? UserUtils::GetLocaleCountry() : country, DeviceUtils::OperatingSystemVersion(),
        UserUtils::NotificationStatus().value_or(false), isGDPRCountry, gdpr, cmp,
        static_cast<Sdk::DataCollection::ATTStatus>(static_cast<int>(UserUtils::GetIDFAStatus())), std::move(username),
        std::move(installSource), std::move(deviceModel), std::move(deviceName), std::move(deviceType),
        std::move(graphicsDeviceName), std::move(processorInfo)));
}

// Changes just the advertising id of the existing global data, unlike CreateGlobalData, which
// builds a new object. Without global data the answer is dropped, as CreateGlobalData asks for the
// id itself.
void Pondmetrics::CreateGlobalDataAdvertisingId() {
    UserUtils::GetAdvertisingId([this](const std::string& advertisingId, bool) {
        if (Live() == this && globalData_) globalData_->IdfaGpsAdid = advertisingId;
    });
}

// ---- user data, names, A/B registry ----

void Pondmetrics::SetUserData(std::shared_ptr<Data::UserData> userData, std::shared_ptr<Data::UserDataLite> userDataLite) {
    Pondmetrics* live = Live();
    if (!live) return;
    // Passing null for either object makes CanBuildEvents false, so events sent from then on wait
    // in the queue.
    live->userData_ = std::move(userData);
    live->userDataLite_ = std::move(userDataLite);
    live->BuildPendingEvents();
}

void Pondmetrics::SetUsername(const std::string& username) {
    if (!Live()) return;
    PondmetricsSave::Username.Set(username);
    Sdk::SaveSystem::SaveManager::SaveClass<PondmetricsSave>();
}

// Empty without a live component, whereas UserId below answers regardless.
std::string Pondmetrics::Username() { return Live() ? PondmetricsSave::Username.Get() : std::string(); }

std::string Pondmetrics::UserId() { return UserUtils::UserId(); }

// Updates the entry with the same test id, or appends a copy. The registry is shared with the
// global data, so a change shows in the next envelope without rebuilding anything.
void Pondmetrics::AddOrUpdateABTestData(const Data::ABTestData* entry) {
    Pondmetrics* live = Live();
    if (!live || entry == nullptr) return;
    auto& registry = *live->abTestDataDict_;
    Data::ABTestData* known = nullptr;
    for (auto& [key, stored] : registry)
        if (stored && stored->testId == entry->testId) known = stored.get();
    // A known test is updated in place and keeps its key. A new one is numbered from the current
    // size: with two entries stored, the next key is "ab_test_3". Keys stay unique only while
    // entries are never removed. The clone leaves the caller's object with the caller.
    if (known)
        known->From(*entry);
    else
        registry.emplace_back("ab_test_" + std::to_string(registry.size() + 1), entry->Clone());
}

void Pondmetrics::SetLogLevel(Sdk::LogLevel level) {
    if (Live()) PondmetricsLogs::SetLogLevel(level, false);
}

// A missing preference reads as 0 and therefore as false; only the stored value 1 means true.
bool Pondmetrics::IsPlayedWithTempUserId() {
    return Engine::Preferences::GetInt(IsPlayedWithTempUserIdPrefKey, 0) == 1;
}

void Pondmetrics::SetIsPlayedWithTempUserId(bool value) {
    Engine::Preferences::SetInt(IsPlayedWithTempUserIdPrefKey, value ? 1 : 0);
    // Saved at once, so the flag does not depend on a later save.
    Engine::Preferences::Save();
}

}  // namespace Kelmwick::Pondmetrics::Core
