/*
 * Plays a timeline asset: as the playhead moves, clips start animations on bound skeletons and
 * markers raise signals. Play picks the tracks that take part, Advance steps the playhead, and
 * Cross handles each stretch of time it covers. Signal reactions can call back into the runner, so
 * Play and Stop raise a generation number that lets a step in progress notice it is outdated.
 */
#include "engine/render/TimelineRunner.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/time/Time.h"

namespace Engine {

// Keeps the asset's limit and the view's track count in step, so a clip that passes the content
// check names a track the view has.
static_assert(TimelineModel::kMaxSkeletonTrack == SkeletonView::kTrackCount - 1);

void TimelineRunner::SetAsset(std::shared_ptr<TimelineModel> asset) {
    // Stopping first rewinds the playhead and marks a step in progress as outdated before the
    // asset changes.
    Stop();
    asset_ = std::move(asset);
}

// A track name has at most one binding: a second call replaces the skeleton, and null removes the
// entry.
void TimelineRunner::Bind(std::string_view trackName, SkeletonView* skeleton) {
    const auto it =
        std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.first == trackName; });
    if (skeleton == nullptr) {
        if (it != bindings_.end()) bindings_.erase(it);
    } else if (it != bindings_.end()) {
        it->second = skeleton;
    } else {
        bindings_.emplace_back(std::string(trackName), skeleton);
    }
}

void TimelineRunner::SetSignalReceiver(SignalReactions* receiver) {
    receiver_ = receiver;
}

// Takes the muted flags as they are now; a later change counts from the next Play. The playhead is
// left where it is, so a time set beforehand is where playing starts.
void TimelineRunner::Play() {
    if (asset_ == nullptr) {
        Log::Error("[TimelineRunner] No timeline to play on " + Name());
        return;
    }
    ++generation_;
    playedTracks_.clear();
    for (size_t root = 0; root < asset_->tracks.size(); ++root) {
        const TimelineTrack& track = asset_->tracks[root];
        // Skipping here also leaves out the children of a muted root.
        if (track.muted) continue;
        // Tracks are kept as indices, not pointers, so TrackAt can check them against the asset at
        // each use.
        playedTracks_.push_back({root, PlayedTrack::kRootItself});
        for (size_t child = 0; child < track.children.size(); ++child)
            if (!track.children[child].muted) playedTracks_.push_back({root, child});
    }
    playing_ = true;
}

void TimelineRunner::Stop() {
    ++generation_;
    playing_ = false;
    playhead_ = Playhead{};
}

void TimelineRunner::SetTime(float seconds) {
    playhead_.MoveTo(seconds, Duration(), wrap_ == TimelineWrap::Loop);
}

void TimelineRunner::Advance(float dt) {
    if (!playing_ || asset_ == nullptr) return;
    const uint32_t generation = generation_;
    // In Once mode the end of the pass stops the runner, which changes the generation and so ends
    // the step.
    const auto passEnd = [&] {
        if (wrap_ == TimelineWrap::Once) Stop();
        return Holds(generation);
    };
    playhead_.Step(
        dt, asset_->duration, wrap_ == TimelineWrap::Loop,
        [&](float from, float to) { return Cross(from, to); }, passEnd);
}

// Clips are handled before markers, so for one stretch the skeletons have their new animations by
// the time a signal is raised. Returns false when a reaction has made the step outdated.
bool TimelineRunner::Cross(float from, float to) {
    // Held: a reaction may give the runner another asset.
    const std::shared_ptr<TimelineModel> asset = asset_;
    const uint32_t generation = generation_;
    for (const PlayedTrack& played : playedTracks_) {
        const TimelineTrack* track = TrackAt(played);
        if (track == nullptr) continue;
        for (const TimelineClip& clip : track->clips) {
            if (!IsCrossed(clip.start, from, to)) continue;
            if (SkeletonView* skeleton = BindingOf(played))
                skeleton->SetAnimation(clip.skeletonTrack, clip.animation, clip.loop);
        }
    }
    for (const TimelineMarker& marker : asset->markers) {
        if (!IsCrossed(marker.time, from, to)) continue;
        if (SignalReactions* receiver = receiver_.Get()) receiver->Raise(marker.signal);
        // A reaction that stops or restarts the runner drops the markers still to come.
        if (!Holds(generation)) return false;
    }
    return true;
}

// The asset is shared and can be edited after Play, so an index that no longer fits gives null and
// Cross skips the track.
const TimelineTrack* TimelineRunner::TrackAt(const PlayedTrack& played) const {
    if (played.root >= asset_->tracks.size()) return nullptr;
    const TimelineTrack& root = asset_->tracks[played.root];
    if (played.child == PlayedTrack::kRootItself) return &root;
    return played.child < root.children.size() ? &root.children[played.child] : nullptr;
}

SkeletonView* TimelineRunner::BindingNamed(std::string_view trackName) const {
    const auto it =
        std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.first == trackName; });
    return it != bindings_.end() ? it->second.Get() : nullptr;
}

// A child's own binding comes first, then its root's. The track must exist, which Cross checks
// before calling.
SkeletonView* TimelineRunner::BindingOf(const PlayedTrack& played) const {
    const TimelineTrack* track = TrackAt(played);
    if (SkeletonView* own = BindingNamed(track->name)) return own;
    return played.child == PlayedTrack::kRootItself ? nullptr
                                                    : BindingNamed(asset_->tracks[played.root].name);
}

void TimelineRunner::Update() {
    Advance(Time::DeltaTime());
}

}  // namespace Engine
