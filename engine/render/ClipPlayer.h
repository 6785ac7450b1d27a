#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ClipState.h"

namespace Engine {

// Plays animation clips on its object, one state per clip. The frame loop moves the playing clips by
// the scaled frame time in the update pass; Advance moves them by hand.
//
//   player->SetClip(openClip);
//   ClipState& state = *player->State(openClip.name);
//   state.SetTime(state.Length());
//   state.SetSpeed(-1.0f);  // backwards from the end
//   player->Play();
class ClipPlayer : public Component {
public:
    // Adds a clip, or replaces the one of the same name (its state starts anew). A length that is
    // negative or not a finite number is logged and taken as 0.
    void AddClip(AnimationClip clip);
    // Adds the clip as AddClip does and makes it the one Play() plays.
    void SetClip(AnimationClip clip);
    // The clip Play() plays, or null before SetClip.
    const AnimationClip* Clip() const;

    ClipState* State(std::string_view clipName);
    std::span<ClipState> States() { return states_; }
    std::span<const ClipState> States() const { return states_; }

    // Plays the clip (the one set by SetClip without a name) and stops every other. False, with an
    // error line, when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    // Stops every clip and rewinds it.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clipName) const;

    void Advance(float dt);

private:
    void Update() override;
    int IndexOf(std::string_view clipName) const;

    std::vector<ClipState> states_;
    int clipIndex_ = -1;
};

}  // namespace Engine
