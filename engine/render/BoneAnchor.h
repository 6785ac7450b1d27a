#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {

class SkeletonView;

// Keeps its object on a bone of a skeleton view (a glow behind a chest, a burst in front of it): at
// Follow and in every late update, its world position becomes the bone's.
class BoneAnchor : public Component {
public:
    // False, with an error line and nothing followed, when the view is null or has no such bone.
    bool Follow(SkeletonView* skeleton, std::string_view boneName);
    void StopFollowing();

    SkeletonView* Skeleton() const { return skeleton_.Get(); }
    const std::string& BoneName() const { return boneName_; }

private:
    void LateUpdate() override;
    void MoveToBone();

    WeakRef<SkeletonView> skeleton_;
    std::string boneName_;
};

}  // namespace Engine
