#pragma once

#include <string_view>
#include <typeindex>

#include "engine/events/Event.h"
#include "sdk/core/IPauseReasonProvider.h"

namespace Kelmwick::DaduzidozURE::Core::Native {

// The SDK's native dialogs: the store's in-app rating flow.
class NativeController final : public IPauseReasonProvider {
public:
    static constexpr std::string_view kRequestErrorPrefix =
        "Error at android rate us popup request review flow with error : ";
    static constexpr std::string_view kLaunchErrorPrefix =
        "Error at android rate us popup launch review flow with error : ";

    Engine::Event<std::type_index> OnPauseReasonProvided;

    Engine::Event<std::type_index>& PauseReasonProvided() override { return OnPauseReasonProvided; }
    void SendPauseReason() override;

    // Announces that the store's sheet takes the screen, then asks the store to prepare a review flow
    // and, when it did, to launch it. A failure of either step is logged as an error.
    void ShowRateUsPopup();
};

}  // namespace Kelmwick::DaduzidozURE::Core::Native
