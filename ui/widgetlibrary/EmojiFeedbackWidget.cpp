/*
 * Plays an emoji burst on the particle system that Awake looks up on the same object. Enabling the
 * component can start one by itself, and that path and the public calls all end in Play.
 */
#include "ui/widgetlibrary/EmojiFeedbackWidget.h"

#include <string>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Kelmwick::UI::Widgets {

void EmojiFeedbackWidget::Awake() {
    particleSystem_ = GetComponent<Engine::ParticleSystem>();
}

void EmojiFeedbackWidget::OnEnable() {
    if (!playOnEnable_) return;
    if (awakeFeedback_ == Feedback::Negative)
        PlayNegativeFeedback();
    else
        PlayPositiveFeedback();
}

void EmojiFeedbackWidget::Play(const std::vector<std::shared_ptr<Engine::Texture>>& emojis,
                               const char* kind) {
    Engine::ParticleSystem* system = particleSystem_.Get();
    if (system == nullptr) return;
    if (emojis.empty()) {
        ::Common::AppLog::Error(std::string("No ") + kind + " emojis on " + GetGameObject()->Name(),
                                "EmojiFeedbackWidget.Play");
        return;
    }
    // Cleared before the texture changes, since particles still alive draw with the same material
    // and would switch emoji in mid-air.
    if (system->IsPlaying()) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The index relies on Range leaving out its upper bound: three emojis give 0 to 2.
    system->SharedMaterial()->SetMainTexture(
        emojis[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(emojis.size())))]);
    system->Play();
}

}  // namespace Kelmwick::UI::Widgets
