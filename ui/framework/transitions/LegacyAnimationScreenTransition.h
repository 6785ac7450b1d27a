#pragma once

#include <utility>

#include "engine/render/AnimationClip.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace Engine {
class ClipPlayer;
}

namespace Vantor::UIFramework::Examples {

// Plays a clip on the target's ClipPlayer, forwards or from its end backwards, and completes after the
// clip's length. Stop and a new Animate finish the running play: its completion runs at once.
class LegacyAnimationScreenTransition : public ATransitionComponent {
public:
    const Engine::AnimationClip& Clip() const { return clip_; }
    void SetClip(Engine::AnimationClip clip) { clip_ = std::move(clip); }
    bool PlayReverse() const { return playReverse_; }
    void SetPlayReverse(bool playReverse) { playReverse_ = playReverse; }

    void Animate(Engine::Transform* target, TransitionCallback callWhenFinished) override;
    void Stop(Engine::Transform* target) override;

private:
    void FinishRun();
    Engine::Routine Play(Engine::ClipPlayer* player);

    Engine::AnimationClip clip_;
    bool playReverse_ = false;
    TransitionCallback previousCallbackWhenFinished_;
};

}  // namespace Vantor::UIFramework::Examples
