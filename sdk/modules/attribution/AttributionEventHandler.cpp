#include "sdk/modules/attribution/AttributionEventHandler.h"

#include <array>
#include <string_view>
#include <utility>

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

namespace {

using Core::SDKLog;

void Raise(Engine::Event<const std::string&>& event, std::string_view lineName, const std::string& text) {
    SDKLog::Debug(std::string(lineName) + " called : " + text, "AttributionEventHandler");
    event.Invoke(text);
}

}  // namespace

void AttributionEventHandler::HandleMessage(const std::string& method, const std::string& text) {
    using Method = void (AttributionEventHandler::*)(const std::string&);
    static constexpr std::array<std::pair<std::string_view, Method>, 7> kMethods{{
        {"onConversionDataSuccess", &AttributionEventHandler::onConversionDataSuccess},
        {"onConversionDataFail", &AttributionEventHandler::onConversionDataFail},
        {"onAppOpenAttribution", &AttributionEventHandler::onAppOpenAttribution},
        {"onAppOpenAttributionFailure", &AttributionEventHandler::onAppOpenAttributionFailure},
        {"onInviteLinkGenerated", &AttributionEventHandler::onInviteLinkGenerated},
        {"onInviteLinkGeneratedFailure", &AttributionEventHandler::onInviteLinkGeneratedFailure},
        {"onOpenStoreLinkGenerated", &AttributionEventHandler::onOpenStoreLinkGenerated},
    }};
    for (const auto& [name, handler] : kMethods) {
        if (name == method) {
            (this->*handler)(text);
            return;
        }
    }
    SDKLog::Error("The attribution callback has no method " + method + ".", "AttributionEventHandler");
}

void AttributionEventHandler::onConversionDataSuccess(const std::string& text) {
    Raise(OnConversionDataSuccess, "OnConversionDataSuccess", text);
}

void AttributionEventHandler::onConversionDataFail(const std::string& text) {
    Raise(OnConversionDataFail, "onConversionDataFail", text);
}

void AttributionEventHandler::onAppOpenAttribution(const std::string& text) {
    Raise(OnAppOpenAttribution, "onAppOpenAttribution", text);
}

void AttributionEventHandler::onAppOpenAttributionFailure(const std::string& text) {
    Raise(OnAppOpenAttributionFailure, "onAppOpenAttributionFailure", text);
}

void AttributionEventHandler::onInviteLinkGenerated(const std::string& text) {
    Raise(OnInviteLinkGenerated, "onInviteLinkGenerated", text);
}

void AttributionEventHandler::onInviteLinkGeneratedFailure(const std::string& text) {
    Raise(OnInviteLinkGeneratedFailure, "onInviteLinkGeneratedFailure", text);
}

void AttributionEventHandler::onOpenStoreLinkGenerated(const std::string& text) {
    Raise(OnOpenStoreLinkGenerated, "onOpenStoreLinkGenerated", text);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
