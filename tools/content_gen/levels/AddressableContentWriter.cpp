/*
 * Splits off the artwork of levels that ship it separately. For each level flagged addressable it
 * writes one pack file with the background and object sprites, and after the packs one table that
 * maps level ids to content keys. The flag is read from the level data, which the level writer
 * sets through IsAddressableOrderIndex, so packs, table and level data agree.
 */
#include "tools/content_gen/levels/AddressableContentWriter.h"

#include <fmt/format.h>

#include <memory>

#include "engine/json/Json.h"
#include "gameplay/level/LevelResourcePaths.h"

namespace ContentGen {

namespace {

constexpr size_t kFirstAddressableIndex = 4;
constexpr size_t kAddressableEvery = 4;
constexpr std::string_view kPackFolder = "AddressableContent";
constexpr std::string_view kContentAssetName = "LevelContent";

}  // namespace

// The lower bound is there for index 0, which is also a multiple of 4: 0 and 6 give false, 4 and 8
// give true.
bool IsAddressableOrderIndex(size_t orderIndex) {
    return orderIndex >= kFirstAddressableIndex && orderIndex % kAddressableEvery == 0;
}

std::string AddressableContentKey(std::string_view levelId) {
    return fmt::format("{0}/{1}", levelId, kContentAssetName);
}

Addressable::AddressableLevelContent BuildAddressableContent(const GeneratedLevel& level) {
    const std::string& id = level.data.levelId;
    const std::string backgroundName = GameSystem::LevelSystem::LevelResourcePaths::BackgroundSpriteName(id);
    Addressable::AddressableLevelContent content{.spriteAtlas = id + "_Atlas", .bgSprite = {}, .spriteList = {}};
    for (const Engine::Sprite& sprite : level.sprites.sprites) {
        // The background is recognised by name, not by its place in the database. The other
        // sprites keep their relative order.
        if (sprite.name == backgroundName)
            content.bgSprite = std::make_shared<Engine::Sprite>(sprite);
        else
            content.spriteList.push_back(std::make_shared<Engine::Sprite>(sprite));
    }
    return content;
}

Addressable::AddressableReferenceSO BuildAddressableReferences(const std::vector<GeneratedLevel>& levels) {
    Addressable::AddressableReferenceSO references;
    for (const GeneratedLevel& level : levels)
        if (level.data.isAddressable)
            references.levelIdAssetReferenceDictionary.try_emplace(
                level.data.levelId, Engine::AssetReference(AddressableContentKey(level.data.levelId)));
    return references;
}

std::vector<GeneratedFile> WriteAddressableContent(const std::vector<GeneratedLevel>& levels) {
    std::vector<GeneratedFile> files;
    for (const GeneratedLevel& level : levels) {
        if (!level.data.isAddressable) continue;
        Engine::Json pack = Engine::Json::object();
        // The asset name here and the pack's file name below must match the two halves of
        // AddressableContentKey: "B4-2/LevelContent" is the asset LevelContent in B4-2.json.
        pack["assets"][std::string(kContentAssetName)] = Engine::Json(BuildAddressableContent(level));
        files.push_back({fmt::format("{0}/{1}.json", kPackFolder, level.data.levelId), AssetText(pack)});
    }
    // Written even when no level is addressable; the table is then empty.
    files.push_back({std::string(Addressable::AddressableReferenceSO::ResourcePath) + ".json",
                     AssetText(Engine::Json(BuildAddressableReferences(levels)))});
    return files;
}

}  // namespace ContentGen
