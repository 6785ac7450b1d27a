/*
 * Decides whether a source is sounding by comparing stored real times with the current one, so
 * nothing needs updating each frame. Begin stores when the clip starts and how long it lasts,
 * PlayOnce keeps a separate end time, and IsPlaying checks both. A pause is undone by moving those
 * times forward.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// The finite check comes first because clamping would let NaN through; infinity also gives 0, not
// 1.
float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamp01(blend);
}

void AudioSource::Awake() {
    if (playOnAwake_ && !clip_.IsEmpty()) Play();
}

void AudioSource::Play() {
    Begin(0);
}

void AudioSource::PlayAfter(float delay) {
    Begin(std::isfinite(delay) && delay > 0 ? delay : 0);
}

void AudioSource::Begin(double delay) {
    AudioMixer::Record(*this, clip_, volume_, static_cast<float>(delay), false);
    paused_ = false;
    // A source without a clip has nothing to play.
    playing_ = !clip_.IsEmpty();
    startedAt_ = Time::RealtimeAsDouble() + delay;
    // Copied, so a SetClip during playback does not move the end of this play.
    playLength_ = clip_.length;
}

void AudioSource::PlayOnce(const AudioClip& clip, float volumeScale) {
    AudioMixer::Record(*this, clip, volume_ * Clamp01(volumeScale), 0, true);
    if (clip.IsEmpty()) return;
    // The later end wins: a 0.5 s one-shot started during a 2 s one does not shorten it.
    oneShotsEndAt_ = std::max(oneShotsEndAt_, Time::RealtimeAsDouble() + clip.length);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    oneShotsEndAt_ = 0;
}

void AudioSource::Pause() {
    if (paused_ || !IsPlaying()) return;
    paused_ = true;
    pausedAt_ = Time::RealtimeAsDouble();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const double held = Time::RealtimeAsDouble() - pausedAt_;
    startedAt_ += held;
    // Only one-shots unfinished at the pause move: paused at 10 with an end at 11, resumed at 13,
    // they end at 14.
    if (oneShotsEndAt_ > pausedAt_) oneShotsEndAt_ += held;
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    const double now = Time::RealtimeAsDouble();
    // During a delay startedAt_ lies in the future, so the comparison already holds.
    const bool clipSounding = playing_ && (loop_ || now < startedAt_ + playLength_);
    return clipSounding || now < oneShotsEndAt_;
}

}  // namespace Engine
