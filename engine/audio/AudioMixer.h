#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {

class AudioSource;
struct AudioClip;

// One sound started on a source, as the mixer heard it.
struct AudioMixerEntry {
    int64_t frame = 0;
    std::string source;   // the source's object name
    int sourceIndex = 0;  // the source's place among its object's audio sources
    std::string clip;     // "" when the source had no clip
    float volume = 0;
    bool mute = false;
    float delay = 0;      // seconds before it sounds
    bool oneShot = false;
    bool outputRunning = true;  // the device audio output was on

    bool operator==(const AudioMixerEntry&) const = default;
};

// The headless mixer: while recording it keeps every sound the sources start, for tests and the
// runner's audio log. Off at first and after a reset. Main thread only.
class AudioMixer {
public:
    static void SetRecording(bool recording);
    static bool IsRecording() { return recording_; }
    static const std::vector<AudioMixerEntry>& Entries() { return entries_; }
    static void Clear() { entries_.clear(); }

    // "frame 12 SoundController#1 Click volume 0.5 muted delay 0.25 one-shot output off": the optional
    // words only when they apply; "(no clip)" for a clip-less start.
    static std::string FormatEntry(const AudioMixerEntry& entry);
    // Every entry, one line each.
    static void WriteRecording(std::ostream& out);

private:
    friend class AudioSource;
    static void Record(const AudioSource& source, const AudioClip& clip, float volume, float delay, bool oneShot);

    static inline bool recording_ = false;
    static inline std::vector<AudioMixerEntry> entries_;
};

}  // namespace Engine
