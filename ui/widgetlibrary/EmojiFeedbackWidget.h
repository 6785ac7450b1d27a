#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Kelmwick::UI::Widgets {

// One particle burst on its own system, textured with an emoji drawn at random from the positive or
// the negative set. A burst still running is stopped and cleared first.
class EmojiFeedbackWidget : public Engine::Component {
public:
    enum class Feedback { Positive = 0, Negative = 1 };

    void SetPositiveEmojis(std::vector<std::shared_ptr<Engine::Texture>> emojis) {
        positiveEmojis_ = std::move(emojis);
    }
    void SetNegativeEmojis(std::vector<std::shared_ptr<Engine::Texture>> emojis) {
        negativeEmojis_ = std::move(emojis);
    }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    void SetAwakeFeedback(Feedback feedback) { awakeFeedback_ = feedback; }

    void PlayPositiveFeedback() { Play(positiveEmojis_, "positive"); }
    void PlayNegativeFeedback() { Play(negativeEmojis_, "negative"); }

private:
    void Awake() override;
    void OnEnable() override;
    // An empty set is a template fault: reported, nothing played.
    void Play(const std::vector<std::shared_ptr<Engine::Texture>>& emojis, const char* kind);

    std::vector<std::shared_ptr<Engine::Texture>> positiveEmojis_;
    std::vector<std::shared_ptr<Engine::Texture>> negativeEmojis_;
    bool playOnEnable_ = false;
    Feedback awakeFeedback_ = Feedback::Positive;
    Engine::WeakRef<Engine::ParticleSystem> particleSystem_;
};

}  // namespace Kelmwick::UI::Widgets
