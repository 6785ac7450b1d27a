#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/InsertionOrderedMap.h"
#include "core/data/gameplay/ObjectType.h"
#include "engine/json/Json.h"
#include "engine/reflect/StaticClass.h"
#include "gameplay/save/AdaptiveTutorialSaveData.h"
#include "gameplay/save/CollectionSaveData.h"
#include "gameplay/save/SavedRecordListJson.h"
#include "gameplay/save/SelectableItemSaveData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::SaveSystem {

// The level in progress (mistakes and time left, the hidden objects found or hinted, its analytics
// session) and a few long-lived gameplay facts (tutorial and rocket flags, adaptive tutorials shown,
// target types introduced, zoom events reported, collection progress).
//
// Not an auto-saved record. The list and map operations and the remaining-time setter write what they
// change at once, member by member; the fields assigned directly (mistakes, tutorial and rocket flags,
// zoom count, session id) reach the store with the next whole-record write, on pause or focus loss.
// Main thread only.
struct RevovaZevuviSaveData : Engine::StaticClass<RevovaZevuviSaveData> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.SaveSystem.RevovaZevuviSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    using SelectableItemList = std::vector<std::shared_ptr<SelectableItemSaveData>>;
    using CollectionList = std::vector<std::shared_ptr<CollectionSystem::CollectionSaveData>>;
    using AdaptiveTutorialList =
        std::vector<std::shared_ptr<TutorialSystem::Adaptive::AdaptiveTutorialSaveData>>;
    // Target type -> introduced, in the order the types were first saved.
    using TargetFlags = ::Common::InsertionOrderedMap<ObjectType, bool>;

    // Stored as the list's records, each found entry relinked after reading to the SelectableItems
    // record of its id (read first, being declared first), so that both lists share their records again.
    struct SelectedItemsJson {
        static Engine::Json ToJson(const SelectableItemList& records);
        static SelectableItemList FromJson(const Engine::Json& json);
    };

    // A JSON object keyed by the types' member names: {"Zibbet":true}. A key that names no type fails
    // the read (the stored value is then kept as it was).
    struct TargetFlagsJson {
        static Engine::Json ToJson(const TargetFlags& flags);
        static TargetFlags FromJson(const Engine::Json& json);
    };

    static float CurrentRemainingTime() { return _currentRemainingTime; }
    // Stored at once, every frame of a running countdown too.
    static void SetCurrentRemainingTime(float value);
    // Stored at once too: a level resumed after a kill needs its mistakes and its analytics session.
    static void SetCurrentMistakeCount(int32_t value);
    static void SetCurrentLevelSessionId(std::string value);

    // Sets the flags of the object's record, made on first touch, and its levelTime. The record joins
    // SelectedItems when it first becomes found, and both lists are stored together, so a kill cannot
    // leave them disagreeing.
    static void SaveSelectableItem(const std::string& id, bool isSelected, bool isHinted);
    static std::shared_ptr<SelectableItemSaveData> GetSelectableItem(std::string_view id);
    static int32_t GetSelectedItemCount();
    static void RemoveSelectableItem(std::string_view id);
    // PreviousItems becomes a copy of SelectedItems, in order.
    static void FillPreviousItems();
    // The finds move to PreviousItems; both current lists empty.
    static void ClearSelectableItems();

    static std::shared_ptr<CollectionSystem::CollectionSaveData> SaveCollection(const std::string& id,
                                                                                bool isUnlocked,
                                                                                bool isCollected,
                                                                                int32_t collectedCount);
    static std::shared_ptr<CollectionSystem::CollectionSaveData> GetCollection(std::string_view id);
    static void RemoveCollection(std::string_view id);
    static void ClearCollections();

    static void SaveAdaptiveTutorial(TutorialSystem::Adaptive::AdaptiveTutorialType type, bool isShown);
    static bool IsAdaptiveTutorialShown(TutorialSystem::Adaptive::AdaptiveTutorialType type);
    static void ClearAdaptiveTutorials();

    static bool IsTargetFounded(ObjectType targetType);
    static void SaveTarget(ObjectType targetType, bool founded);
    static void ClearTargets();

    // Mistakes still allowed in the level in progress.
    ENGINE_FIELD(int32_t, CurrentMistakeCount, 0);

private:
    // Seconds left on the level's countdown.
    ENGINE_FIELD(float, _currentRemainingTime, 0.0f, Engine::Member::NonPublic().JsonProperty());

public:
    // The first-level tutorial has run to its end.
    ENGINE_FIELD(bool, IsTutorialCompleted, false);
    // The start-of-level rocket check of this level has run.
    ENGINE_FIELD(bool, RocketUsed, false);
    // "zoom" tutorial events sent in the game's life.
    ENGINE_FIELD(int32_t, ZoomCount, 0);
    // The analytics session of the level in progress, kept across restarts.
    ENGINE_FIELD(std::string, CurrentLevelSessionId, "");
    // The objects of the level in progress found or hinted, in the order first touched.
    ENGINE_CONVERTED_FIELD(SelectableItemList, SavedRecordListJson<SelectableItemSaveData>, SelectableItems,
                           SelectableItemList{});
    // The found ones, in the order found: the same records as in SelectableItems.
    ENGINE_CONVERTED_FIELD(SelectableItemList, SelectedItemsJson, SelectedItems, SelectableItemList{});
    // The finds of the level that ended last, for its level-end event.
    ENGINE_CONVERTED_FIELD(SelectableItemList, SavedRecordListJson<SelectableItemSaveData>, PreviousItems,
                           SelectableItemList{});
    ENGINE_CONVERTED_FIELD(CollectionList, SavedRecordListJson<CollectionSystem::CollectionSaveData>,
                           Collections, CollectionList{});
    ENGINE_CONVERTED_FIELD(AdaptiveTutorialList,
                           SavedRecordListJson<TutorialSystem::Adaptive::AdaptiveTutorialSaveData>,
                           AdaptiveTutorials, AdaptiveTutorialList{});
    // Target types the level intro has already presented as new.
    ENGINE_CONVERTED_FIELD(TargetFlags, TargetFlagsJson, FoundedTargets, TargetFlags{});
};

}  // namespace GameSystem::RevovaZevuvi::SaveSystem
