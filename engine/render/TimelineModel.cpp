#include "engine/render/TimelineModel.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/json/JsonObject.h"
#include "engine/render/AnimationAssetLimits.h"

namespace Engine {

namespace {

using namespace AnimationAssetLimits;

template <class Tracks>
auto* FindIn(Tracks& tracks, std::string_view trackName) {
    for (auto& root : tracks)
        if (root.name == trackName) return &root;
    for (auto& root : tracks)
        for (auto& child : root.children)
            if (child.name == trackName) return &child;
    return static_cast<decltype(&tracks.front())>(nullptr);
}

std::string TrackFault(const TimelineTrack& track, const TimelineModel& model, bool isChild,
                       std::set<std::string, std::less<>>& trackNames) {
    std::string fault = CheckUniqueName("Track", track.name, TimelineModel::kMaxNameLength, trackNames);
    if (fault.empty())
        fault = CheckCount("Clips of \"" + track.name + "\"", track.clips.size(), TimelineModel::kMaxEntries);
    if (fault.empty())
        fault = CheckCount("Children of \"" + track.name + "\"", track.children.size(),
                           TimelineModel::kMaxEntries);
    if (fault.empty() && isChild && !track.children.empty())
        fault = "Track \"" + track.name + "\" nests tracks below a child track";
    for (const TimelineClip& clip : track.clips) {
        if (!fault.empty()) break;
        fault = CheckName("Clip of \"" + track.name + "\"", clip.animation, TimelineModel::kMaxNameLength);
        if (fault.empty())
            fault = CheckSeconds("Clip \"" + clip.animation + "\" start", clip.start, model.duration);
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

namespace {

template <class BasicJson>
void Write(BasicJson& json, const TimelineClip& clip) {
    json = BasicJson::object();
    json["animation"] = clip.animation;
    json["start"] = clip.start;
    json["loop"] = clip.loop;
    json["skeletonTrack"] = clip.skeletonTrack;
}

template <class BasicJson>
void Read(const BasicJson& json, TimelineClip& clip) {
    JsonObject::RequireObject(json);
    TimelineClip read;
    JsonObject::Read(json, "animation", read.animation);
    JsonObject::Read(json, "start", read.start);
    JsonObject::Read(json, "loop", read.loop);
    JsonObject::Read(json, "skeletonTrack", read.skeletonTrack);
    clip = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const TimelineTrack& track) {
    json = BasicJson::object();
    json["name"] = track.name;
    json["muted"] = track.muted;
    json["clips"] = track.clips;
    json["children"] = track.children;
}

template <class BasicJson>
void Read(const BasicJson& json, TimelineTrack& track) {
    JsonObject::RequireObject(json);
    TimelineTrack read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "muted", read.muted);
    JsonObject::Read(json, "clips", read.clips);
    JsonObject::Read(json, "children", read.children);
    track = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const TimelineMarker& marker) {
    json = BasicJson::object();
    json["signal"] = marker.signal;
    json["time"] = marker.time;
}

template <class BasicJson>
void Read(const BasicJson& json, TimelineMarker& marker) {
    JsonObject::RequireObject(json);
    TimelineMarker read;
    JsonObject::Read(json, "signal", read.signal);
    JsonObject::Read(json, "time", read.time);
    marker = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const TimelineModel& model) {
    json = BasicJson::object();
    json["name"] = model.name;
    json["duration"] = model.duration;
    json["tracks"] = model.tracks;
    json["markers"] = model.markers;
}

template <class BasicJson>
void Read(const BasicJson& json, TimelineModel& model) {
    JsonObject::RequireObject(json);
    TimelineModel read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "duration", read.duration);
    JsonObject::Read(json, "tracks", read.tracks);
    JsonObject::Read(json, "markers", read.markers);
    std::stable_sort(read.markers.begin(), read.markers.end(),
                     [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
    model = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(TimelineClip, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineTrack, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineMarker, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(TimelineModel, Write, Read)

}  // namespace Engine
