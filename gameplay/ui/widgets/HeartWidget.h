#pragma once

#include "gameplay/ui/widgets/WidgetBase.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {

class TimerWidget;

// The mistakes left of a level with lives. On level 1 and while the unlimited-live booster runs it
// shows the infinity mark (the booster with its countdown, then the count once it ends). Hidden and
// never prepared with live gameplay off.
class HeartWidget : public GameSystem::RevovaZevuvi::UI::WidgetBase {
public:
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::TextLabel* countText = nullptr;
    TimerWidget* timerWidget = nullptr;
    Engine::GameObject* infinityView = nullptr;

    // "HeartWidget" with its canvas, "CountText", "TimerWidget" and "InfinityView".
    static HeartWidget* Build(Engine::Transform* parent);

    void Open() override;
    void Prepare() override;
    void Dispose() override;

private:
    void CheckUnlimitedLives();
    void OnTimerEnd();
    void OnMistakeUpdated();
    void ShowCount();
    void ShowInfinity();
    void StopTimerEndListening();

    Engine::ListenerToken timerEndToken_ = 0;
};

}  // namespace UI::Widgets
