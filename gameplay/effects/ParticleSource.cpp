/*
 * Loads the table of effect templates through the shared settings loader, from the path in
 * ResourcePath.
 */
#include "gameplay/effects/ParticleSource.h"

#include "core/utils/LoadSettingsAsset.h"

namespace GameSystem::VFXSystem {

std::shared_ptr<const ParticleSource> ParticleSource::Load() {
    return RevovaZevuvi::Settings::LoadSettingsAsset<ParticleSource>(ResourcePath);
}

}  // namespace GameSystem::VFXSystem
