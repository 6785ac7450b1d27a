#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/iap/PurchaseFailureReason.h"
#include "sdk/core/modules/ProductionPackage.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {
class AdminPanel;
class InfoDialogPanel;
namespace ABTest {
class ABTestController;
}
namespace Ads {
class AdManager;
}
namespace Analytics {
class AnalyticsManager;
}
namespace AppTracking {
class AppTrackingManager;
struct AppTrackingConversionData;
}  // namespace AppTracking
namespace AudioAd {
class AudioAdManager;
}
namespace Authentication {
class AuthenticationsManager;
}
namespace BackendService {
class BackendServiceManager;
}
namespace CrashMonitoring {
class CrashMonitoringManager;
}
namespace DataCollection {
class DataCollectionManager;
}
namespace HelpDesk {
class HelpDeskManager;
}
namespace IAP {
class IAPManager;
struct ProductInfo;
}  // namespace IAP
namespace Native {
class NativeController;
}
namespace NativeAd {
class NativeAdManager;
}
namespace Notification {
class NotificationManager;
}
namespace OfflineAd {
class OfflineAdManager;
}
namespace Pondmetrics {
class PondmetricsManager;
}
namespace RemoteConfig {
class RemoteConfigManager;
}
namespace SocialGroup {
class SocialGroupManager;
}
namespace SocialService {
class SocialServiceManager;
}
namespace WebIndexing {
class WebIndexingManager;
}

// The SDK facade: the single persistent component of the SDK scene through which the game reaches
// every SDK service. When created it loads the settings, creates the clock and the feature managers
// in their fixed order and wires them to each other; on its first frame it starts the network watch
// and starts each manager at its moment (SDK start, first internet connection, or the end of the
// consent check). It forwards the application's pause, focus, GUI and destroy calls to every manager.
class DaduzidozURE final : public Engine::Component {
public:
    // After the save store (-300), before the game.
    static constexpr int ExecutionOrder = -100;

    static constexpr std::string_view Version = "6.1.1";
    static constexpr std::string_view SettingsFileName = "MarketingSettings";
    static constexpr std::string_view ProductionPackageInfo = "ProductionPackageInfo";
    static constexpr std::string_view InstalledBuildNumberPreference = "DaduzidozURE_InstalledBuildNumber";
    // Both run on unscaled time: the debug console stops scaled time while it is open.
    static constexpr float kNetworkCheckSeconds = 1.0f;
    static constexpr float kPauseReasonSeconds = 5.0f;
    // After a new purchase, before the backend is asked to refresh its purchase information.
    static constexpr float kIAPInfoUpdateDelaySeconds = 1.0f;

    DaduzidozURE();
    ~DaduzidozURE() override;

    // The live component; null before it is created, without settings, and after it is destroyed.
    static DaduzidozURE* Instance();

    // The managers of the live component (null without one).
    static Core::Ads::AdManager* Ads();
    static Core::NativeAd::NativeAdManager* NativeAds();
    static Core::AudioAd::AudioAdManager* AudioAds();
    static Core::AppTracking::AppTrackingManager* AppTracking();
    static Core::Analytics::AnalyticsManager* Analytics();
    static Core::RemoteConfig::RemoteConfigManager* RemoteConfig();
    static Core::Native::NativeController* Native();
    static Core::DataCollection::DataCollectionManager* DataCollectionManager();
    static Core::ABTest::ABTestController* AbTestController();
    static Core::Notification::NotificationManager* Notification();
    static Core::IAP::IAPManager* IAP();
    static Core::BackendService::BackendServiceManager* BackendServiceManager();
    static Core::SocialGroup::SocialGroupManager* SocialGroupManager();
    static Core::AdminPanel* AdminPanel();
    static Core::Pondmetrics::PondmetricsManager* Pondmetrics();
    static Core::HelpDesk::HelpDeskManager* HelpDesk();
    static Core::Authentication::AuthenticationsManager* Authentication();
    static Core::CrashMonitoring::CrashMonitoringManager* CrashMonitoring();
    static Core::SocialService::SocialServiceManager* SocialServiceManager();
    static Core::WebIndexing::WebIndexingManager* WebIndexingManager();
    static Core::OfflineAd::OfflineAdManager* OfflineAdManager();

    // The settings asset, loaded from the resource "MarketingSettings" on first use.
    static std::shared_ptr<Core::Settings> Settings();
    static bool IsConnectedToInternet();
    // The installed modules by kind, built on first use.
    static const InstalledModuleTable& InstalledModules();

    static bool IsFirstSession();
    static Engine::DateTime FirstSessionDateTime();
    static int64_t FirstSessionTime();
    static bool FirstSessionFlagData();
    static std::string LastExperimentID();
    // The build number stored on the first session; -1 when none was stored.
    static int32_t InstalledBuildNumber();
    static void SetInstalledBuildNumber(int32_t buildNumber);
    // Whether a manager announced, within the last few seconds, that it takes the screen.
    static bool HasPauseReason();

    static void ShowInfoDialogPanel(const std::string& message);

    static inline Engine::Event<bool> OnApplicationPreFocus;
    static inline Engine::Event<bool> OnApplicationPrePause;
    static inline Engine::Event<> OnManagersCreated;
    static inline Engine::Event<Engine::NetworkReachability, Engine::NetworkReachability>
        OnNetworkReachabilityChanged;

    // Every manager, in creation order.
    const std::vector<ManagerBase*>& AllManagers() const { return allManagers_; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnGui() override;
    void OnDestroy() override;

private:
    template <class T, class... Extra>
    T* CreateManager(Extra... extra);
    void CreateManagers();
    void SubscribeRelays();
    void RecordFirstSession(const Core::Settings& settings);
    void SetUserIdToManagers();
    void CreatePanels(const Core::Settings& settings);

    void SDKInitialize();
    void StartDelayedManagerInitialize(ManagerBase* manager);
    Engine::Routine DelayedManagerInitialize(ManagerBase* manager);
    Engine::Routine NetworkWatch();
    void OnInternetReachabilityChanged(Engine::NetworkReachability oldValue,
                                       Engine::NetworkReachability newValue);
    void DataCollectionManager_OnConsentCheckFinished();

    void Manager_OnPauseReasonProvided(std::type_index provider);
    Engine::Routine PauseWaitRoutine();
    void Manager_OnShowUserMessage(const std::string& message);
    void Manager_OnAddActionToQueueRequested(const std::function<void()>& action);
    Engine::Routine RunActionsForAfterLoading();

    void RemoteConfig_OnRemoteFetched(bool isInLoading, float fetchTime);
    void RemoteConfig_OnLoadingCompleted();
    void AppTracking_OnConversionDataReceived(const Core::AppTracking::AppTrackingConversionData& data);
    void AppTracking_OnConversionValueUpdated();
    void SaveManager_OnRestoreFinished();
    void IAP_OnPurchaseCompleted(const std::string& productId,
                                 const std::shared_ptr<Core::IAP::ProductInfo>& product,
                                 const std::string& receipt, const std::string& purchaseScreen,
                                 bool isRestored);
    void IAP_OnPurchaseFailed(const std::string& productId, Core::IAP::PurchaseFailureReason reason,
                              const std::string& message);
    Engine::Routine RequestIAPInfoUpdateLater();

    // Settings were found and this is the first component: the SDK runs on it.
    bool isLive_ = false;

    Core::DataCollection::DataCollectionManager* dataCollectionManager_ = nullptr;
    Core::Analytics::AnalyticsManager* analyticsManager_ = nullptr;
    Core::CrashMonitoring::CrashMonitoringManager* crashMonitoringManager_ = nullptr;
    Core::IAP::IAPManager* iapManager_ = nullptr;
    Core::RemoteConfig::RemoteConfigManager* remoteConfigManager_ = nullptr;
    Core::OfflineAd::OfflineAdManager* offlineAdManager_ = nullptr;
    Core::Ads::AdManager* adManager_ = nullptr;
    Core::NativeAd::NativeAdManager* nativeAdManager_ = nullptr;
    Core::AudioAd::AudioAdManager* audioAdManager_ = nullptr;
    Core::AppTracking::AppTrackingManager* appTrackingManager_ = nullptr;
    Core::Notification::NotificationManager* notificationManager_ = nullptr;
    Core::Authentication::AuthenticationsManager* authenticationManager_ = nullptr;
    Core::BackendService::BackendServiceManager* backendServiceManager_ = nullptr;
    Core::SocialGroup::SocialGroupManager* socialGroupManager_ = nullptr;
    Core::Pondmetrics::PondmetricsManager* pondmetricsManager_ = nullptr;
    Core::HelpDesk::HelpDeskManager* helpDeskManager_ = nullptr;
    Core::SocialService::SocialServiceManager* socialServiceManager_ = nullptr;
    Core::WebIndexing::WebIndexingManager* webIndexingManager_ = nullptr;

    std::vector<std::unique_ptr<ManagerBase>> ownedManagers_;
    std::vector<ManagerBase*> allManagers_;
    std::unique_ptr<Core::ABTest::ABTestController> abTestController_;
    std::unique_ptr<Core::Native::NativeController> nativeController_;
    Engine::WeakRef<Core::InfoDialogPanel> infoDialogPanel_;
    Engine::WeakRef<Core::AdminPanel> adminPanel_;

    bool initialConsentCheckDone_ = false;
    std::deque<std::function<void()>> actionsForAfterLoading_;
    std::set<std::type_index> pauseProviders_;
    Engine::RoutineHandle pauseWaitRoutine_;
    Engine::ListenerToken internetHandler_ = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core
