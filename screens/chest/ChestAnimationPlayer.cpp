/*
 * Shows one chest at a time and runs its entrance, idle and opening timelines on a single runner.
 * SetChestType comes first: it puts the previous chest away, readies the new skeleton and binds
 * the tracks of all three timelines to it. The play methods then only swap the runner's asset.
 * Signals raised by the timelines come back through the receiver to HandleEntranceEnd, which
 * starts the idle loop, and HandleOpen, which fires the bursts and tells listeners where the
 * rewards start.
 */
#include "screens/chest/ChestAnimationPlayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/BoneAnchor.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineModel.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Popups::Chest::Animation {

namespace {

constexpr const char* kFollowedBone = "Particle";
constexpr const char* kFallbackBone = "Root";

// The object is activated first because Reset and PlayEntranceAnimation leave these particles
// switched off.
void Burst(Engine::ParticleSystem* particle) {
    if (particle == nullptr) return;
    particle->GetGameObject()->SetActive(true);
    particle->Play();
}

}  // namespace

// The signal names and references are read here once, so they must be set before the component
// wakes.
void ChestAnimationPlayer::Awake() {
    if (Engine::SignalReactions* reactions = signalReceiver.Get()) {
        reactions->Reaction(chestEntranceSignal).Add(this, &ChestAnimationPlayer::HandleEntranceEnd);
        reactions->Reaction(chestOpenSignal).Add(this, &ChestAnimationPlayer::HandleOpen);
    }
    if (Engine::TimelineRunner* runner = playableDirector.Get())
        runner->SetSignalReceiver(signalReceiver.Get());
}

// Looks the reactions up by the same names as Awake, so the names must not change in between.
void ChestAnimationPlayer::OnDestroy() {
    if (Engine::SignalReactions* reactions = signalReceiver.Get()) {
        reactions->Reaction(chestEntranceSignal).Remove(this, &ChestAnimationPlayer::HandleEntranceEnd);
        reactions->Reaction(chestOpenSignal).Remove(this, &ChestAnimationPlayer::HandleOpen);
    }
}

// Null before the first SetChestType and also after a kind that has no look.
const ChestAnimDetail* ChestAnimationPlayer::CurrentChestAnimDetail() const {
    return currentChestType_ ? chestTypeAnimDetailDict.Find(*currentChestType_) : nullptr;
}

Engine::SkeletonView* ChestAnimationPlayer::CurrentSkeleton() const {
    const ChestAnimDetail* detail = CurrentChestAnimDetail();
    return detail != nullptr ? detail->skeletonGraphic.Get() : nullptr;
}

void ChestAnimationPlayer::SetChestType(GameSystem::ChestSystem::ChestType chestType) {
    // Has to run while currentChestType_ still names the old chest; after the reset below its
    // skeleton and burst could no longer be found and would stay visible.
    if (const ChestAnimDetail* previous = CurrentChestAnimDetail()) previous->Reset();
    if (Engine::TimelineRunner* runner = playableDirector.Get()) runner->Stop();
    state_.reset();
    currentChestType_.reset();
    const ChestAnimDetail* detail = chestTypeAnimDetailDict.Find(chestType);
    if (detail == nullptr) {
        ::Common::AppLog::Error(
            fmt::format("No chest animation for chest type {0}; the chest is shown without one",
                        Engine::ToString(chestType)),
            "SetChestType");
        return;
    }
    currentChestType_ = chestType;
    Engine::SkeletonView* skeleton = detail->skeletonGraphic.Get();
    if (skeleton != nullptr) {
        skeleton->GetGameObject()->SetActive(true);
        // Set in both cases, because kinds may share a skeleton and a mirrored one would otherwise
        // stay flipped for the next.
        skeleton->SetScaleX(detail->isMirroredX ? -1.0f : 1.0f);
        // A missing skin is only logged: the chest still gets its entrance side, bindings and
        // anchors.
        const bool hasSkin = skeleton->HasSkins() && skeleton->Model()->HasSkin(detail->skinName);
        if (hasSkin)
            skeleton->SetSkin(detail->skinName);
        else
            ::Common::AppLog::Error(fmt::format("Skin name not found: {0}", detail->skinName),
                                    "SetChestType");
        skeleton->SetEmptyAnimation(0);
    }
    ChooseEntranceSide(detail->isEnterFromLeft);
    BindTimelines(skeleton);
    // The anchors need a bone that exists, so a skeleton without the particle bone is followed at
    // its root.
    const char* bone =
        skeleton != nullptr && skeleton->FindBone(kFollowedBone) != nullptr ? kFollowedBone : kFallbackBone;
    for (Engine::BoneAnchor* anchor : {boneFollowerGraphicBehind.Get(), boneFollowerGraphicFront.Get()})
        if (anchor != nullptr && skeleton != nullptr) anchor->Follow(skeleton, bone);
}

// Looks only at the children of the first track. A name containing "Left" belongs to the left side
// and any other name to the right, so for a left entry "EntranceLeft" plays and "EntranceRight" is
// muted. Both values are written each time, since the timeline is shared by all kinds.
void ChestAnimationPlayer::ChooseEntranceSide(bool enterFromLeft) const {
    if (entranceTimeline == nullptr || entranceTimeline->tracks.empty()) return;
    for (Engine::TimelineTrack& child : entranceTimeline->tracks.front().children) {
        const bool leftTrack = child.name.find("Left") != std::string::npos;
        child.muted = leftTrack != enterFromLeft;
    }
}

// Binds every top-level track by name in all three timelines at once, so a later change of
// timeline needs no new binding.
void ChestAnimationPlayer::BindTimelines(Engine::SkeletonView* skeleton) const {
    Engine::TimelineRunner* runner = playableDirector.Get();
    if (runner == nullptr) return;
    for (const auto& timeline : {entranceTimeline, idleTimeline, openingTimeline}) {
        if (timeline == nullptr) continue;
        for (const Engine::TimelineTrack& track : timeline->tracks) runner->Bind(track.name, skeleton);
    }
}

// The glow and explosion belong to no single chest, so Reset does not hide them; what an earlier
// opening left on is cleared here.
void ChestAnimationPlayer::PlayEntranceAnimation() {
    ::UI::Common::UIExtensions::SetShown(behindGlowParticle.Get(), false);
    ::UI::Common::UIExtensions::SetShown(frontExplosionParticle.Get(), false);
    PlayTimeline(ChestState::Entrance, Engine::TimelineWrap::Once);
}

void ChestAnimationPlayer::PlayOpenChestAnim() {
    PlayTimeline(ChestState::Opening, Engine::TimelineWrap::Once);
}

// Without a runner nothing changes, state_ included. An unknown state throws after the runner has
// stopped but before state_ is written, so the last state remains.
void ChestAnimationPlayer::PlayTimeline(ChestState state, Engine::TimelineWrap wrap) {
    Engine::TimelineRunner* runner = playableDirector.Get();
    if (runner == nullptr) return;
    runner->Stop();
    switch (state) {
        case ChestState::Entrance:
            runner->SetAsset(entranceTimeline);
            break;
        case ChestState::Idle:
            runner->SetAsset(idleTimeline);
            break;
        case ChestState::Opening:
            runner->SetAsset(openingTimeline);
            break;
        default:
            throw std::out_of_range("state");
    }
    state_ = state;
    runner->SetWrap(wrap);
    runner->Play();
}

// Listeners run while State() is still Entrance, and the idle loop then replaces whatever they may
// have started on the runner.
void ChestAnimationPlayer::HandleEntranceEnd() {
    OnEntranceEnd.Invoke();
    PlayTimeline(ChestState::Idle, Engine::TimelineWrap::Loop);
}

void ChestAnimationPlayer::HandleOpen() {
    const ChestAnimDetail* detail = CurrentChestAnimDetail();
    Engine::ParticleSystem* particle = detail != nullptr ? detail->particle.Get() : nullptr;
    Burst(particle);
    Burst(behindGlowParticle.Get());
    Burst(frontExplosionParticle.Get());
    // The rewards start at the chest's own burst, or at this component's position when the chest
    // has none.
    const Engine::Transform* from = particle != nullptr ? particle->GetTransform() : GetTransform();
    OnOpening.Invoke(from->Position());
}

}  // namespace UI::Popups::Chest::Animation
