#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

class GenericProgressBar;

// The chest popup's bar: the collected item's icon, the bar with "current/max", and the reward at its
// end with an optional amount.
class RewardProgressBar : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> collectedItemImage;
    Engine::WeakRef<::UI::Common::AdvancedImage> rewardImage;
    Engine::WeakRef<GenericProgressBar> fillBar;
    Engine::WeakRef<Engine::UI::TextLabel> progressText;
    Engine::WeakRef<Engine::UI::TextLabel> rewardAmountText;

    // Moves the bar there over time (when the bar has a timed fill).
    void SetPercent(float percent);
    void SetProgressText(int current, int max);
    void SetReward(std::shared_ptr<Engine::Sprite> sprite);
    void SetReward(std::shared_ptr<Engine::Sprite> sprite, int amount);
    void SetCollectedItemSprite(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace UI::Widgets
