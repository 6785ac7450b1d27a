/*
 * Drives the music source with a single volume tween at a time. App state changes, level start,
 * level end and unmuting all lead to SwitchTo, which either starts a clip at once or fades the
 * running one out and starts the new one from the fade-out's completion callback. FadeIn and
 * FadeOut share fadeTween_ and first call CompleteRunningFade, because each reads the source's
 * volume as the level to return to.
 */
#include "core/audio/MusicController.h"

#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Audio {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

namespace {

// A level track replacing the menu track takes 0.5 s out plus 0.5 s in; the way back takes 1.0 s
// plus 0.5 s.
constexpr float kSwitchFadeInSeconds = 0.5f;
constexpr float kFreshStartFadeInSeconds = 1.0f;
constexpr float kMenuFadeOutSeconds = 1.0f;
constexpr float kInGameFadeOutSeconds = 0.5f;

}  // namespace

void MusicController::Awake() {
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &MusicController::OnAppStateChanged);
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayPrepared>(), &MusicController::OnGameplayPrepared);
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayFinished>(), &MusicController::OnGameplayFinished);
    Subscribe(SettingChanged(), &MusicController::OnSettingChanged);
}

// A completed fade-out starts the pending track's fade-in, which must be completed as well: killing it
// halfway would leave the source at volume 0, and the next fade would start from that silence.
void MusicController::CompleteRunningFade() {
    while (fadeTween_.IsActive()) {
        // The handle leaves fadeTween_ before Complete runs, since the callback may store a new
        // fade-in there. Kill then hits only the old tween, and the next pass finishes the
        // fade-in.
        Engine::Tween running = std::exchange(fadeTween_, Engine::Tween());
        running.Complete();
        running.Kill();
    }
}

void MusicController::FadeOut(float duration, std::function<void()> completeAction) {
    CompleteRunningFade();
    Engine::AudioSource* source = Source();
    // Read only once earlier fades are completed. In mid-fade, a source meant to play at 0.75
    // might report 0.3, and 0.3 would become its lasting volume.
    const float startVolume = source->Volume();
    fadeTween_ = Engine::Tweens::To<float>([source] { return source->Volume(); },
                                           [source](float volume) { source->SetVolume(volume); }, 0.0f, duration)
                     .BindTo(*this)
                     .OnComplete([this, source, startVolume, completeAction = std::move(completeAction)] {
                         fadeTween_ = Engine::Tween();
                         source->Stop();
                         // Must precede completeAction: SwitchTo's action calls FadeIn, which
                         // takes the current volume as its target and would otherwise aim for 0.
                         source->SetVolume(startVolume);
                         if (completeAction) completeAction();
                     });
}

void MusicController::FadeIn(float duration) {
    CompleteRunningFade();
    Engine::AudioSource* source = Source();
    const float targetVolume = source->Volume();
    source->SetVolume(0);
    fadeTween_ = Engine::Tweens::To<float>([source] { return source->Volume(); },
                                           [source](float volume) { source->SetVolume(volume); }, targetVolume,
                                           duration)
                     .SetEase(Engine::Ease::InQuint)
                     .BindTo(*this)
                     .OnComplete([this, source, targetVolume] {
                         fadeTween_ = Engine::Tween();
                         source->SetVolume(targetVolume);
                     });
}

void MusicController::SwitchTo(const Engine::AudioClip& clip, float fadeOutDuration) {
    if (Source()->IsPlaying()) {
        // The clip is captured by value because the callback runs after SwitchTo has returned,
        // when the reference may no longer be valid.
        FadeOut(fadeOutDuration, [this, clip] {
            PlayLoopingSound(clip);
            FadeIn(kSwitchFadeInSeconds);
        });
        return;
    }
    PlayLoopingSound(clip);
    FadeIn(kFreshStartFadeInSeconds);
}

void MusicController::ReactToState(AppState state) {
    // States without a track fall through, so whatever is playing continues.
    if (state == AppState::Menu) SwitchTo(menuMusic_, kMenuFadeOutSeconds);
    else if (state == AppState::Gameplay) SwitchTo(inGameMusic_, kInGameFadeOutSeconds);
}

void MusicController::OnAppStateChanged(AppState /*previous*/, AppState current) {
    ReactToState(current);
}

void MusicController::OnGameplayPrepared(std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData> /*data*/) {
    SwitchTo(inGameMusic_, kInGameFadeOutSeconds);
}

void MusicController::OnGameplayFinished(bool /*success*/,
                                         std::shared_ptr<GameSystem::Gameplay::GameplayResultData> /*data*/) {
    SwitchTo(menuMusic_, kMenuFadeOutSeconds);
}

// Unmuted: the track of the current state from its beginning. Muted: the source runs on silently.
void MusicController::OnSettingChanged(bool muted) {
    if (muted) return;
    // With the source stopped, SwitchTo skips the fade-out and starts the track directly. A state
    // without a track, or no app manager, leaves it stopped.
    Source()->Stop();
    const GameSystem::Managers::AppManagerBase* app = GameSystem::Managers::AppManagerBase::Instance();
    ReactToState(app != nullptr ? app->CurrentAppState() : AppState::None);
}

}  // namespace Audio
