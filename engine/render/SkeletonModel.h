#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A bone at its set-up position, in the skeleton's own units (x to the right before mirroring).
struct SkeletonBone {
    std::string name;
    Vector2 position;

    bool operator==(const SkeletonBone&) const = default;
};

// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;

    bool operator==(const SkeletonEvent&) const = default;
};

// An animation as the player sees it: how long it runs and the events it raises on the way.
struct SkeletonAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;  // in time order (the reader sorts them)

    bool operator==(const SkeletonAnimation&) const = default;
};

// A skeletal animation asset: {"name", "skins": [..], "bones": [{"name", "position"}],
// "animations": [{"name", "duration", "events": [{"name", "time"}]}]}. Loaded through
// Resources::Load<SkeletonModel>; one that breaks the limits below is unreadable (ContentFault).
struct SkeletonModel {
    static constexpr size_t kMaxEntries = 256;  // skins, bones, animations, events of one animation
    static constexpr size_t kMaxNameLength = 128;
    static constexpr float kMaxDuration = 3600.0f;

    std::string name;
    std::vector<std::string> skins;
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonAnimation> animations;

    const SkeletonBone* FindBone(std::string_view boneName) const;
    const SkeletonAnimation* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    // Empty when usable; else what is wrong: too many entries, a name that is empty, too long or
    // given twice, a duration or time that is negative, not finite or too long, an event after its
    // animation's end.
    std::string ContentFault() const;

    bool operator==(const SkeletonModel&) const = default;
};

ENGINE_DECLARE_JSON_CONVERTERS(SkeletonBone)
ENGINE_DECLARE_JSON_CONVERTERS(SkeletonEvent)
ENGINE_DECLARE_JSON_CONVERTERS(SkeletonAnimation)
ENGINE_DECLARE_JSON_CONVERTERS(SkeletonModel)

}  // namespace Engine
