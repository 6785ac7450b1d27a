/*
 * Turns the remote config strings into a playable level order and into per-level records. The
 * order is split, checked for malformed ids and then filtered down to levels that have data. If
 * that leaves nothing to play, the built-in order goes through the same filter. Level and map
 * records are parsed from JSON anew on each call and searched by id, so a caller that needs many
 * of them should keep the parsed array.
 */
#include "gameplay/level/sequential/SequentialRemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "core/containers/NullableJsonParser.h"
#include "core/logging/AppLog.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "sdk/core/utilities/GenericUtilities.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using RevovaZevuvi::MapSystem::MapExport;

// The ranges are written out so that the answer does not depend on the locale. Slashes and dots
// are refused, which matters because an id becomes part of a resource path.
bool IsPlainLevelId(std::string_view id) {
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Why the order cannot be used at all, or empty when it can.
std::string OrderFault(const std::vector<std::string>& ids) {
    // One malformed id rejects the whole order, unlike an id that merely has no data, which
    // PlayableIds skips.
    if (ids.empty()) return "it holds no level id";
    for (const std::string& id : ids)
        if (!IsPlainLevelId(id)) return fmt::format("\"{0}\" is not a level id", id);
    return {};
}

// The ids whose level data loads, in order; the others are added to `skipped`.
std::vector<std::string> PlayableIds(const std::vector<std::string>& ids,
                                     const SequentialRemoteConfig::LevelDataCheck& hasLevelData,
                                     std::vector<std::string>& skipped) {
    std::vector<std::string> playable;
    // A long hostile order of missing ids must not cost a search of `skipped` per id.
    std::unordered_set<std::string> alreadySkipped(skipped.begin(), skipped.end());
    for (const std::string& id : ids) {
        // An empty std::function counts as false, so without a caller's check the asset lookup
        // decides. A playable id that occurs twice stays twice, but a skipped one is noted once.
        if (hasLevelData ? hasLevelData(id)
                         : Engine::Resources::Exists(LevelResourcePaths::LevelDataPath(id)))
            playable.push_back(id);
        else if (alreadySkipped.insert(id).second)
            skipped.push_back(id);
    }
    return playable;
}

// Takes the records by value so that the match can be moved out. No array and no match both give
// nullopt, and among duplicate ids the first wins.
template <class Record, class IdOf>
std::optional<Record> FindById(std::optional<std::vector<Record>> records, std::string_view levelId, IdOf idOf) {
    if (!records) return std::nullopt;
    const auto it = std::find_if(records->begin(), records->end(),
                                 [&](const Record& record) { return idOf(record) == levelId; });
    if (it == records->end()) return std::nullopt;
    return std::move(*it);
}

}  // namespace

std::vector<std::string> SequentialRemoteConfig::SplitCommaList(std::string_view order) {
    // White space goes before the split, so it also vanishes inside an entry, and an entry made
    // only of blanks becomes empty and is dropped.
    return Engine::Text::Split(Kelmwick::DaduzidozURE::Core::Utilities::GenericUtilities::RemoveWhitespace(order),
                               ",", true);
}

std::vector<std::string> SequentialRemoteConfig::LevelOrderArray(const LevelDataCheck& hasLevelData) {
    constexpr const char* kTag = "LevelOrderArray";
    std::vector<std::string> ids = SplitCommaList(LevelOrder.Get());
    std::vector<std::string> skipped;
    std::string fault = OrderFault(ids);
    if (fault.empty()) {
        ids = PlayableIds(ids, hasLevelData, skipped);
        if (ids.empty()) fault = "none of its levels can be loaded";
    }
    if (!fault.empty()) {
        Common::AppLog::Error(
            fmt::format("The level order cannot be played ({0}); using the built-in order.", fault), kTag);
        const std::vector<std::string> builtIn = SplitCommaList(Defaults::LevelOrder);
        // `skipped` is carried over from the first pass, so ids missing from the remote order are
        // still logged, and one missing from both orders is logged once.
        ids = PlayableIds(builtIn, hasLevelData, skipped);
        if (ids.empty()) {
            Common::AppLog::Error("No level of the built-in order can be loaded either; it is kept as it is.",
                                  kTag);
            // Returned unfiltered so that callers still get level ids, not an empty list. The skip
            // lines are left out in this case.
            return builtIn;
        }
    }
    for (const std::string& id : skipped)
        Common::AppLog::Error(
            fmt::format("The level order skips \"{0}\": its level data '{1}' is missing or broken.", id,
                        LevelResourcePaths::LevelDataPath(id)),
            kTag);
    return ids;
}

std::optional<std::vector<LevelExport>> SequentialRemoteConfig::LevelDataArray() {
    return Common::NullableJsonParser<std::optional<std::vector<LevelExport>>>::Parse(LevelData.Get());
}

std::optional<std::vector<MapExport>> SequentialRemoteConfig::MapDataArray() {
    return Common::NullableJsonParser<std::optional<std::vector<MapExport>>>::Parse(MapData.Get());
}

std::optional<LevelExport> SequentialRemoteConfig::GetRemoteLevelData(std::string_view levelId) {
    return FindById(LevelDataArray(), levelId, [](const LevelExport& record) { return record.Id(); });
}

std::optional<MapExport> SequentialRemoteConfig::GetRemoteMapData(std::string_view levelId) {
    return FindById(MapDataArray(), levelId, [](const MapExport& record) { return record.Id; });
}

}  // namespace GameSystem::LevelSystem::Sequential
