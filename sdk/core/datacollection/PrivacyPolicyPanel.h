#pragma once

#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The SDK's own consent panel: a GDPR sub-panel (title, reject, accept, terms of use, privacy policy)
// and a privacy-policy sub-panel (the same four buttons). Both accept buttons close it with true, both
// reject buttons with false. Made from a template; RegisterDefaultTemplate builds the plain one.
class PrivacyPolicyPanel final : public Engine::Component {
public:
    static constexpr std::string_view kTitlePrefix = "Thanks for Playing";

    Engine::Event<bool> OnPanelClosed;  // accepted
    Engine::Event<> OnTermsOfUseRequested;
    Engine::Event<> OnPrivacyPolicyRequested;

    // Set by the template's builder.
    Engine::WeakRef<Engine::GameObject> gdprPanel;
    Engine::WeakRef<Engine::GameObject> privacyPolicyPanel;

    void ShowGDPRPanel();
    void ShowPrivacyPolicyPanel();
    bool IsGDPRPanelShown() const;
    bool IsPrivacyPolicyPanelShown() const;
    const std::string& GDPRTitleText() const { return gdprTitleText_; }

    // The buttons of whichever sub-panel is shown.
    void AcceptButtonPressed() { Close(true); }
    void RejectButtonPressed() { Close(false); }
    void TermsOfUseButtonPressed() { OnTermsOfUseRequested.Invoke(); }
    void PrivacyPolicyButtonPressed() { OnPrivacyPolicyRequested.Invoke(); }

    // Registers the plain panel under `name` unless a template of that name exists.
    static void RegisterDefaultTemplate(const std::string& name);

protected:
    void Awake() override;

private:
    void Close(bool accepted);

    std::string gdprTitleText_;
    bool closed_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
