/*
 * Plays animations of one skeleton on a fixed number of tracks, each slot holding an entry or
 * nothing. Update passes the frame's time to Advance, which steps the playhead of each filled
 * track; the playhead calls back with the stretches and ends it crossed, and these become
 * AnimationEvent and AnimationComplete. Handlers may restart or clear tracks meanwhile, so each
 * such change raises the track's generation, and a running step stops when its own is out of date.
 */
#include "engine/render/SkeletonView.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

SkeletonView::SkeletonView() {
    // Shown over buttons, it must not take their taps.
    SetRaycastTarget(false);
}

void SkeletonView::SetModel(std::shared_ptr<const SkeletonModel> model) {
    // The entries point at animations inside the old model, so they have to go before the model is
    // let go.
    ClearTracks();
    model_ = std::move(model);
    // The skin name was checked against the old model and may not exist in the new one.
    skin_.clear();
}

bool SkeletonView::SetSkin(std::string_view skinName) {
    if (model_ == nullptr || !model_->HasSkin(skinName)) return false;
    skin_ = skinName;
    return true;
}

const SkeletonBone* SkeletonView::FindBone(std::string_view boneName) const {
    return model_ != nullptr ? model_->FindBone(boneName) : nullptr;
}

Vector2 SkeletonView::BoneLocalPosition(const SkeletonBone& bone) const {
    return {bone.position.x * scaleX_, bone.position.y};
}

Vector3 SkeletonView::BoneWorldPosition(const SkeletonBone& bone) const {
    const Vector2 local = BoneLocalPosition(bone);
    return GetTransform()->TransformPoint({local.x, local.y, 0.0f});
}

bool SkeletonView::IsTrack(int track) const {
    if (track >= 0 && track < kTrackCount) return true;
    Log::Error("[SkeletonView] Track " + std::to_string(track) + " is outside 0 to " +
               std::to_string(kTrackCount - 1) + " on " + Name());
    return false;
}

SkeletonTrackEntry* SkeletonView::Start(int track, const SkeletonAnimation* animation, bool loop) {
    const auto index = static_cast<size_t>(track);
    // Tells a step still running on this track that its entry has been replaced by the emplace
    // below.
    ++generations_[index];
    return &tracks_[index].emplace(track, animation, loop);
}

SkeletonTrackEntry* SkeletonView::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (!IsTrack(track)) return nullptr;
    const SkeletonAnimation* animation = model_ != nullptr ? model_->FindAnimation(animationName) : nullptr;
    if (animation == nullptr) {
        Log::Error("[SkeletonView] No animation \"" + std::string(animationName) + "\" in the skeleton of " +
                   Name());
        return nullptr;
    }
    return Start(track, animation, loop);
}

SkeletonTrackEntry* SkeletonView::SetEmptyAnimation(int track) {
    // Without an animation the duration is 0, so the first step ends the pass at once and raises
    // AnimationComplete.
    return IsTrack(track) ? Start(track, nullptr, false) : nullptr;
}

void SkeletonView::ClearTrack(int track) {
    if (!IsTrack(track)) return;
    const auto index = static_cast<size_t>(track);
    ++generations_[index];
    tracks_[index].reset();
}

void SkeletonView::ClearTracks() {
    for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

const SkeletonTrackEntry* SkeletonView::Track(int track) const {
    if (track < 0 || track >= kTrackCount) return nullptr;
    const std::optional<SkeletonTrackEntry>& entry = tracks_[static_cast<size_t>(track)];
    return entry ? &*entry : nullptr;
}

SkeletonTrackEntry* SkeletonView::Track(int track) {
    return const_cast<SkeletonTrackEntry*>(std::as_const(*this).Track(track));
}

void SkeletonView::Advance(float dt) {
    // The slot is tested when its turn comes: an animation that a handler of track 0 starts on
    // track 1 is moved by this same dt.
    for (int track = 0; track < kTrackCount; ++track)
        if (tracks_[static_cast<size_t>(track)]) AdvanceTrack(track, dt);
}

void SkeletonView::AdvanceTrack(int track, float dt) {
    SkeletonTrackEntry& entry = *tracks_[static_cast<size_t>(track)];
    // Taken before the step, since entry may be used only while the track still has this
    // generation.
    const uint32_t generation = generations_[static_cast<size_t>(track)];
    const auto window = [&](float from, float to) {
        if (entry.animation_ == nullptr) return true;
        for (const SkeletonEvent& event : entry.animation_->events) {
            // The stretch leaves out its start: a step from 0.4 to 0.6 raises an event at 0.6 but
            // not one at 0.4, which belonged to the step before.
            if (!IsCrossed(event.time, from, to)) continue;
            AnimationEvent.Invoke(entry, event);
            if (!Holds(track, generation)) return false;
        }
        return true;
    };
    const auto passEnd = [&] {
        // A single pass is already marked as ended here, so handlers see IsComplete() as true; a
        // looping one has gone back to time 0.
        AnimationComplete.Invoke(entry);
        return Holds(track, generation);
    };
    entry.playhead_.Step(dt * entry.timeScale_, entry.Duration(), entry.loop_, window, passEnd);
}

void SkeletonView::Update() {
    Advance(Time::DeltaTime());
}

}  // namespace Engine
