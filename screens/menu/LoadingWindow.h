#pragma once

#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "ui/framework/controllers/AWindowController.h"

namespace UI::Windows::MainMenu {

// A window form of the boot loader's wait: a fixed first wait, then until the consent check has
// finished and the remote configuration has arrived (the latter at most extendedDuration after the first
// wait); then it announces LoadingFinished. It stays open: whoever opened it closes it.
class LoadingWindow : public Vantor::UIFramework::AWindowController<> {
public:
    static constexpr std::string_view TemplateName = "LoadingWindow";

    // Seconds of game time.
    float loadingDuration = 3.0f;
    float extendedDuration = 3.0f;

    bool IsRemoteFetched() const { return isRemoteFetched_; }
    bool IsConsentFinished() const { return isConsentFinished_; }

protected:
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    Engine::Routine Wait();
    void LoadingCompleted();

    bool isRemoteFetched_ = false;
    bool isConsentFinished_ = false;
    Engine::ListenerToken remoteFetched_ = 0;
    Engine::ListenerToken consentFinished_ = 0;
};

}  // namespace UI::Windows::MainMenu
