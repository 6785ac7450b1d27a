#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/crashmonitoring/CrashMonitoringPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

// Passes the user id, custom keys, log lines and non-fatal exceptions to every installed crash-reporting
// platform, initialised or not (nothing is cached), and keeps two keys up to date on each: the network
// reachability and the store the application came from. Without a crash-reporting module it runs on the
// dummy platform, which only logs.
class CrashMonitoringManager final : public ManagerBase {
public:
    static constexpr std::string_view DummyPlatformTypeName =
        "Kelmwick.DaduzidozURE.Dummy.CrashMonitoring.DummyCrashMonitoringPlatform";
    static constexpr std::string_view NetworkReachabilityKey = "NetworkReachability";
    static constexpr std::string_view StoreNameKey = "StoreName";

    // The platforms of the installed crash-reporting modules, else the dummy.
    CrashMonitoringManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    // Runs on the given platforms.
    CrashMonitoringManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                           std::vector<std::unique_ptr<CrashMonitoringPlatformBase>> platforms);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}
    void OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                      Engine::NetworkReachability newValue) override;

    void SetUserId(const std::string& userId);
    void LogCustomException(const std::exception& exception);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetCustomLog(const std::string& message);

    int PlatformCount() const { return static_cast<int>(platforms_.size()); }
    // The platform id's name at that index; none outside the array.
    std::optional<std::string> GetPlatformID(int index) const;
    // False outside the array.
    bool GetPlatformInitializeStatus(int index) const;

    // "NoInternet", "Carrier", "Wifi"; any other value "Unknown".
    static std::string ReachabilityStatusText(Engine::NetworkReachability reachability);

private:
    void SetDefaultKeys(CrashMonitoringPlatformBase& platform);

    std::vector<std::unique_ptr<CrashMonitoringPlatformBase>> platforms_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
