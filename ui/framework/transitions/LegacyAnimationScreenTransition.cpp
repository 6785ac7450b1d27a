#include "ui/framework/transitions/LegacyAnimationScreenTransition.h"

#include <utility>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ClipPlayer.h"

namespace Vantor::UIFramework::Examples {

void LegacyAnimationScreenTransition::Animate(Engine::Transform* target,
                                              TransitionCallback callWhenFinished) {
    FinishRun();
    auto* player = target->GetGameObject()->GetComponent<Engine::ClipPlayer>();
    if (player == nullptr) {
        Common::AppLog::Error("[LegacyAnimationScreenTransition] No Animation component in " + target->Name(),
                              "Animate");
        if (callWhenFinished) callWhenFinished();
        return;
    }
    player->SetClip(clip_);
    previousCallbackWhenFinished_ = std::move(callWhenFinished);
    // An inactive object runs no routine: the play cannot be timed, so it finishes at once.
    if (!StartRoutine(Play(player))) FinishRun();
}

void LegacyAnimationScreenTransition::Stop(Engine::Transform* /*target*/) {
    FinishRun();
}

Engine::Routine LegacyAnimationScreenTransition::Play(Engine::ClipPlayer* player) {
    for (Engine::ClipState& state : player->States()) {
        state.SetTime(playReverse_ ? state.Length() : 0.0f);
        state.SetSpeed(playReverse_ ? -1.0f : 1.0f);
    }
    player->Play();
    co_await Engine::Wait::Seconds(clip_.lengthSeconds);
    FinishRun();
}

// The routines are stopped before the completion runs, so a new Animate from inside it keeps its own.
void LegacyAnimationScreenTransition::FinishRun() {
    TransitionCallback pending = std::exchange(previousCallbackWhenFinished_, nullptr);
    StopAllRoutines();
    if (pending) pending();
}

}  // namespace Vantor::UIFramework::Examples
