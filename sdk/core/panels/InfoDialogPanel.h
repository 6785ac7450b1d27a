#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// The SDK's message panel: shows one message to the player (a manager's user message, such as an
// unavailable rewarded ad) at the settings' vertical position until it is closed.
class InfoDialogPanel final : public Engine::Component {
public:
    void Initialize(const std::shared_ptr<Settings>& settings);
    void ShowMessage(const std::string& message);
    // The close button's press.
    void Close();

    bool IsShown() const;
    const std::string& Message() const { return message_; }
    float VerticalPosition() const { return verticalPosition_; }

    // Registers the plain panel under `name` unless a template of that name exists.
    static void RegisterDefaultTemplate(const std::string& name);

private:
    std::string message_;
    float verticalPosition_ = 0.0f;
};

}  // namespace Kelmwick::DaduzidozURE::Core
