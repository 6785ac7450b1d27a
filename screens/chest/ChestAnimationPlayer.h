#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/chests/ChestType.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/render/TimelineRunner.h"
#include "screens/chest/ChestState.h"
#include "screens/chest/ChestTypeAnimDetailDict.h"

namespace Engine {
class BoneAnchor;
class ParticleSystem;
class SignalReactions;
class SkeletonView;
struct TimelineModel;
}  // namespace Engine

namespace UI::Popups::Chest::Animation {

// Plays a chest on the opening popup: its entrance, then an idle loop, then its opening, each a
// timeline driving the skeleton of that kind of chest. The timelines' signals end the entrance and
// open the chest.
class ChestAnimationPlayer : public Engine::Component {
public:
    // Set by the template builder.
    std::shared_ptr<Engine::TimelineModel> entranceTimeline;
    std::shared_ptr<Engine::TimelineModel> idleTimeline;
    std::shared_ptr<Engine::TimelineModel> openingTimeline;
    Engine::WeakRef<Engine::TimelineRunner> playableDirector;
    std::string chestEntranceSignal;
    std::string chestOpenSignal;
    Engine::WeakRef<Engine::SignalReactions> signalReceiver;
    ChestTypeAnimDetailDict chestTypeAnimDetailDict;
    Engine::WeakRef<Engine::BoneAnchor> boneFollowerGraphicBehind;
    Engine::WeakRef<Engine::BoneAnchor> boneFollowerGraphicFront;
    Engine::WeakRef<Engine::ParticleSystem> behindGlowParticle;
    Engine::WeakRef<Engine::ParticleSystem> frontExplosionParticle;

    Engine::Event<> OnEntranceEnd;
    // The world point the rewards fly out from.
    Engine::Event<Engine::Vector3> OnOpening;

    // Shows the chest of that kind, reset from the one before. A kind without a look logs an error
    // and leaves no chest current: nothing plays until another kind is set.
    void SetChestType(GameSystem::ChestSystem::ChestType chestType);
    const ChestAnimDetail* CurrentChestAnimDetail() const;
    Engine::SkeletonView* CurrentSkeleton() const;
    std::optional<ChestState> State() const { return state_; }

    void PlayEntranceAnimation();
    void PlayOpenChestAnim();
    // Throws std::out_of_range naming "state" for a value outside the enum.
    void PlayTimeline(ChestState state, Engine::TimelineWrap wrap);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleEntranceEnd();
    void HandleOpen();
    // Mutes the entrance's child tracks of the other side.
    void ChooseEntranceSide(bool enterFromLeft) const;
    void BindTimelines(Engine::SkeletonView* skeleton) const;

    std::optional<GameSystem::ChestSystem::ChestType> currentChestType_;
    std::optional<ChestState> state_;
};

}  // namespace UI::Popups::Chest::Animation
