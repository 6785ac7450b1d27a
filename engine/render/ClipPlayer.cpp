/*
 * Keeps one playback state per clip name and lets at most one run when clips are started through
 * Play. The clip for the unnamed Play is remembered as an index into the states; clips are
 * replaced in place and not removed, so that index stays valid. Play without a name resolves to
 * the named form, which stops the others before it starts its own. Time then moves through
 * Advance, called from Update or by hand.
 */
#include "engine/render/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

int ClipPlayer::IndexOf(std::string_view clipName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Clip().name == clipName) return static_cast<int>(i);
    return -1;
}

void ClipPlayer::AddClip(AnimationClip clip) {
    // NaN needs the finite test, as it would pass the comparison with 0.
    if (!std::isfinite(clip.lengthSeconds) || clip.lengthSeconds < 0.0f) {
        Log::Error("[ClipPlayer] Clip \"" + clip.name + "\" has the invalid length " +
                   std::to_string(clip.lengthSeconds) + "; using 0");
        clip.lengthSeconds = 0.0f;
    }
    const int index = IndexOf(clip.name);
    // A replaced clip keeps its position, so `clipIndex_` still points at the same name.
    if (index < 0)
        states_.emplace_back(std::move(clip));
    else
        states_[static_cast<size_t>(index)] = ClipState(std::move(clip));
}

void ClipPlayer::SetClip(AnimationClip clip) {
    // Copied before the move below, which may leave the clip's own name empty.
    const std::string name = clip.name;
    AddClip(std::move(clip));
    clipIndex_ = IndexOf(name);
}

const AnimationClip* ClipPlayer::Clip() const {
    return clipIndex_ < 0 ? nullptr : &states_[static_cast<size_t>(clipIndex_)].Clip();
}

// The pointer leads into the vector: adding a clip under a new name can move the states and leave
// it dangling.
ClipState* ClipPlayer::State(std::string_view clipName) {
    const int index = IndexOf(clipName);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

bool ClipPlayer::Play() {
    if (clipIndex_ < 0) {
        Log::Error("[ClipPlayer] No clip to play on " + Name());
        return false;
    }
    return Play(states_[static_cast<size_t>(clipIndex_)].Clip().name);
}

bool ClipPlayer::Play(std::string_view clipName) {
    const int index = IndexOf(clipName);
    if (index < 0) {
        Log::Error("[ClipPlayer] No clip \"" + std::string(clipName) + "\" on " + Name());
        return false;
    }
    // Only playing clips are stopped. One that has already ended keeps the time it holds, where
    // Stop would rewind it.
    for (size_t i = 0; i < states_.size(); ++i)
        if (static_cast<int>(i) != index && states_[i].IsPlaying()) states_[i].Stop();
    states_[static_cast<size_t>(index)].Play();
    return true;
}

void ClipPlayer::Stop() {
    for (ClipState& state : states_) state.Stop();
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.IsPlaying(); });
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    const int index = IndexOf(clipName);
    return index >= 0 && states_[static_cast<size_t>(index)].IsPlaying();
}

void ClipPlayer::Advance(float dt) {
    // Each state is advanced, not just the one last played, because a caller can start a state
    // directly through State or States.
    for (ClipState& state : states_) state.Advance(dt);
}

void ClipPlayer::Update() {
    Advance(Time::DeltaTime());
}

}  // namespace Engine
