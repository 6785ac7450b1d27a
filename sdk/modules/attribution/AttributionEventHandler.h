#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

// Receives the attribution service's callbacks by method name ("onConversionDataSuccess", ...) and
// raises the matching event with the callback's text.
class AttributionEventHandler {
public:
    Engine::Event<const std::string&> OnConversionDataSuccess;
    Engine::Event<const std::string&> OnConversionDataFail;
    Engine::Event<const std::string&> OnAppOpenAttribution;
    Engine::Event<const std::string&> OnAppOpenAttributionFailure;
    Engine::Event<const std::string&> OnInviteLinkGenerated;
    Engine::Event<const std::string&> OnInviteLinkGeneratedFailure;
    Engine::Event<const std::string&> OnOpenStoreLinkGenerated;

    // A method the handler does not have writes an error line.
    void HandleMessage(const std::string& method, const std::string& text);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
