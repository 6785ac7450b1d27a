/*
 * Holds one message and shows or hides itself through its object's active state, which IsShown
 * reads back. A new message replaces the last, and closing keeps the text.
 */
#include "sdk/core/panels/InfoDialogPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"

namespace Kelmwick::DaduzidozURE::Core {

void InfoDialogPanel::Initialize(const std::shared_ptr<Settings>& settings) {
    // Without settings the position keeps its value, 0 at first.
    if (settings) verticalPosition_ = settings->InfoDialogVerticalPosition;
}

void InfoDialogPanel::ShowMessage(const std::string& message) {
    message_ = message;
    GetGameObject()->SetActive(true);
}

void InfoDialogPanel::Close() {
    GetGameObject()->SetActive(false);
}

bool InfoDialogPanel::IsShown() const {
    return GetGameObject()->ActiveSelf();
}

void InfoDialogPanel::RegisterDefaultTemplate(const std::string& name) {
    if (name.empty() || Engine::Templates::Contains(name)) return;
    Engine::Templates::Register(name, [] {
        auto* root = Engine::GameObject::Create("InfoDialogPanel");
        root->AddComponent<InfoDialogPanel>();
        // Built hidden, so that ShowMessage is what brings the panel up.
        root->SetActive(false);
        return root;
    });
}

}  // namespace Kelmwick::DaduzidozURE::Core
