/*
 * Turns a running clock into a sprite index each frame and touches the image only when that index
 * changes. Play rewinds the clock.
 */
#include "ui/widgetlibrary/ImageSequenceWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Kelmwick::UI::Widgets {

void ImageSequenceWidget::Awake() {
    image_ = GetComponent<Engine::UI::Image>();
}

void ImageSequenceWidget::OnEnable() {
    if (playOnEnable_) Play();
}

void ImageSequenceWidget::Play() {
    totalPlayedTime_ = 0.0f;
    // Matches no sprite, so the first Show after a restart sets the image even for index 0.
    currentSpriteIndex_ = -1;
    isPlaying_ = true;
}

void ImageSequenceWidget::LateUpdate() {
    if (!isPlaying_ || spriteSet_.empty()) return;
    const int last = static_cast<int>(spriteSet_.size()) - 1;
    if (framesPerSecond_ <= 0) {
        Show(last);
        isPlaying_ = false;
        return;
    }
    const float fps = static_cast<float>(framesPerSecond_);
    // At 10 frames a second, 0.25 s gives index 2. The cap covers rounding at the loop's end.
    Show(std::min(static_cast<int>(std::floor(totalPlayedTime_ * fps)), last));
    const float loopLength = static_cast<float>(spriteSet_.size()) / fps;
    // The remainder carries over: in a 0.5 s loop, 0.52 becomes 0.02.
    totalPlayedTime_ =
        std::fmod(totalPlayedTime_ + Engine::Time::UnscaledDeltaTime() * sequenceTimeScale_, loopLength);
}

void ImageSequenceWidget::Show(int index) {
    if (index == currentSpriteIndex_) return;
    currentSpriteIndex_ = index;
    if (Engine::UI::Image* image = image_.Get()) image->SetSprite(spriteSet_[static_cast<size_t>(index)]);
}

}  // namespace Kelmwick::UI::Widgets
