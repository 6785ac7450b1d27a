/*
 * Collects the sounds that sources start while recording is on and prints them as text. A source
 * calls Record at each start, which copies the settings of that moment, so later changes to the
 * source leave the entry alone. WriteRecording then formats the entries in the order the sounds
 * were started.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Both are needed: switching recording off keeps the entries already made.
const bool registered = Resettables::Register("Engine.AudioMixer", [] {
    AudioMixer::SetRecording(false);
    AudioMixer::Clear();
});

// Tells apart sources that share an object name: the second source on "Speaker" prints as
// "Speaker#1". Falls back to 0 when the source is not in its object's list.
int IndexOnObject(const AudioSource& source) {
    const std::vector<AudioSource*> sources = source.GetGameObject()->GetComponents<AudioSource>();
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i] == &source) return static_cast<int>(i);
    return 0;
}

}  // namespace

void AudioMixer::SetRecording(bool recording) {
    recording_ = recording;
}

void AudioMixer::Record(const AudioSource& source, const AudioClip& clip, float volume, float delay, bool oneShot) {
    if (!recording_) return;
    entries_.push_back({.frame = Time::FrameCount64(),
                        .source = source.Name(),
                        .sourceIndex = IndexOnObject(source),
                        .clip = clip.name,
                        .volume = volume,
                        .mute = source.Mute(),
                        .delay = delay,
                        .oneShot = oneShot,
                        .outputRunning = AudioOutput::IsRunning()});
}

std::string AudioMixer::FormatEntry(const AudioMixerEntry& entry) {
    std::string line = fmt::format("frame {0} {1}#{2} {3} volume {4:g}", entry.frame, entry.source,
                                   entry.sourceIndex, entry.clip.empty() ? "(no clip)" : entry.clip, entry.volume);
    if (entry.mute) line += " muted";
    // The g format drops trailing zeros, so 0.25 prints as "0.25" and 1 as "1".
    if (entry.delay > 0) line += fmt::format(" delay {0:g}", entry.delay);
    if (entry.oneShot) line += " one-shot";
    if (!entry.outputRunning) line += " output off";
    return line;
}

void AudioMixer::WriteRecording(std::ostream& out) {
    for (const AudioMixerEntry& entry : entries_) out << FormatEntry(entry) << '\n';
}

}  // namespace Engine
