#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/Forward.h"
#include "core/audio/BaseSoundController.h"
#include "core/managers/AppState.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"

namespace Audio {

// The looping background music: the menu track in the menu, the level track in a level, switched with
// a fade-out of the running track and a fade-in of the new one. A fade always gives the source back
// the volume it had when the fade began.
class MusicController : public BaseSoundController {
public:
    const Engine::AudioClip& MenuMusic() const { return menuMusic_; }
    void SetMenuMusic(Engine::AudioClip clip) { menuMusic_ = std::move(clip); }
    const Engine::AudioClip& InGameMusic() const { return inGameMusic_; }
    void SetInGameMusic(Engine::AudioClip clip) { inGameMusic_ = std::move(clip); }

    // From silence (in-quint) to the main source's current volume.
    void FadeIn(float duration);
    // To silence, then stops the source, restores its volume and runs `completeAction`.
    void FadeOut(float duration, std::function<void()> completeAction = {});

    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void OnGameplayPrepared(std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData> data);
    void OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> data);

protected:
    void Awake() override;

private:
    void OnSettingChanged(bool muted);
    // Plays the track of `state`, if it has one.
    void ReactToState(GameSystem::Managers::AppState state);
    void SwitchTo(const Engine::AudioClip& clip, float fadeOutDuration);
    void CompleteRunningFade();

    Engine::AudioClip menuMusic_;
    Engine::AudioClip inGameMusic_;
    Engine::Tween fadeTween_;
};

}  // namespace Audio
