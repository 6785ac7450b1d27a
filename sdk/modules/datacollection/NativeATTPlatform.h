#pragma once

#include <functional>
#include <memory>

#include "sdk/core/datacollection/ATTPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

// The tracking-permission module. Only an iPhone has the permission (the platform's service answers
// there); everywhere else it is NotAvailable.
class NativeATTPlatform final : public Core::DataCollection::ATTPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.DataCollection.NativeATTPlatform";

    NativeATTPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~NativeATTPlatform() override;

    void Initialize() override {}
    Core::DataCollection::ATTStatus GetATTStatus() override;
    void ShowATTDialogOrGetStatus(std::function<void(Core::DataCollection::ATTStatus)> onComplete) override;

private:
    bool IsAvailable() const;

    bool simulatedUnavailable_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
