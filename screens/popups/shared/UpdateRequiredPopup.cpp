#include "screens/popups/shared/UpdateRequiredPopup.h"

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/platform/UrlOpener.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups {

void UpdateRequiredPopup::Awake() {
    Vantor::UIFramework::AWindowController<>::Awake();
    if (auto* button = updateButton.Get())
        Subscribe(button->OnClick(), &UpdateRequiredPopup::OnUpdateClicked);
}

std::string UpdateRequiredPopup::StorePageUrl() {
    return std::string(kStorePagePrefix) + Engine::Application::Identifier();
}

void UpdateRequiredPopup::OnUpdateClicked() {
    const std::string url = StorePageUrl();
    // On the engine's log whatever the game's log level: the device leaves the game here.
    Engine::Log::Info("UpdateRequiredPopup: opening the store page " + url);
    Engine::UrlOpener::Open(url);
}

}  // namespace UI::Popups
