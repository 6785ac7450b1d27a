/*
 * Reads the tier text through the shared nullable parser on each call, so a changed field shows in
 * the next list.
 */
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"

#include "core/containers/NullableJsonParser.h"

namespace GameSystem::KeepPlaying {

std::vector<KeepPlayingRemoteData> KeepPlayingRemoteConfig::KeepPlayingRemoteDataList() {
    return Common::NullableJsonParser<std::vector<KeepPlayingRemoteData>>::Parse(KeepPlayingRemoteDataJson.Get());
}

}  // namespace GameSystem::KeepPlaying
