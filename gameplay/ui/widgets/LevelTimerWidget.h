#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "gameplay/Forward.h"
#include "gameplay/ui/widgets/WidgetBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Widgets {

// The countdown of a timed level as "mm:ss". In the last seconds its end-of-time effect loops; 10 and
// 20 s before that it plays once. Focused over a lost level and at the level-time tutorials. Never
// prepared with timed gameplay off.
class LevelTimerWidget : public GameSystem::RevovaZevuvi::UI::WidgetBase {
public:
    static constexpr float EffectFadeSeconds = 0.5f;

    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::UiRect* view = nullptr;
    Engine::UI::TextLabel* timerText = nullptr;
    std::vector<Engine::UI::CanvasGroup*> timeEndOfEffects;

    // "LevelTimerWidget" (canvas) with "View" holding "TimerText" and "EndOfEffect_<i>" groups.
    static LevelTimerWidget* Build(Engine::Transform* parent, int effectGroupCount);

    // "mm:ss" of whole minutes and seconds.
    static std::string FormatTime(float seconds);

    void Prepare() override;
    void Show() override;
    void Hide() override;

    // Starts the looping effect when it is not running.
    void ShowEndOfEffects();
    bool EndOfEffectsPlaying() const { return endOfEffectsPlaying_; }

protected:
    void Awake() override;

private:
    void UpdateTime();
    void OnTimeStateChanged(bool running);
    void OnTutorialStepUpdated(std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData> step);
    void OnAdaptiveTutorialShown(GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType type);
    void RunEffects(bool looping);
    void StopEffects();
    void SlideIn();

    Engine::Vector2 initialPosition_{};
    bool endOfEffectsPlaying_ = false;
};

}  // namespace UI::Widgets
