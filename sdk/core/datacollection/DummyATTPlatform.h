/*
 * Declares the tracking-permission platform that never shows a dialog. It can be asked for the
 * status directly or through a callback, and both ways give the same constant answer.
 */
#pragma once

#include "sdk/core/datacollection/ATTPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Without a tracking module there is no permission: NotAvailable.
class DummyATTPlatform final : public ATTPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Core.DataCollection.DummyATTPlatform";

    DummyATTPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : ATTPlatformBase(monoHandler, std::move(settings)) {}

    void Initialize() override;
    // Needs no prior Initialize, as it reads no state.
    ATTStatus GetATTStatus() override { return ATTStatus::NotAvailable; }
    void ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
