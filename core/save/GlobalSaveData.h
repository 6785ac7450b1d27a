#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/gameplay/LevelDifficulty.h"
#include "core/data/gameplay/LevelFinishStatus.h"
#include "core/items/GoldItem.h"
#include "core/items/HintItem.h"
#include "core/items/LevelItem.h"
#include "core/items/PlayerHealth.h"
#include "core/items/RocketItem.h"
#include "core/items/StarItem.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"
#include "engine/reflect/StaticClass.h"
#include "engine/time/DateTime.h"
#include "sdk/core/DaduzidozURESave.h"

namespace GameSystem::SaveSystem {

// The player's items, settings, dates and daily limits. The items are values in their fields: assign
// a new item to replace one (`GlobalSaveData::Gold = Items::GoldItem(200);`), change one in place
// through Ref() or ->. Public fields are written directly, without an auto-save: they reach the
// store with the record's next write, or when the application pauses or loses focus.
struct GlobalSaveData : AAutoSaveData<GlobalSaveData> {
    static constexpr std::string_view FullName = "GameSystem.SaveSystem.GlobalSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Auto-saves on every change of an item's amount or bound, whatever item a field holds by then
    // (a replaced item keeps its field's listeners). Destroy stops it.
    static void Initialize();
    static void Destroy();

    static bool IsGameplayFinished() { return isGameplayFinished; }
    static void SetIsGameplayFinished(bool value);
    static LevelSystem::LevelFinishStatus CurrentLevelFinishStatus() { return _currentLevelFinishStatus; }
    static void SetCurrentLevelFinishStatus(LevelSystem::LevelFinishStatus value);
    static bool LevelPlayed() { return _levelPlayed; }
    static void SetLevelPlayed(bool value);
    static const std::optional<std::string>& LastSequentialLevelId() { return _lastSequentialLevelId.Get(); }
    static void SetLastSequentialLevelId(std::optional<std::string> value);
    static LevelSystem::LevelDifficulty LastSequentialLevelDifficulty() { return _lastSequentialLevelDifficulty; }
    static void SetLastSequentialLevelDifficulty(LevelSystem::LevelDifficulty value);
    static bool IsNotificationEnabled() { return isNotificationEnabled; }

    // Rewarded-video allowances per calendar day: the first query of a later local day than the last
    // use refills the remaining count to its remote limit. Decrease does not check the count.
    static int32_t GetRemainingCoinEcoPlayOnDailyRvLimit();
    static void DecreaseCoinEcoPlayOnDailyRvLimit();
    static int32_t GetRemainingCoinEcoHintDailyRvLimit();
    static void DecreaseCoinEcoHintDailyRvLimit();

private:
    using IsoDate = Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter;
    template <class Item>
    using ItemJson = Items::ItemJsonConverter<Item>;

    static void OnItemChanged(std::string_view propertyName);
    static int32_t RemainingAllowance(int32_t& remaining, const Engine::DateTime& lastUse, int32_t dailyLimit);
    static void UseAllowance(int32_t& remaining, Engine::DateTime& lastUse);

public:
    ENGINE_CONVERTED_FIELD(Items::GoldItem, ItemJson<Items::GoldItem>, Gold,
                           Engine::DefaultBy([] { return Items::GoldItem(0); }));
    // Lives, with the unlimited-lives expiry and the regeneration fields.
    ENGINE_CONVERTED_FIELD(Items::PlayerHealth, ItemJson<Items::PlayerHealth>, Health,
                           Engine::DefaultBy([] { return Items::PlayerHealth(0); }));
    // The player's level number, counted from 1.
    ENGINE_CONVERTED_FIELD(Items::LevelItem, ItemJson<Items::LevelItem>, Level,
                           Engine::DefaultBy([] { return Items::LevelItem(1); }));
    ENGINE_CONVERTED_FIELD(Items::StarItem, ItemJson<Items::StarItem>, Star,
                           Engine::DefaultBy([] { return Items::StarItem(0); }));
    ENGINE_CONVERTED_FIELD(Items::HintItem, ItemJson<Items::HintItem>, Hint,
                           Engine::DefaultBy([] { return Items::HintItem(0); }));
    ENGINE_CONVERTED_FIELD(Items::RocketItem, ItemJson<Items::RocketItem>, Rocket,
                           Engine::DefaultBy([] { return Items::RocketItem(0); }));
    ENGINE_CONVERTED_FIELD(Items::UnlimitedLiveItem, ItemJson<Items::UnlimitedLiveItem>, UnlimitedLive,
                           Engine::DefaultBy([] { return Items::UnlimitedLiveItem(0); }));

private:
    // False while a level runs.
    ENGINE_FIELD(bool, isGameplayFinished, false, SavedMembers::NonPublicLegacy());
    ENGINE_FIELD(LevelSystem::LevelFinishStatus, _currentLevelFinishStatus, LevelSystem::LevelFinishStatus::None,
                 SavedMembers::NonPublicLegacy());
    ENGINE_FIELD(bool, _levelPlayed, false, SavedMembers::NonPublicLegacy());
    // Read by the notification binding; nothing writes it.
    ENGINE_FIELD(bool, isNotificationEnabled, true, SavedMembers::NonPublicLegacy());

public:
    ENGINE_FIELD(bool, IsMusicEnabled, true);
    ENGINE_FIELD(bool, IsSoundEnabled, true);
    ENGINE_FIELD(bool, IsHapticEnabled, true);
    // The first start, in UTC.
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDate, FirstOpenDate, Engine::DateTime());
    // The day of the last start: the local time the game last quit.
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDate, LastPlayedDay, Engine::DateTime());
    // Starts on the same day before this one.
    ENGINE_FIELD(int32_t, NthSessionOfTheDay, 0);
    ENGINE_FIELD(bool, IsFirstSession, true);
    ENGINE_FIELD(bool, IsStartingItemsGiven, false);
    ENGINE_FIELD(bool, RateSubmitted, false);
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDate, RateUsShownDate, Engine::DateTime());
    // Rewarded-video continues left today, and the local time of the last one.
    ENGINE_FIELD(int32_t, RemainingCoinEcoPlayOnDailyRvLimit, 0);
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDate, LastPlayOnDailyRvLimitResetTime, Engine::DateTime());
    // Rewarded-video hints left today, and the local time of the last one.
    ENGINE_FIELD(int32_t, RemainingCoinEcoHintDailyRvLimit, 0);
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDate, LastHintDailyRvLimitResetTime, Engine::DateTime());

private:
    // The last sequential level started (none before the first) and its difficulty.
    ENGINE_FIELD(std::optional<std::string>, _lastSequentialLevelId, std::nullopt, SavedMembers::NonPublic());
    ENGINE_FIELD(LevelSystem::LevelDifficulty, _lastSequentialLevelDifficulty, LevelSystem::LevelDifficulty::Normal,
                 SavedMembers::NonPublic());
};

}  // namespace GameSystem::SaveSystem
