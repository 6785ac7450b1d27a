#pragma once

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Component.h"

namespace Engine {

// A component that plays one clip at a time, plus one-shots over it. Nothing is heard headless: a play
// is written to the recording mixer, and the source counts as playing for the clip's length in
// frame-loop real time (whatever the time scale), or until stopped when it loops.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip_; }
    // Takes effect at the next play.
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1 (not finite: 0).
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the clip when the component wakes.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0 plain, 1 fully positioned.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);

    // Starts the clip from its beginning (replacing what the source played; one-shots go on).
    void Play();
    // The same after `delay` seconds of real time; the source counts as playing from now.
    void PlayAfter(float delay);
    // Plays `clip` once over the source's own playback at the source's volume times `volumeScale`.
    void PlayOnce(const AudioClip& clip, float volumeScale = 1);
    // Ends the playback and every one-shot.
    void Stop();
    // Holds the playback where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    // The clip (or a one-shot) is still sounding, or waiting for its delay.
    bool IsPlaying() const;

protected:
    void Awake() override;

private:
    void Begin(double delay);

    AudioClip clip_;
    float volume_ = 1;
    float spatialBlend_ = 0;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;     // real time the clip begins (after a delay)
    double playLength_ = 0;    // the length of the clip that plays
    double pausedAt_ = 0;      // real time of the pause
    double oneShotsEndAt_ = 0; // real time the last one-shot ends
};

}  // namespace Engine
