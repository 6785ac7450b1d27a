#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

// The contract of a player-support service: conversations, FAQ views, the player's identity and
// language, push routing and custom issue fields.
class HelpDeskPlatformBase : public PlatformBase {
public:
    virtual void ShowConversation() = 0;
    virtual void ShowFAQs() = 0;
    virtual void ShowFAQSection(const std::string& sectionId) = 0;
    virtual void Login(const std::string& userId) = 0;
    virtual void Logout() = 0;
    virtual void SetLanguage(const std::string& languageCode) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void HandlePushMessage(const std::map<std::string, std::string>& data) = 0;
    // type: the field's kind code ("n" for a number, "s" for a text...).
    virtual void SetCustomIssueField(const std::string& key, const std::string& type,
                                     const std::string& value) = 0;
    // Messages the player has not read; none when the service does not know.
    virtual std::optional<int> UnreadMessageCount() const = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
