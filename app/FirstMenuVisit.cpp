/*
 * Schedules the callback when the menu is entered, and ignores further entries while that call is
 * pending or once it has run.
 */
#include "app/FirstMenuVisit.h"

#include <utility>

#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/tween/Tweens.h"

namespace Game {

using GameSystem::Managers::AppState;

FirstMenuVisit::FirstMenuVisit(std::function<void()> onVisit)
    : onVisit_(std::move(onVisit)),
      stateListener_(
          Vantor::Utils::Signals::Get<::Common::AppStateChanged>().Subscribe([this](AppState, AppState next) {
              if (next != AppState::Menu || done_ || pending_.IsActive()) return;
              pending_ = Engine::Tweens::DelayedCall(
                  0.0f, [this] { Visit(); }, true);
          })) {}

FirstMenuVisit::~FirstMenuVisit() {
    // The scheduled call captures this, so it must not outlive the object.
    pending_.Kill();
}

void FirstMenuVisit::Visit() {
    // Set first, so a menu entry during the callback schedules nothing.
    done_ = true;
    onVisit_();
}

}  // namespace Game
