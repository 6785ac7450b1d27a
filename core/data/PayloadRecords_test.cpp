/*
 * Checks the small records that carry amounts and positions: which point each one falls back to,
 * and how a gameplay counter changes its amount while keeping its item type and position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/data/OldRewardSignalMeta.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayData.h"
#include "core/data/menu/MenuData.h"

namespace {

using namespace GameSystem::Data;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::MenuOperationType;
using GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType;

// The defaults differ by record: a reward signal starts at the viewport centre (0.5, 0.5), while
// menu entries and gameplay counters start at the origin.
TEST(PayloadRecordsTest, PositionsDefaultToTheScreenCentreOrTheOrigin) {
    const auto gold = std::make_shared<RewardData::ConsumableRewardData>(ConsumableItemType::Gold, 5);
    EXPECT_EQ(RewardSignalMeta(gold).Position(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(RewardSignalMeta(gold, {0.1f, 0.9f}, true).Position(), Engine::Vector2(0.1f, 0.9f));
    // The bool selects the constructor without a position. Comparing shared pointers compares
    // addresses, so this also proves the signal holds the same reward object and not a copy.
    EXPECT_EQ(RewardSignalMeta(gold, true).RewardData(), gold);

    const MenuRewardDatas::GoldMenuRewardData menu(MenuOperationType::GoldProcess, gold);
    EXPECT_EQ(menu.Position(), Engine::Vector2::Zero());
    EXPECT_EQ(menu.MenuOperationType(), MenuOperationType::GoldProcess);
    EXPECT_EQ(GameplayData::GameplayConsumableData(3, ConsumableItemType::Hint).Position(),
              Engine::Vector2::Zero());

    EXPECT_EQ(OldRewardSignalMeta(40, Engine::Vector3(1.0f, 2.0f, 3.0f)).Position(),
              Engine::Vector2(1.0f, 2.0f));
}

TEST(PayloadRecordsTest, GameplayCountersAddResetAndKeepTheirItem) {
    GameplayData::GameplayProgressiveEventData pieces(4, ProgressiveEventMissionType::RedPiece, {2.0f, 3.0f});
    pieces.Add(3);
    // 4 + 3 - 5 leaves 2, so a negative amount subtracts.
    pieces.Add(-5);
    EXPECT_EQ(pieces.Amount(), 2);
    pieces.Reset();
    EXPECT_EQ(pieces.Amount(), 0);
    EXPECT_EQ(pieces.ItemType(), ProgressiveEventMissionType::RedPiece);
    EXPECT_EQ(pieces.Position(), Engine::Vector2(2.0f, 3.0f));
}

}  // namespace
