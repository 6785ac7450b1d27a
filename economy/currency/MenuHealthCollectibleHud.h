#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "economy/currency/ILivesStatus.h"
#include "economy/currency/MenuCollectibleHudBase.h"
#include "engine/time/DateTime.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Widgets {
class TimerText;
}  // namespace UI::Widgets

namespace UI::Currency {

// The menu bar's lives counter: the number of lives with the time to the next one, "full", or the
// unlimited-lives countdown. Hearts fly under the frame's lives container; arrivals punch the icon but
// do not count (the display follows the lives manager).
class MenuHealthCollectibleHud : public MenuCollectibleHudBase {
public:
    Engine::WeakRef<Widgets::TimerText> timerText;
    Engine::WeakRef<Engine::GameObject> fullText;
    Engine::WeakRef<Engine::UI::TextLabel> amountText;
    Engine::WeakRef<Engine::GameObject> infinitySign;
    Engine::WeakRef<Engine::GameObject> plus;
    // Read on every refresh; the counter shows nothing of the lives without one.
    std::shared_ptr<const ILivesStatus> livesStatus;

    Engine::Transform* Container() const override;

    // Refreshes the display from the lives status.
    void UpdateHud();
    void SetInfiniteTimer(Engine::DateTime waitUntil);

    // Seconds to the next life shown for the manager's remaining time within a period of renewDuration:
    // a remaining time of 0 or of a whole period is the whole period, anything else is brought into the
    // period (a negative one counted back from its end). None for a period of 0 or less.
    static std::optional<int64_t> CalculateRemainingTime(int64_t remainingTime, int64_t renewDuration);

protected:
    void Awake() override;
    void OnEnable() override;
    void NotifyCollectedAmount(int amount, Engine::Vector3 position, Engine::Vector2 offset) override;
    void SetAmountWithAnim(std::function<void()> onComplete) override;

private:
    void OnAnimCompleted(const std::string& id);
    void ShowLives(bool full, bool withTimer);

    bool cooldownErrorReported_ = false;
    Engine::ListenerToken loadingToken_ = 0;
};

}  // namespace UI::Currency
