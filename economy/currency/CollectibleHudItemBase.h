#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"

namespace Engine {
class ClipPlayer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace UI::Currency {

class ICollectibleHudItemData;

// One item flying from where a reward was shown into a counter. It grows in, takes a curved first path,
// then flies straight to the target as it stood when the flight began, reports its arrival (the counter
// takes its share then) and, after its trail has faded, the end of its animation.
class CollectibleHudItemBase : public Engine::Component {
public:
    static constexpr std::string_view PlayAnimName = "Play";

    Engine::Event<CollectibleHudItemBase*> OnRewardEard;
    Engine::Event<CollectibleHudItemBase*> OnAnimationEnd;

    // Set by the item's template.
    Engine::WeakRef<Engine::ClipPlayer> animator;
    Engine::WeakRef<Engine::UI::Image> image;
    std::vector<Engine::WeakRef<Engine::ParticleSystem>> particleSystems;

    int Id() const { return id_; }
    const std::string& AnimId() const { return animId_; }
    const ICollectibleHudItemData* Data() const { return data_; }
    bool IsFlying() const { return animSequence_.IsActive(); }

    // The tuning must outlive the flight (the counters' tunings live as long as they do).
    virtual void Setup(std::string_view animId, int id, const ICollectibleHudItemData* data);
    virtual void OnCreatedFromPool();
    virtual void OnTakeFromPool();
    // Starts at the world point, its local z set to 0, toward `target`.
    virtual void Play(Engine::Transform* target, Engine::Vector3 worldPos, float delay);
    // The viewport point converted to the interface's world first.
    virtual void Play(Engine::Transform* target, Engine::Vector2 viewportPos, float delay);
    virtual void OnReturnToPool();

protected:
    // What a kind of item adds to the common flight.
    virtual void OnFlightStarted() {}
    virtual void OnAppeared() {}
    virtual void OnFirstMoveEnded() {}
    virtual void OnFlightEnded() {}
    // The longest main duration of the trail effects: the item waits that long after arriving.
    float TrailDuration() const;
    void SetTrailsActive(bool active);

    void OnDisable() override;
    void OnDestroy() override;

    virtual void HandleRewardEarned(const std::string& animId, int id);
    virtual void HandleAnimationEnd(const std::string& animId, int id);

private:
    void StartAnimation(float delay, Engine::Vector3 start);

    int id_ = 0;
    std::string animId_;
    const ICollectibleHudItemData* data_ = nullptr;
    Engine::WeakRef<Engine::Transform> targetTransform_;
    Engine::TweenSequence animSequence_;
};

}  // namespace UI::Currency
