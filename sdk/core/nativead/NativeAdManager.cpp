/*
 * Connects the native-ad platform to the manager's own events, so listeners subscribe to the
 * manager and need not know which platform was chosen. The base class receives the module kind and
 * the log text, and each platform event is re-raised with unchanged arguments.
 */
#include "sdk/core/nativead/NativeAdManager.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

NativeAdManager::NativeAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : PlatformManager(monoHandler, std::move(settings), ModuleType::NativeAd,
                      "Initializing Native Ad Manager.") {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    // The base constructor has already set platform_, so the relays are in place before Initialize
    // can make the platform raise anything. The handlers capture this, so the manager must outlive
    // any event the platform raises.
    platform_->OnNativeAdReady.Add(this, "relay",
                                   [this](const std::string& id) { OnNativeAdReady.Invoke(id); });
    platform_->OnNativeAdFailed.Add(this, "relay", [this](const std::string& id, const std::string& message) {
        OnNativeAdFailed.Invoke(id, message);
    });
    platform_->OnNativeAdPlaybackStarted.Add(this, "relay",
                                             [this](const std::string& id, const std::string& channel) {
                                                 OnNativeAdPlaybackStarted.Invoke(id, channel);
                                             });
    platform_->OnNativeAdImpressionEarned.Add(this, "relay",
                                              [this](const std::string& id, const std::string& channel) {
                                                  OnNativeAdImpressionEarned.Invoke(id, channel);
                                              });
}

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd
