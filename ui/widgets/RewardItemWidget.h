#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Data::RewardData {
class RewardData;
}  // namespace GameSystem::Data::RewardData

namespace UI::Common {
class ImageWithShadowWidget;
}  // namespace UI::Common

namespace UI::Widgets {

// One reward on screen: its icon, its amount (or the unlimited time) and a fly-in into place, after which
// it floats up and down.
class RewardItemWidget : public Engine::Component {
public:
    // The id of every item's floating loop: a kill by it stops them all.
    static constexpr std::string_view FloatingAnimId = "FloatingAnim";

    // Set by the template builder.
    Engine::WeakRef<Engine::GameObject> infiniteGO;
    Engine::WeakRef<::UI::Common::ImageWithShadowWidget> iconImages;
    Engine::WeakRef<Engine::UI::TextLabel> amountText;
    float floatingHeight = 0.03f;   // world units
    float floatingDuration = 4.0f;  // seconds a float up and down takes

    // Shows the reward. A reward without an icon of its own (an avatar, a frame) shows none, with an
    // error line.
    void SetData(std::shared_ptr<const GameSystem::Data::RewardData::RewardData> rewardData);
    const std::shared_ptr<const GameSystem::Data::RewardData::RewardData>& RewardData() const {
        return rewardData_;
    }
    void SetVisualsFromOther(const RewardItemWidget& other);

    // Flies from `from` to `to` (world points) while growing from 0 to `toScale`, both over duration +
    // delay with an overshoot; `onComplete` runs when the move ends, then the item floats.
    void PlayAnimation(std::function<void()> onComplete, Engine::Vector3 from, Engine::Vector3 to,
                       float toScale, float duration, float delay);
    bool IsFlying() const { return sequence_.IsActive(); }

    virtual void SetAmountText();
    // Pool hooks: a new copy is hidden; a taken one is shown at rest; a returned one stops and hides.
    virtual void OnCreatedFromPool();
    virtual void OnReturnToPool();
    virtual void OnTakeFromPool();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartFloating();
    void StopAnimations();

    Engine::WeakRef<Engine::UI::UiRect> rectTransform_;
    Engine::TweenSequence sequence_;
    Engine::Vector3 startFloatingPosition_;
    std::shared_ptr<const GameSystem::Data::RewardData::RewardData> rewardData_;
};

}  // namespace UI::Widgets
