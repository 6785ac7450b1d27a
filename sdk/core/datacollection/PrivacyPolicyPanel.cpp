/*
 * Behaviour of the consent panel: it shows one of two sub-panels, reports the player's choice once
 * and then destroys itself. The template built here wires the sub-panels that the show methods
 * switch between.
 */
#include "sdk/core/datacollection/PrivacyPolicyPanel.h"

#include "engine/loop/Application.h"
#include "engine/objects/Templates.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

void PrivacyPolicyPanel::Awake() {
    gdprTitleText_ = std::string(kTitlePrefix) + "\n" + Engine::Application::ProductName();
}

// Hides the other sub-panel as well, so the two are not visible together. A missing sub-panel is
// skipped.
void PrivacyPolicyPanel::ShowGDPRPanel() {
    if (auto* panel = gdprPanel.Get()) panel->SetActive(true);
    if (auto* panel = privacyPolicyPanel.Get()) panel->SetActive(false);
}

void PrivacyPolicyPanel::ShowPrivacyPolicyPanel() {
    if (auto* panel = gdprPanel.Get()) panel->SetActive(false);
    if (auto* panel = privacyPolicyPanel.Get()) panel->SetActive(true);
}

bool PrivacyPolicyPanel::IsGDPRPanelShown() const {
    const auto* panel = gdprPanel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

bool PrivacyPolicyPanel::IsPrivacyPolicyPanelShown() const {
    const auto* panel = privacyPolicyPanel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void PrivacyPolicyPanel::Close(bool accepted) {
    if (closed_) return;  // both buttons in one frame close it once
    // Set before the event, so a handler that presses a button again returns at the check above.
    closed_ = true;
    OnPanelClosed.Invoke(accepted);
    // Handlers are dropped only after they have been told, and before the object goes, so later
    // presses reach nobody.
    OnPanelClosed.Clear();
    OnTermsOfUseRequested.Clear();
    OnPrivacyPolicyRequested.Clear();
    Engine::Destroy(GetGameObject());
}

void PrivacyPolicyPanel::RegisterDefaultTemplate(const std::string& name) {
    if (name.empty() || Engine::Templates::Contains(name)) return;
    Engine::Templates::Register(name, [] {
        auto* root = Engine::GameObject::Create("PrivacyPolicyPanel");
        auto* gdpr = Engine::GameObject::Create("GDPRPanel", root->GetTransform());
        auto* privacy = Engine::GameObject::Create("PrivacyPolicyPanel", root->GetTransform());
        // Both start hidden; a show method turns one on.
        gdpr->SetActive(false);
        privacy->SetActive(false);
        auto* panel = root->AddComponent<PrivacyPolicyPanel>();
        panel->gdprPanel = gdpr;
        panel->privacyPolicyPanel = privacy;
        return root;
    });
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
