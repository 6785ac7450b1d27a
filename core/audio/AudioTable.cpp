/*
 * Loads the audio table from its fixed resource path through the shared settings loader.
 */
#include "core/audio/AudioTable.h"

#include "core/utils/LoadSettingsAsset.h"

namespace Audio {

std::shared_ptr<const AudioTable> AudioTable::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<AudioTable>(ResourcePath);
}

}  // namespace Audio
