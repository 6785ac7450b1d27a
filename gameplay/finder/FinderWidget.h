#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "gameplay/ui/widgets/WidgetBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::FinderSystem {

// The HUD's finder offer: on FinderActivated it slides in once per level with a running timer and hides
// when the timer ends; a press (input Started) asks for a rewarded ad, and a watched ad hides the offer
// and sends FinderRequested. Presses wait while an ad answer is pending; an answer that arrives after
// the level was disposed is dropped.
class FinderWidget : public UI::WidgetBase {
public:
    // Fill of the timer image when the offer comes in and when it runs out.
    static constexpr float TimerFullFill = 0.95f;
    static constexpr float TimerEmptyFill = 0.05f;
    // Share of the offer's time the timer stays white before it turns red.
    static constexpr float TimerWhiteShare = 0.7f;

    Engine::UI::UiRect* view = nullptr;       // the offer's panel
    Engine::UI::UiRect* adView = nullptr;     // the ad badge
    Engine::UI::Image* timeView = nullptr;    // filled by the time left

    // "FinderWidget" (image and button) with "View" holding "AdView" and "TimeView".
    static FinderWidget* Build(Engine::Transform* parent);

    void Prepare() override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void OnButtonClicked() override;

    // The offer was shown in this level (it is not shown again until the next Prepare).
    bool IsShown() const { return isShown_; }
    bool IsAdPending() const { return adPending_; }
    bool IsTimerRunning() const { return timeFill_.IsActive(); }

protected:
    void Awake() override;

private:
    void StartTimer();
    void StopAnimations();
    void OnAdAnswered(uint32_t request, bool watched);

    bool isShown_ = false;
    bool adPending_ = false;
    // Counts requests and disposals: an answer whose number is not the latest is stale.
    uint32_t adRequest_ = 0;
    Engine::Vector2 initialPosition_;
    Engine::Tween slide_;
    Engine::Tween badgePunch_;
    Engine::Tween timeFill_;
    Engine::TweenSequence timeColorSequence_;
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
