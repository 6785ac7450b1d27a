#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "ui/Forward.h"

namespace GameSystem::Managers {

// Pauses the running level while announced popups (settings, buy-booster, no-ads, daily tasks) are
// open: a pause when the first opens, a resume when the last closes during gameplay. Live between
// Prepare and Dispose of its level.
class PopupController : public Engine::Component {
public:
    Engine::Event<> OnPausedLevel;
    Engine::Event<> OnResumedLevel;

    void Prepare();
    // Forgets the open popups and stops listening.
    void Dispose();

    const std::vector<UI::ScreenId>& OpenScreens() const { return _screens; }

private:
    void OnPopupOpened(UI::ScreenId screenId);
    void OnPopupClosed(UI::ScreenId screenId);

    std::vector<UI::ScreenId> _screens;
    Engine::Subscription popupOpened_;
    Engine::Subscription popupClosed_;
};

}  // namespace GameSystem::Managers
