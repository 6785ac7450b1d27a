#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Kelmwick::UI::Widgets {

// Sun rays that pop in (scale from 0.01 to 1 over `popDuration`) and keep turning, neighbours in
// opposite directions. A pop duration of 0 or less shows the rays fully at once.
class JapaneseSunPop : public Engine::Component {
public:
    static constexpr float kPopStartScale = 0.01f;

    void SetParentCanvasGroup(Engine::UI::CanvasGroup* group) { parentCanvasGroup_ = group; }
    void AddSunImage(Engine::UI::Graphic* ray) { sunImages_.emplace_back(ray); }
    void SetPlayPopOnEnable(bool play) { playPopOnEnable_ = play; }
    void SetPopDuration(float seconds) { popDuration_ = seconds; }
    // Degrees per second.
    void SetTurnSpeed(float degreesPerSecond) { turnSpeed_ = degreesPerSecond; }

    void PlayPop();
    bool IsPopAnimationActive() const { return isPopAnimationActive_; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool HasPopTime() const;
    void SetScale(float scale);

    Engine::WeakRef<Engine::UI::CanvasGroup> parentCanvasGroup_;
    std::vector<Engine::WeakRef<Engine::UI::Graphic>> sunImages_;
    bool playPopOnEnable_ = false;
    float popDuration_ = 0.3f;
    float turnSpeed_ = 10.0f;
    bool isPopAnimationActive_ = false;
    float popAnimationStartTime_ = 0.0f;
};

}  // namespace Kelmwick::UI::Widgets
