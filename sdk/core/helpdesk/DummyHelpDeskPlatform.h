/*
 * Declares the help desk used when no module provides one. It overrides the full set of
 * operations, so the manager can forward calls without asking which platform it holds.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/helpdesk/HelpDeskPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

// No help-desk module: every operation only logs; there is no unread count.
class DummyHelpDeskPlatform final : public HelpDeskPlatformBase {
public:
    DummyHelpDeskPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : HelpDeskPlatformBase(monoHandler, std::move(settings)) {}

    // Fixed name by which this platform can be told apart from a module's.
    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void ShowConversation() override;
    void ShowFAQs() override;
    void ShowFAQSection(const std::string& sectionId) override;
    void Login(const std::string& userId) override;
    void Logout() override;
    void SetLanguage(const std::string& languageCode) override;
    void SetPushToken(const std::string& token) override;
    void HandlePushMessage(const std::map<std::string, std::string>& data) override;
    void SetCustomIssueField(const std::string& key, const std::string& type,
                             const std::string& value) override;
    // An empty optional means that no count exists, which differs from 0 unread messages; callers
    // must test it before reading the number.
    std::optional<int> UnreadMessageCount() const override { return std::nullopt; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
