/*
 * Searches a skeleton's lists by name, checks its content against the limits and converts it to
 * and from JSON. The lookups walk the lists from the front, and ContentFault reports the first
 * fault it meets. Reading an animation also sorts its events by time, an order that playback
 * relies on when it raises them.
 */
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
    // The pointer leads into the bones vector itself, so it holds only while the model lives and
    // that vector is not changed. FindAnimation returns the same kind of pointer.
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
    // Each later check runs only while fault is still empty, so the first message is kept and not
    // overwritten.
    std::string fault = CheckName("Skeleton", name, kMaxNameLength);
    if (fault.empty()) fault = CheckCount("Skins", skins.size(), kMaxEntries);
    if (fault.empty()) fault = CheckCount("Bones", bones.size(), kMaxEntries);
    if (fault.empty()) fault = CheckCount("Animations", animations.size(), kMaxEntries);
    // One set for each kind of name: a skin and a bone may share a name, two bones may not.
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
            // Event names are not checked for repeats, so an animation can raise the same event
            // several times. The time is measured against this animation's own duration: in a 1 s
            // animation an event at 1.2 s is a fault, although it is far below kMaxDuration.
            if (fault.empty()) fault = CheckName("Event", event.name, kMaxNameLength);
            if (fault.empty())
                fault = CheckSeconds("Event \"" + event.name + "\"", event.time, animation.duration);
        }
    }
    return fault;
}

// The member lists; the converters declared in the header forward to them.
namespace SkeletonJson {

ENGINE_JSON_OBJECT(SkeletonBone, (name, "name"), (position, "position"))
ENGINE_JSON_OBJECT(SkeletonEvent, (name, "name"), (time, "time"))
ENGINE_JSON_OBJECT(SkeletonAnimation, (name, "name"), (duration, "duration"), (events, "events"))
ENGINE_JSON_OBJECT(SkeletonModel, (name, "name"), (skins, "skins"), (bones, "bones"),
                   (animations, "animations"))

template <class BasicJson>
void ReadAnimation(const BasicJson& json, SkeletonAnimation& animation) {
    // The qualified name picks this namespace's member reader and not the converter for
    // SkeletonAnimation, which forwards back to this function.
    SkeletonJson::from_json(json, animation);
    // SkeletonView raises the events of a step in list order, so the list has to be in time order.
    // A stable sort keeps events of equal time as they were given: a at 0.5, b at 0.2, c at 0.5
    // become b, a, c.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
}

}  // namespace SkeletonJson

ENGINE_DEFINE_JSON_CONVERTERS(SkeletonBone, SkeletonJson::to_json, SkeletonJson::from_json)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonEvent, SkeletonJson::to_json, SkeletonJson::from_json)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonAnimation, SkeletonJson::to_json, SkeletonJson::ReadAnimation)
ENGINE_DEFINE_JSON_CONVERTERS(SkeletonModel, SkeletonJson::to_json, SkeletonJson::from_json)

}  // namespace Engine
