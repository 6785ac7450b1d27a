#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkeletonModel.h"
#include "engine/render/SkeletonTrackEntry.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A skeletal animation on a canvas (nothing is drawn headless): a SkeletonModel with a skin, its
// bones at their set-up positions (the animations carry timing and events, not keys), and tracks
// that each play one entry. The frame loop advances the tracks by the scaled frame time in the
// update pass, lowest track first; Advance does it by hand. Each event an entry crosses is raised
// through AnimationEvent, each end it reaches through AnimationComplete (a looping entry at every
// end). A listener may change the tracks: the entry it replaced raises nothing more.
//
//   view->SetModel(Resources::Load<SkeletonModel>("ChestAnimation/Skeletons/Small"));
//   view->SetSkin("Small");
//   view->SetAnimation(0, "Idle", true);
class SkeletonView : public UI::Graphic {
public:
    static constexpr int kTrackCount = 8;

    SkeletonView();

    Engine::Event<const SkeletonTrackEntry&, const SkeletonEvent&> AnimationEvent;
    Engine::Event<const SkeletonTrackEntry&> AnimationComplete;

    // Null leaves the view empty: no skins, bones or animations. A new model clears every track and
    // takes the default skin (none of the model's).
    void SetModel(std::shared_ptr<const SkeletonModel> model);
    const SkeletonModel* Model() const { return model_.get(); }

    bool HasSkins() const { return model_ != nullptr && !model_->skins.empty(); }
    // The skin shown: empty for the default one.
    const std::string& Skin() const { return skin_; }
    // False, with nothing changed, when the model has no such skin (the caller says what it means).
    bool SetSkin(std::string_view skinName);

    const SkeletonBone* FindBone(std::string_view boneName) const;
    // A bone's position in the view's local space, mirrored by the x scale.
    Vector2 BoneLocalPosition(const SkeletonBone& bone) const;
    Vector3 BoneWorldPosition(const SkeletonBone& bone) const;

    // -1 mirrors the skeleton left to right; 1 is as authored.
    float ScaleX() const { return scaleX_; }
    void SetScaleX(float scale) { scaleX_ = scale; }

    // Plays the named animation on the track from its start; the entry returned lives until the
    // track changes. An unknown name or a track outside 0..kTrackCount-1 gives an error line, changes
    // nothing and returns null.
    SkeletonTrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // The empty animation: no animation on the track, one completion at its next step.
    SkeletonTrackEntry* SetEmptyAnimation(int track);
    // Nothing on the track.
    void ClearTrack(int track);
    void ClearTracks();
    // The track's entry, or null.
    SkeletonTrackEntry* Track(int track);
    const SkeletonTrackEntry* Track(int track) const;

    void Advance(float dt);

private:
    void Update() override;
    bool IsTrack(int track) const;
    SkeletonTrackEntry* Start(int track, const SkeletonAnimation* animation, bool loop);
    void AdvanceTrack(int track, float dt);
    // Whether the track still holds the entry that a step began with.
    bool Holds(int track, uint32_t generation) const {
        return generations_[static_cast<size_t>(track)] == generation;
    }

    std::shared_ptr<const SkeletonModel> model_;
    std::string skin_;
    float scaleX_ = 1.0f;
    std::array<std::optional<SkeletonTrackEntry>, kTrackCount> tracks_;
    std::array<uint32_t, kTrackCount> generations_{};
};

}  // namespace Engine
