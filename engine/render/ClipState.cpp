/*
 * Moves a clip's time by dt times speed, then either wraps it into the clip's length or holds it
 * at the end it runs towards and stops there.
 */
#include "engine/render/ClipState.h"

#include <cmath>

namespace Engine {

bool ClipState::AtEndOfDirection() const {
    if (clip_.loop) return false;
    return speed_ < 0.0f ? time_ <= 0.0f : time_ >= Length();
}

void ClipState::Play() {
    if (AtEndOfDirection()) time_ = speed_ < 0.0f ? Length() : 0.0f;
    playing_ = true;
}

void ClipState::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void ClipState::Advance(float dt) {
    if (!playing_) return;
    time_ += dt * speed_;
    if (clip_.loop) {
        // A clip without length has nothing to wrap: it stays at 0 while it plays.
        if (Length() <= 0.0f) {
            time_ = 0.0f;
            return;
        }
        // fmod keeps the sign: in a 2 s clip, stepping back from 0.2 by 0.5 gives -0.3, which the
        // next line lifts to 1.7.
        time_ = std::fmod(time_, Length());
        if (time_ < 0.0f) time_ += Length();
        return;
    }
    if (speed_ < 0.0f ? time_ <= 0.0f : time_ >= Length()) {
        time_ = speed_ < 0.0f ? 0.0f : Length();
        playing_ = false;
    }
}

}  // namespace Engine
