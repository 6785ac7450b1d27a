/*
 * Registers the adapter modules with the SDK's module lookup through one explicit call each. Most
 * platforms register themselves through a static RegisterModule, while the three consent platforms
 * are registered here directly against their base classes. It must run before the managers are
 * created, since they look their platforms up in what is registered here.
 */
#include "sdk/modules/ModuleList.h"

#include <memory>

#include "analytics/manager/PondmetricsAnalyticsPlatform.h"
#include "analytics/manager/PondmetricsPlatform.h"
#include "sdk/core/datacollection/ATTPlatformBase.h"
#include "sdk/core/datacollection/CMPPlatformBase.h"
#include "sdk/core/datacollection/GDPRPlatformBase.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/modules/ads/MediationAdPlatform.h"
#include "sdk/modules/attribution/AttributionPlatform.h"
#include "sdk/modules/cloud/CloudAnalyticsPlatform.h"
#include "sdk/modules/cloud/CloudCrashMonitoringPlatform.h"
#include "sdk/modules/datacollection/FormCMPPlatform.h"
#include "sdk/modules/datacollection/KelmwickGDPRPlatform.h"
#include "sdk/modules/datacollection/NativeATTPlatform.h"
#include "sdk/modules/iap/StoreIAPPlatform.h"
#include "sdk/modules/localnotification/NativeLocalNotificationPlatform.h"
#include "sdk/modules/localnotification/NotificationDebugOptions.h"
#include "sdk/modules/progression/ProgressionAnalyticsPlatform.h"
#include "sdk/modules/remoteconfig/CloudRemoteConfigPlatform.h"
#include "sdk/modules/social/SocialAnalyticsPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules {

namespace {

using Core::ModuleRegistry;
using Core::ModuleType;
using Mono = Engine::Component*;
using SettingsPtr = std::shared_ptr<Core::Settings>;

}  // namespace

// Naming each class here also makes the linker keep its object file when the modules come from a
// static library, where code that nothing refers to is dropped. A new module therefore needs both
// its include and its call in this list.
void RegisterModules() {
    RemoteConfig::CloudRemoteConfigPlatform::RegisterModule();
    // The consent steps take the first linked class of their base.
    ModuleRegistry::Register<Core::DataCollection::GDPRPlatformBase, DataCollection::KelmwickGDPRPlatform, Mono,
                             SettingsPtr>(ModuleType::Core, "com.kelmwick.daduzidozure.gdpr",
                                          DataCollection::KelmwickGDPRPlatform::FullTypeName);
    // Order matters among classes of the same base: another CMPPlatformBase class registered above
    // this line would be picked instead. The template arguments name the base looked up, the class
    // that serves it, and the component and settings pointers that platforms such as
    // MediationAdPlatform take in their constructors.
    ModuleRegistry::Register<Core::DataCollection::CMPPlatformBase, DataCollection::FormCMPPlatform, Mono, SettingsPtr>(
        ModuleType::Core, "com.kelmwick.daduzidozure.cmp", DataCollection::FormCMPPlatform::FullTypeName);
    ModuleRegistry::Register<Core::DataCollection::ATTPlatformBase, DataCollection::NativeATTPlatform, Mono, SettingsPtr>(
        ModuleType::Core, "com.kelmwick.daduzidozure.att", DataCollection::NativeATTPlatform::FullTypeName);
    Social::SocialAnalyticsPlatform::RegisterModule();
    Progression::ProgressionAnalyticsPlatform::RegisterModule();
    Core::Pondmetrics::PondmetricsPlatform::RegisterModule();
    Core::Pondmetrics::PondmetricsAnalyticsPlatform::RegisterModule();
    Ads::MediationAdPlatform::RegisterModule();
    IAP::StoreIAPPlatform::RegisterModule();
    Cloud::CloudCrashMonitoringPlatform::RegisterModule();
    Attribution::AttributionPlatform::RegisterModule();
    Cloud::CloudAnalyticsPlatform::RegisterModule();
    LocalNotification::NativeLocalNotificationPlatform::RegisterModule();
    // The notification debug options are no platform class by name and use Register instead of
    // RegisterModule, but they are added in the same pass.
    LocalNotification::NotificationDebugOptions::Register();
}

}  // namespace Kelmwick::DaduzidozURE::Modules
