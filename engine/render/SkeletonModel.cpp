#include "engine/render/SkeletonModel.h"

#include <algorithm>
#include <set>

#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"
#include "engine/render/AnimationAssetLimits.h"

namespace Engine {

const SkeletonBone* SkeletonModel::FindBone(std::string_view boneName) const {
    const auto it =
        std::find_if(bones.begin(), bones.end(), [&](const SkeletonBone& b) { return b.name == boneName; });
    return it == bones.end() ? nullptr : &*it;
}

const SkeletonAnimation* SkeletonModel::FindAnimation(std::string_view animationName) const {
    const auto it = std::find_if(animations.begin(), animations.end(),
                                 [&](const SkeletonAnimation& a) { return a.name == animationName; });
    return it == animations.end() ? nullptr : &*it;
}

bool SkeletonModel::HasSkin(std::string_view skinName) const {
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

std::string SkeletonModel::ContentFault() const {
    using namespace AnimationAssetLimits;
    std::string fault = CheckName("Skeleton", name, kMaxNameLength);
    if (fault.empty()) fault = CheckCount("Skins", skins.size(), kMaxEntries);
    if (fault.empty()) fault = CheckCount("Bones", bones.size(), kMaxEntries);
    if (fault.empty()) fault = CheckCount("Animations", animations.size(), kMaxEntries);
    std::set<std::string, std::less<>> skinNames, boneNames, animationNames;
    for (const std::string& skin : skins)
        if (fault.empty()) fault = CheckUniqueName("Skin", skin, kMaxNameLength, skinNames);
    for (const SkeletonBone& bone : bones) {
        if (fault.empty()) fault = CheckUniqueName("Bone", bone.name, kMaxNameLength, boneNames);
        if (fault.empty() && !(std::isfinite(bone.position.x) && std::isfinite(bone.position.y)))
            fault = "Bone \"" + bone.name + "\" at a position that is not finite";
    }
    for (const SkeletonAnimation& animation : animations) {
        if (!fault.empty()) break;
        fault = CheckUniqueName("Animation", animation.name, kMaxNameLength, animationNames);
        if (fault.empty())
            fault = CheckSeconds("Animation \"" + animation.name + "\"", animation.duration, kMaxDuration);
        if (fault.empty())
            fault = CheckCount("Events of \"" + animation.name + "\"", animation.events.size(), kMaxEntries);
        for (const SkeletonEvent& event : animation.events) {
            if (fault.empty()) fault = CheckName("Event", event.name, kMaxNameLength);
            if (fault.empty())
                fault = CheckSeconds("Event \"" + event.name + "\"", event.time, animation.duration);
        }
    }
    return fault;
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const SkeletonBone& bone) {
    json = BasicJson::object();
    json["name"] = bone.name;
    json["position"] = bone.position;
}

template <class BasicJson>
void Read(const BasicJson& json, SkeletonBone& bone) {
    JsonObject::RequireObject(json);
    SkeletonBone read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "position", read.position);
    bone = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const SkeletonEvent& event) {
    json = BasicJson::object();
    json["name"] = event.name;
    json["time"] = event.time;
}

template <class BasicJson>
void Read(const BasicJson& json, SkeletonEvent& event) {
    JsonObject::RequireObject(json);
    SkeletonEvent read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "time", read.time);
    event = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const SkeletonAnimation& animation) {
    json = BasicJson::object();
    json["name"] = animation.name;
    json["duration"] = animation.duration;
    json["events"] = animation.events;
}

template <class BasicJson>
void Read(const BasicJson& json, SkeletonAnimation& animation) {
    JsonObject::RequireObject(json);
    SkeletonAnimation read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "duration", read.duration);
    JsonObject::Read(json, "events", read.events);
    std::stable_sort(read.events.begin(), read.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    animation = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const SkeletonModel& model) {
    json = BasicJson::object();
    json["name"] = model.name;
    json["skins"] = model.skins;
    json["bones"] = model.bones;
    json["animations"] = model.animations;
}

template <class BasicJson>
void Read(const BasicJson& json, SkeletonModel& model) {
    JsonObject::RequireObject(json);
    SkeletonModel read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "skins", read.skins);
    JsonObject::Read(json, "bones", read.bones);
    JsonObject::Read(json, "animations", read.animations);
    model = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(SkeletonBone, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonEvent, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonAnimation, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonModel, Write, Read)

}  // namespace Engine
