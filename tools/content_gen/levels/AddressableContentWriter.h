#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/addressables/AddressableLevelContent.h"
#include "gameplay/addressables/AddressableReferenceSO.h"
#include "tools/content_gen/ContentGenerator.h"
#include "tools/content_gen/levels/LevelDataWriter.h"

namespace ContentGen {

// Every fourth level of the default order from index 4 on ships its artwork as downloadable content.
bool IsAddressableOrderIndex(size_t orderIndex);

// The key of a level's content: the asset "LevelContent" of the pack named by the level id.
std::string AddressableContentKey(std::string_view levelId);

// A level's artwork as downloadable content: the background, then its objects' outline and fill
// sprites in the order of the level's sprite database.
Addressable::AddressableLevelContent BuildAddressableContent(const GeneratedLevel& level);

// The reference table: each addressable level's id and content key, in the levels' order.
Addressable::AddressableReferenceSO BuildAddressableReferences(const std::vector<GeneratedLevel>& levels);

// "AddressableContent/<id>.json" for every addressable level, then "AddressableReferenceData.json".
std::vector<GeneratedFile> WriteAddressableContent(const std::vector<GeneratedLevel>& levels);

}  // namespace ContentGen
