#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/TextLabel.h"

namespace Kelmwick::UI::Widgets {

// Typewriter text: after `startDelay` one more character of the label's authored text every
// `timePerCharacter` seconds; the whole text stays for the rest of the run (`endDelay` and one
// character's time). A run then restarts (`loop`) or ends; each end raises OnAnimationFinished. With no
// time per character the whole text shows at once after the start delay.
class AnimatedTextWidget : public Engine::Component {
public:
    Engine::Event<> OnAnimationFinished;

    void SetTextMesh(Engine::UI::TextLabel* label) { textMesh_ = label; }
    void SetTimePerCharacter(float seconds) { timePerCharacter_ = seconds; }
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    void SetEndDelay(float seconds) { endDelay_ = seconds; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetStartOnEnable(bool start) { startOnEnable_ = start; }

    void StartAnimation();

    // Of the full text, in code points.
    int CharacterCount() const { return characterCount_; }
    // The last character shown (-1 before the first); -1 while idle.
    int CurrentCharacterIndex() const { return currentCharacterIndex_; }
    bool IsRunning() const { return animationStartTime_ >= 0.0f; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The character index due `elapsed` seconds into a run of `characters` characters.
    int IndexAt(float elapsed, int characters) const;
    void ShowUpTo(int index);

    float timePerCharacter_ = 0.1f;
    float startDelay_ = 0.0f;
    float endDelay_ = 0.0f;
    bool loop_ = true;
    bool startOnEnable_ = true;
    Engine::WeakRef<Engine::UI::TextLabel> textMesh_;
    std::string fullText_;
    int characterCount_ = 0;
    int currentCharacterIndex_ = -1;
    float animationStartTime_ = -1.0f;
};

}  // namespace Kelmwick::UI::Widgets
