#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Playhead.h"
#include "engine/render/TimelineModel.h"

namespace Engine {

class SignalReactions;
class SkeletonView;

// Once: the runner stops at the end (its time back at 0). Loop: it starts over.
ENGINE_ENUM(TimelineWrap, int32_t, (Once, 0), (Loop, 1))

// Plays a timeline asset on scaled time in the update pass (Advance by hand). Crossing a clip's start
// plays its animation on the skeleton bound to its track (a child track without a binding of its
// own uses its root's); crossing a marker raises its signal through the signal receiver. Each is
// raised once per pass, what lies at the end included. The tracks' mutes are taken at Play, so a
// mute set on the asset meanwhile applies from the next Play. A reaction may stop or restart the
// runner: what the pass held further is then dropped.
//
//   runner->SetAsset(Resources::Load<TimelineModel>("ChestAnimation/Timelines/ChestEntrance"));
//   runner->Bind("Chest", skeleton);
//   runner->SetSignalReceiver(reactions);
//   runner->SetWrap(TimelineWrap::Once);
//   runner->Play();
class TimelineRunner : public Component {
public:
    // Stops; null leaves the runner without a timeline (Play then does nothing).
    void SetAsset(std::shared_ptr<TimelineModel> asset);
    TimelineModel* Asset() const { return asset_.get(); }

    TimelineWrap Wrap() const { return wrap_; }
    void SetWrap(TimelineWrap wrap) { wrap_ = wrap; }

    // The skeleton a root or child track plays on; null unbinds it.
    void Bind(std::string_view trackName, SkeletonView* skeleton);
    void SetSignalReceiver(SignalReactions* receiver);

    // From the current time, with the tracks' mutes as they are now. Without an asset: an error line.
    void Play();
    // Stops and rewinds.
    void Stop();
    bool IsPlaying() const { return playing_; }

    float Time() const { return playhead_.time; }
    // Moves within the timeline without raising what lies in between.
    void SetTime(float seconds);
    float Duration() const { return asset_ != nullptr ? asset_->duration : 0.0f; }

    void Advance(float dt);

private:
    // An unmuted track, by place: a root, or a child of it (kRootItself for the root's own clips).
    struct PlayedTrack {
        static constexpr size_t kRootItself = static_cast<size_t>(-1);
        size_t root;
        size_t child;
    };

    void Update() override;
    // What lies in (from, to]: false when a reaction changed what plays.
    bool Cross(float from, float to);
    // The track at that place in the asset now, or null when the asset no longer has it.
    const TimelineTrack* TrackAt(const PlayedTrack& played) const;
    SkeletonView* BindingOf(const PlayedTrack& played) const;
    SkeletonView* BindingNamed(std::string_view trackName) const;
    bool Holds(uint32_t generation) const { return generation_ == generation; }

    std::shared_ptr<TimelineModel> asset_;
    TimelineWrap wrap_ = TimelineWrap::Once;
    std::vector<std::pair<std::string, WeakRef<SkeletonView>>> bindings_;
    WeakRef<SignalReactions> receiver_;
    std::vector<PlayedTrack> playedTracks_;  // the unmuted tracks, taken at Play
    Playhead playhead_;
    bool playing_ = false;
    uint32_t generation_ = 0;  // counts plays, stops and new assets
};

}  // namespace Engine
