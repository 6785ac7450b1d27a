#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core {

// A manager that only forwards to one platform: the installed module's, or the stand-by when none is
// installed. It starts the platform with the consent status and passes consent changes on.
template <class PlatformBase, class StandByPlatform>
class PlatformManager : public ManagerBase {
public:
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                    Engine::DateTime) override {
        SDKLog::Info(initializingLine_, "Initialize");
        platform_->Initialize(consentStatus);
    }
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override {
        platform_->DataSharableChanged(consentStatus);
    }
    void OnRemoteConfigLoaded() override {}

protected:
    PlatformManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                    ModuleType module, std::string initializingLine)
        : ManagerBase(monoHandler, std::move(settings)),
          platform_(ChoosePlatform<PlatformBase, StandByPlatform>(module, monoHandler, Settings)),
          initializingLine_(std::move(initializingLine)) {}

    std::unique_ptr<PlatformBase> platform_;

private:
    std::string initializingLine_;
};

}  // namespace Kelmwick::DaduzidozURE::Core
