/*
 * Holds the skeleton view weakly and the bone by name and looks both up again at each move, so a
 * view that is gone or has changed its model leaves the object where it last stood.
 */
#include "engine/render/BoneAnchor.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/render/SkeletonView.h"

namespace Engine {

bool BoneAnchor::Follow(SkeletonView* skeleton, std::string_view boneName) {
    // Comes before the checks, so a refused call also drops the bone followed until now.
    StopFollowing();
    if (skeleton == nullptr || skeleton->FindBone(boneName) == nullptr) {
        Log::Error("[BoneAnchor] No bone \"" + std::string(boneName) + "\" to follow on " +
                   (skeleton != nullptr ? skeleton->Name() : std::string("no skeleton")) + " for " + Name());
        return false;
    }
    skeleton_ = skeleton;
    boneName_ = boneName;
    // Without this the object would stay at its old place until the next late update.
    MoveToBone();
    return true;
}

void BoneAnchor::StopFollowing() {
    skeleton_.Reset();
    boneName_.clear();
}

void BoneAnchor::LateUpdate() {
    MoveToBone();
}

void BoneAnchor::MoveToBone() {
    const SkeletonView* skeleton = skeleton_.Get();
    if (skeleton == nullptr) return;
    // The view may have taken another model since: then there is nothing to follow until Follow.
    if (const SkeletonBone* bone = skeleton->FindBone(boneName_))
        GetTransform()->SetPosition(skeleton->BoneWorldPosition(*bone));
}

}  // namespace Engine
