/*
 * Looks up tracks in a timeline, checks its limits and converts it to and from JSON. The check
 * works from the outside in and keeps the first fault it finds: the timeline's name, duration and
 * counts, then its tracks with their clips and children, then its markers. Later checks rely on
 * earlier ones, as clip and marker times are measured against a duration already checked.
 */
#include "engine/render/TimelineModel.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/json/JsonObject.h"
#include "engine/render/AnimationAssetLimits.h"

namespace Engine {

namespace {

using namespace AnimationAssetLimits;

// One template serves the const and the mutable lookup. Roots are searched in a pass of their own,
// so a root wins over a child that comes earlier in the tree.
template <class Tracks>
auto* FindIn(Tracks& tracks, std::string_view trackName) {
    for (auto& root : tracks)
        if (root.name == trackName) return &root;
    for (auto& root : tracks)
        for (auto& child : root.children)
            if (child.name == trackName) return &child;
    // The cast gives this return the same pointer type as the others, which the deduced return
    // type needs; front() is not evaluated, so an empty list is fine.
    return static_cast<decltype(&tracks.front())>(nullptr);
}

// Returns the first fault of a track, its clips or its children, or an empty string. The set of
// names is shared by the whole tree, so a child may not repeat the name of a root or of another
// root's child.
std::string TrackFault(const TimelineTrack& track, const TimelineModel& model, bool isChild,
                       std::set<std::string, std::less<>>& trackNames) {
    std::string fault = CheckUniqueName("Track", track.name, TimelineModel::kMaxNameLength, trackNames);
    if (fault.empty())
        fault = CheckCount("Clips of \"" + track.name + "\"", track.clips.size(), TimelineModel::kMaxEntries);
    if (fault.empty())
        fault = CheckCount("Children of \"" + track.name + "\"", track.children.size(),
                           TimelineModel::kMaxEntries);
    // This also bounds the recursion: a child with children gets a fault here, and the loop at the
    // end then does not descend.
    if (fault.empty() && isChild && !track.children.empty())
        fault = "Track \"" + track.name + "\" nests tracks below a child track";
    for (const TimelineClip& clip : track.clips) {
        if (!fault.empty()) break;
        fault = CheckName("Clip of \"" + track.name + "\"", clip.animation, TimelineModel::kMaxNameLength);
        if (fault.empty())
            fault = CheckSeconds("Clip \"" + clip.animation + "\" start", clip.start, model.duration);
        // Both ends are allowed, so 0 and 7 pass while -1 and 8 are faults.
        if (fault.empty() &&
            (clip.skeletonTrack < 0 || clip.skeletonTrack > TimelineModel::kMaxSkeletonTrack))
            fault = "Clip \"" + clip.animation + "\" on skeleton track " +
                    std::to_string(clip.skeletonTrack) + ", not within 0 to " +
                    std::to_string(TimelineModel::kMaxSkeletonTrack);
    }
    for (const TimelineTrack& child : track.children)
        if (fault.empty()) fault = TrackFault(child, model, true, trackNames);
    return fault;
}

}  // namespace

TimelineTrack* TimelineModel::FindTrack(std::string_view trackName) {
    return FindIn(tracks, trackName);
}

const TimelineTrack* TimelineModel::FindTrack(std::string_view trackName) const {
    return FindIn(tracks, trackName);
}

std::string TimelineModel::ContentFault() const {
    // The name comes first because later messages quote it.
    std::string fault = CheckName("Timeline", name, kMaxNameLength);
    if (fault.empty()) fault = CheckSeconds("Timeline \"" + name + "\"", duration, kMaxDuration);
    if (fault.empty()) fault = CheckCount("Tracks", tracks.size(), kMaxEntries);
    if (fault.empty()) fault = CheckCount("Markers", markers.size(), kMaxEntries);
    std::set<std::string, std::less<>> trackNames;
    for (const TimelineTrack& track : tracks)
        if (fault.empty()) fault = TrackFault(track, *this, false, trackNames);
    for (const TimelineMarker& marker : markers) {
        if (fault.empty()) fault = CheckName("Marker", marker.signal, kMaxNameLength);
        if (fault.empty()) fault = CheckSeconds("Marker \"" + marker.signal + "\"", marker.time, duration);
    }
    return fault;
}

// The member lists; the converters declared in the header forward to them.
namespace TimelineJson {

ENGINE_JSON_OBJECT(TimelineClip, (animation, "animation"), (start, "start"), (loop, "loop"),
                   (skeletonTrack, "skeletonTrack"))
ENGINE_JSON_OBJECT(TimelineTrack, (name, "name"), (muted, "muted"), (clips, "clips"), (children, "children"))
ENGINE_JSON_OBJECT(TimelineMarker, (signal, "signal"), (time, "time"))
ENGINE_JSON_OBJECT(TimelineModel, (name, "name"), (duration, "duration"), (tracks, "tracks"),
                   (markers, "markers"))

template <class BasicJson>
void ReadModel(const BasicJson& json, TimelineModel& model) {
    TimelineJson::from_json(json, model);
    // Runners raise markers in list order, so they must be in time order. The stable sort keeps
    // markers of equal time in the order of the file.
    std::stable_sort(model.markers.begin(), model.markers.end(),
                     [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
}

}  // namespace TimelineJson

// The model alone is read through ReadModel, which adds the sort; the other types use their
// generated readers directly.
ENGINE_DEFINE_JSON_CONVERTERS(TimelineClip, TimelineJson::to_json, TimelineJson::from_json)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineTrack, TimelineJson::to_json, TimelineJson::from_json)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineMarker, TimelineJson::to_json, TimelineJson::from_json)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineModel, TimelineJson::to_json, TimelineJson::ReadModel)

}  // namespace Engine
