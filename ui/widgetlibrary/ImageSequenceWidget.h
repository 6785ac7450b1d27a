#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/Image.h"

namespace Engine {
class Sprite;
}

namespace Kelmwick::UI::Widgets {

// A looping flip-book of sprites on its image, on real time (a paused game does not stop it). An
// empty set shows nothing; a rate of 0 frames a second or less ends at once on the last sprite.
class ImageSequenceWidget : public Engine::Component {
public:
    void SetSpriteSet(std::vector<std::shared_ptr<Engine::Sprite>> sprites) {
        spriteSet_ = std::move(sprites);
    }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    void SetFramesPerSecond(int frames) { framesPerSecond_ = frames; }
    void SetSequenceTimeScale(float scale) { sequenceTimeScale_ = scale; }

    void Play();
    // The frame shown stays.
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }
    int CurrentSpriteIndex() const { return currentSpriteIndex_; }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Show(int index);

    std::vector<std::shared_ptr<Engine::Sprite>> spriteSet_;
    bool playOnEnable_ = true;
    int framesPerSecond_ = 10;
    float sequenceTimeScale_ = 1.0f;
    bool isPlaying_ = false;
    Engine::WeakRef<Engine::UI::Image> image_;
    float totalPlayedTime_ = 0.0f;
    int currentSpriteIndex_ = -1;
};

}  // namespace Kelmwick::UI::Widgets
