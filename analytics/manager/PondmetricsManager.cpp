#include "analytics/manager/PondmetricsManager.h"

#include "analytics/events/data/LogRecords.h"
#include "analytics/manager/DummyPondmetricsPlatform.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

PondmetricsManager::PondmetricsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                       Notification::StandByNotificationManager* /*notificationManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    const ModuleRegistry::Entry* entry =
        Settings ? ModuleRegistry::FindModuleClass<PondmetricsPlatformBase>(ModuleType::Analytic, *Settings) : nullptr;
    platform_ = ModuleRegistry::Create<PondmetricsPlatformBase>(entry, monoHandler, Settings);
    if (!platform_) platform_ = std::make_unique<DummyPondmetricsPlatform>(monoHandler, Settings);
    isDummy_ = entry == nullptr || !platform_ || dynamic_cast<DummyPondmetricsPlatform*>(platform_.get()) != nullptr;
    SDKLog::Info("Pondmetrics Manager created.", "PondmetricsManager");
}

void PondmetricsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                    Engine::DateTime) {
    SDKLog::Info("Initializing Pondmetrics Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void PondmetricsManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    if (platform_->IsInitialized) platform_->DataSharableChanged(consentStatus);
}

void PondmetricsManager::SendEvent(const Data::IAnalyticData& data) {
    if (!platform_->IsInitialized) {
        SDKLog::Warning("Pondmetrics is not initialized. Cannot send event.", "SendEvent");
        return;
    }
    platform_->SendEvent(data);
}

void PondmetricsManager::SendLogEvent(const std::string& logType, std::shared_ptr<const Data::MessageData> message) {
    SendEvent(Data::LogData(logType, std::move(message)));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
