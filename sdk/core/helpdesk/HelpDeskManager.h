/*
 * Gives the game one entry point for player support. The base class holds the platform; the
 * methods here pass their arguments on unchanged and add no checks, queueing or state.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/PlatformManager.h"
#include "sdk/core/helpdesk/DummyHelpDeskPlatform.h"
#include "sdk/core/helpdesk/HelpDeskPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

// Player support: runs on the help-desk module's platform, or on the stand-by platform when none is
// installed, and forwards every operation to it.
class HelpDeskManager final : public PlatformManager<HelpDeskPlatformBase, DummyHelpDeskPlatform> {
public:
    HelpDeskManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // This and the forwards below dereference platform_ directly, so it must be set before any of
    // them is called.
    void ShowConversation() { platform_->ShowConversation(); }
    void ShowFAQs() { platform_->ShowFAQs(); }
    void ShowFAQSection(const std::string& sectionId) { platform_->ShowFAQSection(sectionId); }
    void Login(const std::string& userId) { platform_->Login(userId); }
    void Logout() { platform_->Logout(); }
    void SetLanguage(const std::string& languageCode) { platform_->SetLanguage(languageCode); }
    void SetPushToken(const std::string& token) { platform_->SetPushToken(token); }
    void HandlePushMessage(const std::map<std::string, std::string>& data) {
        platform_->HandlePushMessage(data);
    }
    void SetCustomIssueField(const std::string& key, const std::string& type, const std::string& value) {
        platform_->SetCustomIssueField(key, type, value);
    }
    // Passes on the platform's empty optional as it is, so "no count" stays distinct from zero.
    std::optional<int> UnreadMessageCount() const { return platform_->UnreadMessageCount(); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
