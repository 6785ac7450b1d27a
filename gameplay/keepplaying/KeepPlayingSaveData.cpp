/*
 * Attaches the save-definition attribute to the record's class info, which is how the record
 * declares itself to the save system.
 */
#include "gameplay/keepplaying/KeepPlayingSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::KeepPlaying {

void KeepPlayingSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

}  // namespace GameSystem::KeepPlaying
