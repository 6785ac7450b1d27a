/*
 * Stand-by help desk: each operation writes its name, and where harmless its arguments, to the
 * call log and returns. Nothing is stored, so calls do not affect one another and may come in any
 * order; a Login, for instance, changes nothing for a later ShowConversation.
 */
#include "sdk/core/helpdesk/DummyHelpDeskPlatform.h"

#include "engine/json/Json.h"
#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

void DummyHelpDeskPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
}

void DummyHelpDeskPlatform::ShowConversation() {
    DummyCallLog::Log("ShowConversation");
}

void DummyHelpDeskPlatform::ShowFAQs() {
    DummyCallLog::Log("ShowFAQs");
}

void DummyHelpDeskPlatform::ShowFAQSection(const std::string& sectionId) {
    DummyCallLog::Log("ShowFAQSection", sectionId);
}

void DummyHelpDeskPlatform::Login(const std::string& userId) {
    DummyCallLog::Log("Login", userId);
}

void DummyHelpDeskPlatform::Logout() {
    DummyCallLog::Log("Logout");
}

void DummyHelpDeskPlatform::SetLanguage(const std::string& languageCode) {
    DummyCallLog::Log("SetLanguage", languageCode);
}

void DummyHelpDeskPlatform::SetPushToken(const std::string& /*token*/) {
    // The token is a secret: its value stays out of the log.
    DummyCallLog::Log("SetPushToken");
}

// The whole map becomes one JSON value, so the message is logged as a single argument, keys and
// values included.
void DummyHelpDeskPlatform::HandlePushMessage(const std::map<std::string, std::string>& data) {
    DummyCallLog::Log("HandlePushMessage", Engine::Json(data));
}

void DummyHelpDeskPlatform::SetCustomIssueField(const std::string& key, const std::string& type,
                                                const std::string& value) {
    DummyCallLog::Log("SetCustomIssueField", key, type, value);
}

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
