/*
 * Switches off the objects of one chest's skeleton and burst, skipping a reference that yields
 * null; the skin and side settings stay as they are.
 */
#include "screens/chest/ChestAnimDetail.h"

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkeletonView.h"

namespace UI::Popups::Chest::Animation {

void ChestAnimDetail::Reset() const {
    if (Engine::SkeletonView* skeleton = skeletonGraphic.Get()) skeleton->GetGameObject()->SetActive(false);
    if (Engine::ParticleSystem* burst = particle.Get()) burst->GetGameObject()->SetActive(false);
}

}  // namespace UI::Popups::Chest::Animation
