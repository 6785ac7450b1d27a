#include "core/audio/AudioTable.h"

#include "gameplay/settings/LoadSettingsAsset.h"

namespace Audio {

std::shared_ptr<const AudioTable> AudioTable::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<AudioTable>(ResourcePath);
}

}  // namespace Audio
