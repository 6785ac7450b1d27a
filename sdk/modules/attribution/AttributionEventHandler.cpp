/*
 * Turns a callback that arrives as a method name and a text into one of the handler's events. A
 * constant table pairs each known name with a pointer to an event member, and HandleMessage walks
 * it to the first match, writes a debug line and raises that event on its own object. The table
 * holds no object, so all handler instances share it.
 */
#include "sdk/modules/attribution/AttributionEventHandler.h"

#include <array>
#include <string_view>

#include "engine/services/AttributionService.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

namespace {

using Core::SDKLog;
using Engine::AttributionService;

struct Callback {
    std::string_view method;
    // A pointer to member names the event without an object; HandleMessage binds it to itself with
    // this->*.
    Engine::Event<const std::string&> AttributionEventHandler::*event;
    std::string_view lineName;
};

constexpr std::array<Callback, 7> kCallbacks{{
    {AttributionService::kConversionSuccessMethod, &AttributionEventHandler::OnConversionDataSuccess,
     "OnConversionDataSuccess"},
    {AttributionService::kConversionFailMethod, &AttributionEventHandler::OnConversionDataFail,
     "onConversionDataFail"},
    {"onAppOpenAttribution", &AttributionEventHandler::OnAppOpenAttribution, "onAppOpenAttribution"},
    {"onAppOpenAttributionFailure", &AttributionEventHandler::OnAppOpenAttributionFailure,
     "onAppOpenAttributionFailure"},
    {"onInviteLinkGenerated", &AttributionEventHandler::OnInviteLinkGenerated, "onInviteLinkGenerated"},
    {"onInviteLinkGeneratedFailure", &AttributionEventHandler::OnInviteLinkGeneratedFailure,
     "onInviteLinkGeneratedFailure"},
    {"onOpenStoreLinkGenerated", &AttributionEventHandler::OnOpenStoreLinkGenerated,
     "onOpenStoreLinkGenerated"},
}};

}  // namespace

// Names are compared exactly, case included: "OnConversionDataSuccess" with a capital O finds no
// row, although the log line of that row is spelled so.
void AttributionEventHandler::HandleMessage(const std::string& method, const std::string& text) {
    for (const auto& callback : kCallbacks) {
        if (callback.method == method) {
            SDKLog::Debug(std::string(callback.lineName) + " called : " + text, "AttributionEventHandler");
            (this->*callback.event).Invoke(text);
            return;
        }
    }
    SDKLog::Error("The attribution callback has no method " + method + ".", "AttributionEventHandler");
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
