/*
 * Reveals a label's text by setting ever longer prefixes of a stored copy. Awake takes the copy,
 * StartAnimation marks the start time, and Update derives the character due from the elapsed time,
 * so a slow frame catches up by showing several at once. A negative animationStartTime_ means that
 * no run is active.
 */
#include "ui/widgetlibrary/AnimatedTextWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"

namespace Kelmwick::UI::Widgets {
namespace {

bool IsContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx: of the two bytes of "é", C3 and A9, only A9
    // matches.
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

std::string FirstCharacters(const std::string& text, int count) {
    size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        // Stops at the first byte of the character after the last one wanted: for "Héy" and 2 it
        // stops at "y", byte 3, and keeps "Hé".
        if (!IsContinuationByte(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace

// The text has to be read before StartAnimation clears the label. Without a label, the stored text
// stays empty.
void AnimatedTextWidget::Awake() {
    Engine::UI::TextLabel* label = textMesh_.Get();
    if (label == nullptr) return;
    fullText_ = label->Text();
    // Characters are code points: a cut never splits one.
    characterCount_ = static_cast<int>(
        std::count_if(fullText_.begin(), fullText_.end(), [](char c) { return !IsContinuationByte(c); }));
    label->SetText({});
}

void AnimatedTextWidget::OnEnable() {
    if (startOnEnable_) StartAnimation();
}

void AnimatedTextWidget::StartAnimation() {
    animationStartTime_ = Engine::Time::ScaledTime();
    currentCharacterIndex_ = -1;
    if (Engine::UI::TextLabel* label = textMesh_.Get()) label->SetText({});
}

int AnimatedTextWidget::IndexAt(float elapsed, int characters) const {
    if (elapsed < startDelay_) return -1;
    if (timePerCharacter_ <= 0.0f) return characters - 1;
    // The first character waits one full step: with a delay of 0.5 and 0.25 per character, 0.75 s
    // gives 1 - 1 = 0. The limit is applied as a float, before the cast, so a huge quotient cannot
    // overflow the int.
    const float due = std::floor((elapsed - startDelay_) / timePerCharacter_) - 1.0f;
    return static_cast<int>(std::min(due, static_cast<float>(characters - 1)));
}

void AnimatedTextWidget::Update() {
    if (animationStartTime_ < 0.0f) return;
    const float elapsed = Engine::Time::ScaledTime() - animationStartTime_;
    const int characters = characterCount_;
    // One step more than there are characters, which holds the full text for that long: 3
    // characters at 0.25 s take 1 s besides the delays.
    const float runLength =
        startDelay_ + endDelay_ + std::max(timePerCharacter_, 0.0f) * static_cast<float>(characters + 1);
    if (elapsed >= startDelay_ && elapsed > runLength) {
        if (loop_) {
            StartAnimation();
        } else {
            currentCharacterIndex_ = -1;
            animationStartTime_ = -1.0f;
        }
        // Raised after the state is settled, so a listener may call StartAnimation without having
        // it undone here.
        OnAnimationFinished.Invoke();
        return;
    }
    ShowUpTo(IndexAt(elapsed, characters));
}

void AnimatedTextWidget::ShowUpTo(int index) {
    if (index == currentCharacterIndex_) return;
    currentCharacterIndex_ = index;
    if (Engine::UI::TextLabel* label = textMesh_.Get()) label->SetText(FirstCharacters(fullText_, index + 1));
}

}  // namespace Kelmwick::UI::Widgets
