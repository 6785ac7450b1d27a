/*
 * Runs the marketing SDK as one persistent component that owns its managers and connects them.
 * Awake builds the managers, wires their events and creates the panels; Start then begins the
 * network watch and initializes managers at the moment each one names: at once, on the first
 * connection or after the first consent check. Application calls are passed on to the managers in
 * creation order. What the static functions read lives in one shared FacadeState, while events
 * from the managers are relayed to analytics, tracking and the save store.
 */
#include "sdk/core/DaduzidozURE.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <utility>

#include "analytics/events/data/LogRecords.h"
#include "analytics/manager/PondmetricsManager.h"
#include "engine/core/Resettables.h"
#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/io/Preferences.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/numbers/Rounding.h"
#include "engine/objects/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "sdk/core/DaduzidozURESave.h"
#include "sdk/core/ManagerStartDelay.h"
#include "sdk/core/abtest/ABTestController.h"
#include "sdk/core/ads/AdEventRelay.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"
#include "sdk/core/audioad/AudioAdManager.h"
#include "sdk/core/authentication/AuthenticationsManager.h"
#include "sdk/core/backend/BackendServiceManager.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/helpdesk/HelpDeskManager.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/PurchaseDiff.h"
#include "sdk/core/native/NativeController.h"
#include "sdk/core/nativead/NativeAdManager.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/offlinead/OfflineAdManager.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/panels/InfoDialogPanel.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/socialgroup/SocialGroupManager.h"
#include "sdk/core/socialservice/SocialServiceManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/TimeManager.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/core/webindexing/WebIndexingManager.h"
#include "sdk/modules/ModuleList.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

using Engine::NetworkReachability;
using Params = Core::Analytics::AnalyticsParameters;

// State behind the static functions, kept apart from the component. An unset installedModules
// means the table was not built yet, which differs from a built but empty one. The reachability is
// the last value NetworkWatch saw, not a fresh query.
struct FacadeState {
    Engine::WeakRef<DaduzidozURE> instance;
    std::shared_ptr<Core::Settings> settings;
    std::optional<InstalledModuleTable> installedModules;
    bool isFirstSession = false;
    NetworkReachability networkReachability = NetworkReachability::NotReachable;
};

// Built on first use, so code that runs during static initialization can reach it too.
FacadeState& State() {
    static FacadeState state;
    return state;
}

// Puts the class back to its starting state. The static events live outside FacadeState, so each
// is cleared by name, and a new one needs its own line here.
const bool kRegistered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.DaduzidozURE", [] {
    State() = FacadeState{};
    DaduzidozURE::OnApplicationPreFocus.Clear();
    DaduzidozURE::OnApplicationPrePause.Clear();
    DaduzidozURE::OnManagersCreated.Clear();
    DaduzidozURE::OnNetworkReachabilityChanged.Clear();
});

// The class's own name, as the pause-reason log line shows it.
std::string SimpleTypeName(std::type_index type) {
    // For "A::B::Foo" rfind finds the last pair of colons and the +2 steps over it, leaving "Foo".
    const std::string name = Engine::DemangledTypeName(type);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

// ---- statics ----

DaduzidozURE* DaduzidozURE::Instance() {
    (void)kRegistered;
    // Awake sets this reference once its own checks have passed; before that callers get null.
    return State().instance.Get();
}

// Defines one static accessor per manager. The member argument is pasted behind "sdk->", which
// lets an entry pass a plain pointer or an expression such as nativeController_.get(). Without an
// instance the result is null, so callers have to test it.
#define DADUZIDOZURE_ACCESSOR(Type, Name, member)      \
    Type* DaduzidozURE::Name() {                       \
        const auto* sdk = Instance();                  \
        return sdk != nullptr ? sdk->member : nullptr; \
    }

DADUZIDOZURE_ACCESSOR(Core::Ads::AdManager, Ads, adManager_)
DADUZIDOZURE_ACCESSOR(Core::NativeAd::NativeAdManager, NativeAds, nativeAdManager_)
DADUZIDOZURE_ACCESSOR(Core::AudioAd::AudioAdManager, AudioAds, audioAdManager_)
DADUZIDOZURE_ACCESSOR(Core::AppTracking::AppTrackingManager, AppTracking, appTrackingManager_)
DADUZIDOZURE_ACCESSOR(Core::Analytics::AnalyticsManager, Analytics, analyticsManager_)
DADUZIDOZURE_ACCESSOR(Core::RemoteConfig::RemoteConfigManager, RemoteConfig, remoteConfigManager_)
DADUZIDOZURE_ACCESSOR(Core::Native::NativeController, Native, nativeController_.get())
DADUZIDOZURE_ACCESSOR(Core::DataCollection::DataCollectionManager, DataCollectionManager,
                      dataCollectionManager_)
DADUZIDOZURE_ACCESSOR(Core::ABTest::ABTestController, AbTestController, abTestController_.get())
DADUZIDOZURE_ACCESSOR(Core::Notification::NotificationManager, Notification, notificationManager_)
DADUZIDOZURE_ACCESSOR(Core::IAP::IAPManager, IAP, iapManager_)
DADUZIDOZURE_ACCESSOR(Core::BackendService::BackendServiceManager, BackendServiceManager,
                      backendServiceManager_)
DADUZIDOZURE_ACCESSOR(Core::SocialGroup::SocialGroupManager, SocialGroupManager, socialGroupManager_)
DADUZIDOZURE_ACCESSOR(Core::AdminPanel, AdminPanel, adminPanel_.Get())
DADUZIDOZURE_ACCESSOR(Core::Pondmetrics::PondmetricsManager, Pondmetrics, pondmetricsManager_)
DADUZIDOZURE_ACCESSOR(Core::HelpDesk::HelpDeskManager, HelpDesk, helpDeskManager_)
DADUZIDOZURE_ACCESSOR(Core::Authentication::AuthenticationsManager, Authentication, authenticationManager_)
DADUZIDOZURE_ACCESSOR(Core::CrashMonitoring::CrashMonitoringManager, CrashMonitoring, crashMonitoringManager_)
DADUZIDOZURE_ACCESSOR(Core::SocialService::SocialServiceManager, SocialServiceManager, socialServiceManager_)
DADUZIDOZURE_ACCESSOR(Core::WebIndexing::WebIndexingManager, WebIndexingManager, webIndexingManager_)
DADUZIDOZURE_ACCESSOR(Core::OfflineAd::OfflineAdManager, OfflineAdManager, offlineAdManager_)

#undef DADUZIDOZURE_ACCESSOR

std::shared_ptr<Core::Settings> DaduzidozURE::Settings() {
    auto& state = State();
    // Loaded on first use and then shared. A load that gives nothing leaves the pointer null, so
    // the next call tries again.
    if (!state.settings) state.settings = Core::Settings::LoadFromResources(SettingsFileName);
    return state.settings;
}

// Answers from the last poll and not from the device, so it is false from Awake until NetworkWatch
// has made its first pass.
bool DaduzidozURE::IsConnectedToInternet() {
    return State().networkReachability != NetworkReachability::NotReachable;
}

// Builds the table on the first call and returns a reference to the stored copy afterwards. The
// reference points into the shared state, so a reset of that state ends its use.
const InstalledModuleTable& DaduzidozURE::InstalledModules() {
    auto& state = State();
    if (state.installedModules) return *state.installedModules;
    // Reached only when the table has to be built, so on a phone the warning marks the costly call
    // and not the later cheap ones.
    if (Engine::Platform::IsAndroid() || Engine::Platform::IsIPhone())
        SDKLog::Warning("Heavy process running!! ", "GetInstalledModules");
    const auto package = Engine::Resources::Load<ProductionPackage>(ProductionPackageInfo);
    if (!package)
        SDKLog::Error(
            std::string(ProductionPackageInfo) + " could not be loaded: no module counts as installed.",
            "GetInstalledModules");
    const auto settings = Settings();
    // The empty table is stored as well: after a failed load later calls return it without another
    // attempt or another error line.
    state.installedModules =
        package && settings ? BuildInstalledModules(*package, *settings) : InstalledModuleTable{};
    return *state.installedModules;
}

// True only in the session in which RecordFirstSession set the saved flag, and false again once a
// restore has finished.
bool DaduzidozURE::IsFirstSession() {
    return State().isFirstSession;
}

Engine::DateTime DaduzidozURE::FirstSessionDateTime() {
    return DaduzidozURESave::FirstSessionDateTime;
}

int64_t DaduzidozURE::FirstSessionTime() {
    return DaduzidozURESave::FirstSessionTime;
}

bool DaduzidozURE::FirstSessionFlagData() {
    return DaduzidozURESave::FirstSessionFlagData;
}

std::string DaduzidozURE::LastExperimentID() {
    return DaduzidozURESave::LastExperimentID;
}

int32_t DaduzidozURE::InstalledBuildNumber() {
    // -1 stands for "nothing stored"; RecordFirstSession takes any negative number that way.
    return Engine::Preferences::GetInt(InstalledBuildNumberPreference, -1);
}

void DaduzidozURE::SetInstalledBuildNumber(int32_t buildNumber) {
    Engine::Preferences::SetInt(InstalledBuildNumberPreference, buildNumber);
}

// Reasons are gathered per provider and dropped together by PauseWaitRoutine, so this turns false
// by itself after the wait.
bool DaduzidozURE::HasPauseReason() {
    const auto* sdk = Instance();
    return sdk != nullptr && !sdk->pauseProviders_.empty();
}

void DaduzidozURE::ShowInfoDialogPanel(const std::string& message) {
    const auto* sdk = Instance();
    if (sdk == nullptr) return;
    // The panel may be missing when CreatePanels failed; the message is then dropped without a log
    // line.
    if (auto* panel = sdk->infoDialogPanel_.Get()) panel->ShowMessage(message);
}

// ---- creation ----

DaduzidozURE::DaduzidozURE() = default;

DaduzidozURE::~DaduzidozURE() {
    // Managers hold the ones created before them: release in reverse creation order.
    while (!ownedManagers_.empty()) ownedManagers_.pop_back();
}

// The order of the steps matters: settings and the single-instance test first, then the shared
// state, then the managers, then the events that need those managers. Both early returns come
// before isLive_ is set, and Start, OnDestroy and the application calls test that flag.
void DaduzidozURE::Awake() {
    const auto settings = Settings();
    if (!settings) {
        Engine::Log::Error(
            "Could not find Marketing Settings file in Resources folder. You can use top bar menu to create "
            "one. "
            "Aborting Marketing SDK initialization!");
        return;
    }
    // The second component leaves before it touches the shared state, so the first one keeps its
    // instance reference, subscriptions and managers.
    if (Instance() != nullptr) {
        SDKLog::Error("Can only have one Marketing SDK component at a time! Destroying second instance!",
                      "Awake");
        Engine::Destroy(GetGameObject());
        return;
    }
    isLive_ = true;
    pauseProviders_.clear();
    auto& state = State();
    // The shared state can still hold values of an earlier component, so the flag is cleared here
    // before RecordFirstSession may set it.
    state.isFirstSession = false;
    state.instance = this;
    Engine::SceneManager::MarkPersistent(GetGameObject());
    SDKLog::SetLogLevel(settings->LogLevel);
    // Starting from NotReachable makes the first poll count as a change whenever there is a
    // connection, and that change is what starts the managers waiting for one.
    state.networkReachability = NetworkReachability::NotReachable;

    Utilities::TimeManager::Create();
    SaveSystem::SaveManager::OnRestoreFinished.Add(this, &DaduzidozURE::SaveManager_OnRestoreFinished);
    // Opens the backed-up key-value storage, where the user id outlives reinstalls.
    Engine::DeviceKeyValueStorage::BackedUp();

    Modules::RegisterModules();
    // Everything below that uses a manager pointer depends on this call, above all SubscribeRelays
    // and SetUserIdToManagers.
    CreateManagers();

    abTestController_ = std::make_unique<Core::ABTest::ABTestController>(this);
    abTestController_->Initialize();
    // The managers were handed this same settings object, so the cohort is written into the shared
    // copy.
    settings->SDKConfigs.ABTestCohort = abTestController_->CurrentCohort();
    nativeController_ = std::make_unique<Core::Native::NativeController>();
    nativeController_->PauseReasonProvided().Add(this, &DaduzidozURE::Manager_OnPauseReasonProvided);

    // The relays are connected before OnManagersCreated is raised, so whatever a listener sets off
    // there already reaches analytics.
    SubscribeRelays();
    Utilities::UserUtils::OnUserIdChangedTempToConstant.Add(this, &DaduzidozURE::SetUserIdToManagers);
    OnManagersCreated.Invoke();

    RecordFirstSession(*settings);
    // Hands the current id to the new managers; the subscription above covers later changes only.
    SetUserIdToManagers();

    // Name, address and key of the backend are set together, so the selection always describes one
    // server and starts as production on each successful Awake.
    settings->SelectedKelmwickBackendServerName = "prod";
    settings->SelectedKelmwickBackendServerUrl = settings->SDKConfigs.ProductionBackendUrl;
    settings->SelectedKelmwickBackendServerApiKey = settings->SDKConfigs.ProductionBackendApiKey;

    CreatePanels(*settings);

    SDKLog::Info("Marketing SDK created with Version " + std::string(Version) + ".", "Awake");
    Engine::Log::Info("Version: " + std::string(Version));
}

// Builds a manager with this component, the settings and whatever managers it depends on.
// ownedManagers_ holds the ownership, while allManagers_ holds plain pointers for the loops; both
// keep creation order, which is thus also the order in which managers receive forwarded calls.
template <class T, class... Extra>
T* DaduzidozURE::CreateManager(Extra... extra) {
    auto manager = std::make_unique<T>(this, Settings(), extra...);
    // Taken before the move, after which the unique_ptr is empty.
    T* raw = manager.get();
    ownedManagers_.push_back(std::move(manager));
    allManagers_.push_back(raw);
    // Connected at once, so a manager can ask for a deferred action while later managers are still
    // being created.
    raw->OnAddActionToQueueRequested.Add(this, &DaduzidozURE::Manager_OnAddActionToQueueRequested);
    return raw;
}

// The order is a dependency order: a manager passed as an argument must have been created on an
// earlier line. Ads, for example, needs IAP, crash monitoring and offline ads. Moving a line above
// one of its arguments would hand over a pointer that is not set yet.
void DaduzidozURE::CreateManagers() {
    dataCollectionManager_ = CreateManager<Core::DataCollection::DataCollectionManager>();
    analyticsManager_ = CreateManager<Core::Analytics::AnalyticsManager>();
    crashMonitoringManager_ = CreateManager<Core::CrashMonitoring::CrashMonitoringManager>();
    iapManager_ = CreateManager<Core::IAP::IAPManager>(crashMonitoringManager_);
    // The callback captures this copy instead of the component. It stays valid because managers
    // are released in reverse order, so remote config goes before the IAP manager it reports to.
    auto* iap = iapManager_;
    remoteConfigManager_ = CreateManager<Core::RemoteConfig::RemoteConfigManager>(
        Core::RemoteConfig::RemoteConfigManager::StoreInfoReceiver(
            [iap](const Engine::Json& layout, const std::string& keys, StoreInfoSource source) {
                iap->UpdateStoreInfo(layout, keys, source);
            }));
    offlineAdManager_ = CreateManager<Core::OfflineAd::OfflineAdManager>(iapManager_, analyticsManager_);
    adManager_ = CreateManager<Core::Ads::AdManager>(iapManager_, crashMonitoringManager_, offlineAdManager_);
    nativeAdManager_ = CreateManager<Core::NativeAd::NativeAdManager>();
    audioAdManager_ = CreateManager<Core::AudioAd::AudioAdManager>(iapManager_);
    appTrackingManager_ = CreateManager<Core::AppTracking::AppTrackingManager>(dataCollectionManager_);
    notificationManager_ = CreateManager<Core::Notification::NotificationManager>();
    authenticationManager_ = CreateManager<Core::Authentication::AuthenticationsManager>();
    backendServiceManager_ =
        CreateManager<Core::BackendService::BackendServiceManager>(iapManager_, notificationManager_);
    socialGroupManager_ = CreateManager<Core::SocialGroup::SocialGroupManager>();
    pondmetricsManager_ = CreateManager<Core::Pondmetrics::PondmetricsManager>(notificationManager_);
    helpDeskManager_ = CreateManager<Core::HelpDesk::HelpDeskManager>();
    socialServiceManager_ = CreateManager<Core::SocialService::SocialServiceManager>();
    webIndexingManager_ = CreateManager<Core::WebIndexing::WebIndexingManager>();
}

// Connects manager events to their receivers and must run once, after CreateManagers. The
// callbacks hold the plain analytics pointer, which lives as long as this component does. A second
// run would add the subscriptions again.
void DaduzidozURE::SubscribeRelays() {
    auto* analytics = analyticsManager_;
    auto& consent = *dataCollectionManager_;
    consent.OnGDPRConsentPanelShown.Add(
        this, "relay", [analytics](DataCollection::GDPRConsentRequirmentReason reason) {
            analytics->LogGenericEventWithParams("ConsentPanelShown",
                                                 Params{{"ConsentRequirmentReason", reason}});
        });
    consent.OnConsentPanelClosed.Add(this, "relay", [analytics](bool accepted) {
        // A panel closed without acceptance sends no event.
        if (accepted) analytics->LogGenericEvent("UserAcceptedConsent");
    });
    consent.OnATTDialogResult.Add(this, "relay", [analytics](DataCollection::ATTStatus status) {
        analytics->LogGenericEventWithParams("ATTDialogResult", Params{{"Status", status}});
    });
    consent.OnCMPConsentResultChanged.Add(
        this, "relay",
        [analytics](const DataCollection::CMPConsentResult& result, const std::string& gameScreen) {
            Params parameters{{"Applicable", result.isApplicable},
                              {"ConsentGiven", result.isConsentGiven},
                              {"DataSharable", result.DataSharable()}};
            // The parameter is left out when no screen is known, so that analytics gets no empty
            // value.
            if (!gameScreen.empty()) parameters.push_back({"GameScreen", gameScreen});
            analytics->LogGenericEventWithParams("CMPConsentResult", parameters);
        });
    consent.OnConsentCheckFinished.Add(this, &DaduzidozURE::DataCollectionManager_OnConsentCheckFinished);

    Core::Ads::AdEventRelay::Subscribe(this, *adManager_, *analytics, *appTrackingManager_);

    appTrackingManager_->OnConversionDataReceived.Add(this,
                                                      &DaduzidozURE::AppTracking_OnConversionDataReceived);
    appTrackingManager_->OnConversionValueUpdated.Add(this, &DaduzidozURE::AppTracking_OnConversionValueUpdated);

    nativeAdManager_->OnNativeAdReady.Add(
        this, "relay", [analytics](const std::string& id) { analytics->LogNativeAdReady(id); });
    nativeAdManager_->OnNativeAdFailed.Add(this, "relay",
                                           [analytics](const std::string& id, const std::string& message) {
                                               analytics->LogNativeAdFailed(id, message);
                                           });
    nativeAdManager_->OnNativeAdPlaybackStarted.Add(
        this, "relay", [analytics](const std::string& id, const std::string& channel) {
            analytics->LogNativeAdPlaybackStarted(id, channel);
        });
    nativeAdManager_->OnNativeAdImpressionEarned.Add(
        this, "relay", [analytics](const std::string& id, const std::string& channel) {
            analytics->LogNativeAdImpressionEarned(id, channel);
        });

    remoteConfigManager_->OnRemoteFetched.Add(this, &DaduzidozURE::RemoteConfig_OnRemoteFetched);
    remoteConfigManager_->OnLoadingCompleted.Add(this, &DaduzidozURE::RemoteConfig_OnLoadingCompleted);

    // The save store retries its cloud read on a new connection and syncs to the backend once connected.
    OnNetworkReachabilityChanged.Add(this, "save-store", [](NetworkReachability, NetworkReachability) {
        SaveSystem::SaveManager::OnNetworkReachabilityChanged();
    });
    backendServiceManager_->OnConnected.Add(this, "save-store", [](const std::string& url, bool, bool) {
        SaveSystem::SaveManager::OnBackendConnected(url);
    });

    iapManager_->OnPurchaseCompleted.Add(this, &DaduzidozURE::IAP_OnPurchaseCompleted);
    iapManager_->OnPurchaseFailed.Add(this, &DaduzidozURE::IAP_OnPurchaseFailed);
}

// Fills in the first-session data once per save. The saved flag decides, so all later launches
// leave at the test below, and initial values have to be in place before it is read.
void DaduzidozURE::RecordFirstSession(const Core::Settings& settings) {
    SaveSystem::SaveManager::EnsureInitialValues<DaduzidozURESave>();
    if (DaduzidozURESave::FirstSessionFlagData) return;
    // The build number lives in the preferences and not in the save, so one that is already there
    // is kept even though the save is new.
    if (InstalledBuildNumber() < 0) SetInstalledBuildNumber(settings.AppVersion());
    DaduzidozURESave::FirstSessionFlagData = true;
    State().isFirstSession = true;
    // Read once, so that the number and the date below describe the same moment.
    const Engine::DateTime now = Engine::Clock::UtcNow();
    DaduzidozURESave::FirstSessionTime = DaduzidozURESave::ToFirstSessionTime(now);
    DaduzidozURESave::FirstSessionDateTime = now;
    // Without this write the next launch would find the flag unset and count as a first session
    // again.
    SaveSystem::SaveManager::SaveClass<DaduzidozURESave>();
}

// Runs at the end of Awake and again when the temporary user id gives way to the constant one, so
// the receivers agree on one id.
void DaduzidozURE::SetUserIdToManagers() {
    const std::string userId = Utilities::UserUtils::UserId();
    adManager_->SetUserId(userId);
    appTrackingManager_->SetCustomerUserId(userId);
    analyticsManager_->SetUserId(userId);
    crashMonitoringManager_->SetUserId(userId);
    audioAdManager_->SetUserId(userId);
}

// Both panels are created in one try block: if the admin panel fails, the info dialog is not
// attempted either. The error is logged and Awake goes on, since the SDK can work without panels.
void DaduzidozURE::CreatePanels(const Core::Settings& settings) {
    Core::AdminPanel::RegisterDefaultTemplate(settings.AdminPanelTemplate);
    Core::InfoDialogPanel::RegisterDefaultTemplate(settings.InfoDialogPanelTemplate);
    try {
        Engine::InstantiateOptions inactive;
        // The admin panel is created inactive and needs to be activated before it shows; the info
        // dialog below takes the default options.
        inactive.active = false;
        auto* admin = Engine::Templates::Instantiate(settings.AdminPanelTemplate, inactive);
        Engine::SceneManager::MarkPersistent(admin);
        adminPanel_ = admin->GetComponent<Core::AdminPanel>();

        auto* info = Engine::Templates::Instantiate(settings.InfoDialogPanelTemplate);
        Engine::SceneManager::MarkPersistent(info);
        infoDialogPanel_ = info->GetComponent<Core::InfoDialogPanel>();
        if (auto* panel = infoDialogPanel_.Get()) panel->Initialize(Settings());
    } catch (const std::exception& e) {
        SDKLog::Error(fmt::format("SDK panels could not be created: {}", e.what()), "Awake");
    }
}

// ---- start ----

void DaduzidozURE::Start() {
    if (!isLive_) return;
    // Subscribed before the watch starts, so its first report is not missed. The handle is kept
    // because the handler removes itself after the first connection.
    internetHandler_ =
        OnNetworkReachabilityChanged.Add([this](NetworkReachability oldValue, NetworkReachability newValue) {
            OnInternetReachabilityChanged(oldValue, newValue);
        });
    StartRoutine(NetworkWatch());
    SDKInitialize();
}

void DaduzidozURE::SDKInitialize() {
    // Remote config gets the user's properties before any manager's initialization is started.
    remoteConfigManager_->SetUserProperties(IsFirstSession(), DaduzidozURESave::FirstSessionTime,
                                            DaduzidozURESave::LastExperimentID);
    // Starts only the managers that ask for this moment; the network and consent handlers start
    // theirs later.
    for (auto* manager : allManagers_)
        if (manager->InitializeTime == ManagerInitializeTime::SDKInitialize)
            StartDelayedManagerInitialize(manager);
}

void DaduzidozURE::StartDelayedManagerInitialize(ManagerBase* manager) {
    StartRoutine(DelayedManagerInitialize(manager));
}

Engine::Routine DaduzidozURE::DelayedManagerInitialize(ManagerBase* manager) {
    // The consent status of the moment the start was asked for, even after a long wait.
    const DataCollection::UnifiedConsentStatus consentStatus = dataCollectionManager_->UnifiedConsentStatus();
    // Three cases: a wait in real seconds, a wait in frames, or neither, in which case Initialize
    // follows without a wait.
    const auto delay = ManagerStartDelay::From(manager->InitializeDelay);
    if (delay.kind == ManagerStartDelay::Kind::RealSeconds)
        co_await Engine::Wait::RealSeconds(delay.seconds);
    else if (delay.kind == ManagerStartDelay::Kind::Frames)
        co_await Engine::Wait::Frames(delay.frames);
    SDKLog::Info("Started Marketing SDK initialization.", "DelayedManagerInitialize");
    manager->Initialize(consentStatus, IsFirstSession(), DaduzidozURESave::FirstSessionDateTime);
    // Connected once Initialize has returned, so events raised from then on reach the dialog and
    // the pause wait. Each start adds these handlers, which is why a manager must be started only
    // once.
    manager->OnShowUserMessage.Add(this, &DaduzidozURE::Manager_OnShowUserMessage);
    manager->OnPauseReasonProvided.Add(this, &DaduzidozURE::Manager_OnPauseReasonProvided);
}

// Polls the device for as long as the routine runs and reports changes only. A connection lost and
// regained between two polls goes unnoticed.
Engine::Routine DaduzidozURE::NetworkWatch() {
    SDKLog::Info("Started checking internet connection.", "CheckInternetConnection");
    while (true) {
        auto& state = State();
        const NetworkReachability current = Engine::Network::Reachability();
        if (current != state.networkReachability) {
            const NetworkReachability previous = state.networkReachability;
            SDKLog::Info(fmt::format("Changed network reachability from {0} to {1}",
                                     Engine::ToString(previous), Engine::ToString(current)),
                         "CheckInternetConnection");
            // Stored before anyone is told, so a listener that calls IsConnectedToInternet already
            // gets the new answer.
            state.networkReachability = current;
            // The managers hear of the change before the event is raised, so those started by the
            // first connection begin after the existing ones know about it.
            for (auto* manager : allManagers_) manager->OnNetworkReachabilityChanged(previous, current);
            OnNetworkReachabilityChanged.Invoke(previous, current);
        }
        co_await Engine::Wait::RealSeconds(kNetworkCheckSeconds);
    }
}

void DaduzidozURE::OnInternetReachabilityChanged(NetworkReachability, NetworkReachability newValue) {
    // Still offline, so the handler stays subscribed and waits for the next change.
    if (newValue == NetworkReachability::NotReachable) return;
    // Removed on the first connection: going offline and online again later must not initialize
    // the same managers twice.
    OnNetworkReachabilityChanged.Remove(internetHandler_);
    for (auto* manager : allManagers_)
        if (manager->InitializeTime == ManagerInitializeTime::InternetConnected)
            StartDelayedManagerInitialize(manager);
}

// Every finished check passes the status to all managers, but only the first one starts those
// waiting for consent. A player who changes the choice later thus triggers updates and no second
// start.
void DaduzidozURE::DataCollectionManager_OnConsentCheckFinished() {
    const DataCollection::UnifiedConsentStatus status = dataCollectionManager_->UnifiedConsentStatus();
    SDKLog::Info(
        "DataCollectionManager consent check procedure completed with result " + status.ToString() + ".",
        "DataCollectionManager_OnConsentCheckFinished");
    for (auto* manager : allManagers_) {
        manager->DataSharableChanged(status);
        if (!initialConsentCheckDone_ && manager->InitializeTime == ManagerInitializeTime::ConsentResult)
            StartDelayedManagerInitialize(manager);
    }
    // Set after the loop, because the loop tests it for each manager; set any earlier, it would
    // keep waiting managers from starting.
    initialConsentCheckDone_ = true;
}

// ---- pause reasons, messages, deferred actions ----

void DaduzidozURE::Manager_OnPauseReasonProvided(std::type_index provider) {
    SDKLog::Info("Pause reason provided by " + SimpleTypeName(provider), "Manager_OnPauseReasonProvided");
    // A set, so a provider that reports twice counts once.
    pauseProviders_.insert(provider);
    SDKLog::Info("Starting pause wait routine.", "StartPauseTimer");
    // A new reason cancels the running wait and starts it over, so all reasons last until the full
    // time has passed since the latest one.
    if (pauseWaitRoutine_) StopRoutine(pauseWaitRoutine_);
    pauseWaitRoutine_ = StartRoutine(PauseWaitRoutine());
}

Engine::Routine DaduzidozURE::PauseWaitRoutine() {
    SDKLog::Info("Pause wait routine started.", "StartPauseWaitRoutine");
    co_await Engine::Wait::RealSeconds(kPauseReasonSeconds);
    // Drops the reasons of all providers at once, not just the one that started this wait.
    pauseProviders_.clear();
    SDKLog::Info("Pause wait routine finished.", "StartPauseWaitRoutine");
}

void DaduzidozURE::Manager_OnShowUserMessage(const std::string& message) {
    ShowInfoDialogPanel(message);
}

void DaduzidozURE::Manager_OnAddActionToQueueRequested(const std::function<void()>& action) {
    // Once remote loading is complete the action runs directly, inside the caller's call; before
    // that it is queued for RunActionsForAfterLoading.
    if (remoteConfigManager_ != nullptr && remoteConfigManager_->IsLoadingCompleted) {
        action();
        return;
    }
    actionsForAfterLoading_.push_back(action);
}

// Runs the queued actions in the order they came in.
Engine::Routine DaduzidozURE::RunActionsForAfterLoading() {
    while (!actionsForAfterLoading_.empty()) {
        // Moved out and removed before it runs, so an action may add others to the queue. The loop
        // tests the queue again each time and runs those as well.
        const std::function<void()> action = std::move(actionsForAfterLoading_.front());
        actionsForAfterLoading_.pop_front();
        if (action) action();
    }
    // Nothing here waits; this statement makes the function a coroutine, as its return type
    // requires.
    co_return;
}

// ---- purchases ----

void DaduzidozURE::IAP_OnPurchaseCompleted(const std::string& productId,
                                           const std::shared_ptr<Core::IAP::ProductInfo>& product,
                                           const std::string& receipt, const std::string& purchaseScreen,
                                           bool isRestored) {
    // A restored purchase was paid for earlier, so reporting it would count the revenue twice.
    // Without product data there is no price to report.
    if (isRestored || !product) return;
    const Core::IAP::ProductMeta& meta = product->meta;
    const double usdPrice = iapManager_->UsdPrice(meta);
    const std::string productType(Core::IAP::ToSpelling(product->type));
    analyticsManager_->LogPurchaseEvent(meta.title, productId, productType, meta.currencyCode, purchaseScreen,
                                        usdPrice, meta.price);
    // A receipt that cannot be read still leads to a revenue event, with an empty transaction id.
    const auto receiptRecord = Core::IAP::ReadPurchaseReceipt(receipt);
    appTrackingManager_->TrackPurchaseRevenueEvent(productId, productType, usdPrice, "USD",
                                                   receiptRecord ? receiptRecord->transactionId : "");

    // Fixed to two decimals, so 12.5 is sent as "12.50"; analytics and the help desk get the same
    // text.
    const std::string totalPayment =
        Engine::Numbers::Format(Core::IAP::IAPManagerSave::GetTotalPayment(), "0.00");
    analyticsManager_->SetUserProperty("total_payment", totalPayment);
    helpDeskManager_->SetCustomIssueField("player_spend", "n", totalPayment);
    // Runs on its own, so the purchase handler does not wait for the delay before the backend
    // request.
    StartRoutine(RequestIAPInfoUpdateLater());
}

Engine::Routine DaduzidozURE::RequestIAPInfoUpdateLater() {
    co_await Engine::Wait::RealSeconds(kIAPInfoUpdateDelaySeconds);
    backendServiceManager_->RequestIAPInfoUpdate();
}

void DaduzidozURE::IAP_OnPurchaseFailed(const std::string& productId, Core::IAP::PurchaseFailureReason reason,
                                        const std::string& message) {
    auto error = std::make_shared<Core::Pondmetrics::Events::Data::IAPErrorMessageData>();
    error->productId = productId;
    // Sent as its name, so the log record can be read without the enum's numbers.
    error->failureReason = Engine::ToString(reason);
    error->failureMessage = message;
    pondmetricsManager_->SendLogEvent("iap_error", error);
}

// ---- remote configuration ----

void DaduzidozURE::RemoteConfig_OnRemoteFetched(bool isInLoading, float fetchTime) {
    // Left unset when there is no conversion data or its segment is empty. The log record keeps
    // that distinction, while the analytics event below sends an empty text instead.
    std::optional<std::string> segment;
    if (const auto& data = appTrackingManager_->ConversionData(); data && !data->Segment.empty())
        segment = data->Segment;

    auto message = std::make_shared<Core::Pondmetrics::Events::Data::RemoteFetchMessageData>();
    message->inLoading = isInLoading;
    // Whole numbers for the log record, with halves going to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4. The analytics event gets the exact time.
    message->fetchTime = static_cast<int64_t>(Engine::Numbers::RoundHalfToEven(fetchTime));
    message->firebaseSegmentInfo = segment;
    pondmetricsManager_->SendLogEvent("remote_fetch", message);

    analyticsManager_->LogGenericEventWithValue(
        "RemoteConfig_Fetched", fetchTime,
        Params{{"IsInLoading", isInLoading}, {"firebase_segment_info", segment.value_or(std::string())}});
    // In a first session the property is emptied when the fetch comes after loading;
    // RemoteConfig_OnLoadingCompleted does the same when loading ends without any fetch.
    if (IsFirstSession() && !isInLoading) analyticsManager_->SetUserProperty("segment", "");
}

void DaduzidozURE::RemoteConfig_OnLoadingCompleted() {
    if (IsFirstSession() && !remoteConfigManager_->IsRemoteFetched())
        analyticsManager_->SetUserProperty("segment", "");
    // The managers take in the remote values first; the queued actions at the end of this method
    // may depend on them.
    for (auto* manager : allManagers_) manager->OnRemoteConfigLoaded();

    const std::string experimentId = Core::RemoteConfig::DaduzidozURERemoteConfigs::ExperimentID;
    // Compared with the id saved by an earlier launch, so an unchanged experiment is not reported
    // again.
    if (DaduzidozURESave::LastExperimentID.Get() != experimentId) {
        // Only a first session sends the event, whereas the user property follows every change.
        if (IsFirstSession()) analyticsManager_->LogGenericEvent("Experiment_" + experimentId);
        analyticsManager_->SetUserProperty("ExperimentID", experimentId);
        DaduzidozURESave::LastExperimentID = experimentId;
        SaveSystem::SaveManager::SaveClass<DaduzidozURESave>();
    }
    Utilities::TimeManager::Activate();
    SaveSystem::SaveManager::OnRemoteConfigLoadingCompleted();
    // Comes last, when the managers, the time manager and the save manager have been told that
    // loading is over.
    StartRoutine(RunActionsForAfterLoading());
}

void DaduzidozURE::AppTracking_OnConversionDataReceived(
    const Core::AppTracking::AppTrackingConversionData& data) {
    // An empty segment leaves the property as it was; the campaign name is set even when empty.
    if (!data.Segment.empty()) analyticsManager_->SetUserProperty("segment", data.Segment);
    analyticsManager_->SetUserProperty("campaign_name", data.CampaignName);
    if (!data.CustomProductPage.empty())
        analyticsManager_->SetUserProperty("custom_product_page", data.CustomProductPage);
    // The only trigger of the remote fetch; the same data twice asks for no second fetch.
    remoteConfigManager_->SetIsReadyToFetch(data.Key());
}

void DaduzidozURE::AppTracking_OnConversionValueUpdated() {
    const auto& tracking = *appTrackingManager_;
    // Read once, so the log line and the user property show the same number.
    const int value = tracking.ConversionValueInt();
    SDKLog::Info(fmt::format("Sending conversion value params as user property to analytics with the value : {0}",
                             value),
                 "AppTracking_OnConversionValueUpdated");
    analyticsManager_->SetUserProperty("ConversionValue", std::to_string(value));
    analyticsManager_->SetUserProperty("ConversionBannerCount", std::to_string(tracking.ShownBannerCount()));
    analyticsManager_->SetUserProperty("ConversionInterCount", std::to_string(tracking.ShownInterstitialCount()));
    analyticsManager_->SetUserProperty("ConversionRewardedCount", std::to_string(tracking.ShownRewardedCount()));
}

void DaduzidozURE::SaveManager_OnRestoreFinished() {
    // A restored save is no first session, so later IsFirstSession tests skip their first-session
    // reports. Managers already initialized were given the earlier value.
    State().isFirstSession = false;
}

// ---- application calls ----

void DaduzidozURE::OnApplicationPause(bool paused) {
    if (!isLive_) return;
    // Listeners of this event act before any manager learns of the pause.
    OnApplicationPrePause.Invoke(paused);
    // HasPauseReason is asked anew for each manager, so a reason one of them provides while
    // handling the call is seen by those after it.
    for (auto* manager : allManagers_) manager->OnApplicationPause(paused, HasPauseReason());
}

void DaduzidozURE::OnApplicationFocus(bool focused) {
    if (!isLive_) return;
    // The same order as for a pause: listeners first, then the managers.
    OnApplicationPreFocus.Invoke(focused);
    for (auto* manager : allManagers_) manager->OnApplicationFocus(focused, HasPauseReason());
}

void DaduzidozURE::OnGui() {
    if (!isLive_) return;
    for (auto* manager : allManagers_) manager->OnGUI();
}

void DaduzidozURE::OnDestroy() {
    if (!isLive_) return;
    // This event and the next two are static and outlive the component, so its handlers have to be
    // taken out here or they would be called on a destroyed object.
    SaveSystem::SaveManager::OnRestoreFinished.Remove(this, &DaduzidozURE::SaveManager_OnRestoreFinished);
    Utilities::UserUtils::OnUserIdChangedTempToConstant.Remove(this, &DaduzidozURE::SetUserIdToManagers);
    OnNetworkReachabilityChanged.RemoveAll(this);
    // This handler was added without an owner, so RemoveAll(this) does not cover it.
    OnNetworkReachabilityChanged.Remove(internetHandler_);
    // The managers still exist at this point; the destructor releases them afterwards.
    for (auto* manager : allManagers_) manager->OnDestroy();
    Utilities::UserUtils::CleanUp();
    // Writes the backed-up storage out a last time; a failure is logged and does not stop the
    // teardown.
    if (auto status = Engine::DeviceKeyValueStorage::BackedUp()->Synchronize(); !status)
        SDKLog::Error(status.Error(), "OnDestroy");
}

}  // namespace Kelmwick::DaduzidozURE::Core
