#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonConverters.h"

namespace Engine {

// A clip of a timeline track: when the timeline crosses its start, the track's bound skeleton plays
// the named animation on one of its tracks.
struct TimelineClip {
    std::string animation;
    float start = 0.0f;
    bool loop = false;
    int skeletonTrack = 0;

    bool operator==(const TimelineClip&) const = default;
};

// A track of clips. Root tracks may hold child tracks (one level); a muted track plays none of its
// clips, and a muted root none of its children's either.
struct TimelineTrack {
    std::string name;
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::vector<TimelineTrack> children;

    bool operator==(const TimelineTrack&) const = default;
};

// A signal marker of the timeline's marker track: raised by name through the runner's reactions.
struct TimelineMarker {
    std::string signal;
    float time = 0.0f;

    bool operator==(const TimelineMarker&) const = default;
};

// A timeline asset: {"name", "duration", "tracks": [{"name", "muted", "clips": [{"animation", "start",
// "loop", "skeletonTrack"}], "children": [..]}], "markers": [{"signal", "time"}]}. Loaded through
// Resources::Load<TimelineModel>; shared by every holder, so a mute set on it is seen by all (runners
// take it at their next Play). One that breaks the limits below is unreadable (ContentFault).
struct TimelineModel {
    static constexpr size_t kMaxEntries = 256;  // tracks, children of a track, clips of a track, markers
    static constexpr size_t kMaxNameLength = 128;
    static constexpr float kMaxDuration = 3600.0f;
    static constexpr int kMaxSkeletonTrack = 7;

    std::string name;
    float duration = 0.0f;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineMarker> markers;  // in time order (the reader sorts them)

    // The root track or child track of that name (roots first, then children in order), or null.
    TimelineTrack* FindTrack(std::string_view trackName);
    const TimelineTrack* FindTrack(std::string_view trackName) const;

    // Empty when usable; else what is wrong: too many entries, a name that is empty or too long, a
    // track name given twice, a time that is negative, not finite or past the duration, a skeleton
    // track outside 0 to kMaxSkeletonTrack.
    std::string ContentFault() const;

    bool operator==(const TimelineModel&) const = default;
};

ENGINE_DECLARE_JSON_CONVERTERS(TimelineClip)
ENGINE_DECLARE_JSON_CONVERTERS(TimelineTrack)
ENGINE_DECLARE_JSON_CONVERTERS(TimelineMarker)
ENGINE_DECLARE_JSON_CONVERTERS(TimelineModel)

}  // namespace Engine
