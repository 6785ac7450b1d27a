/*
 * Checks the mapped kinds one by one, the error raised for unmapped ones, and the menu entry built
 * from a level's pieces. The error cases compare message text, because both overloads throw the
 * same exception type and only the argument name tells them apart.
 */
#include "features/progressive_event/CurrencyConversionHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace GameSystem::Common {
namespace {

using Enum::ConsumableItemType;
using Enum::MenuOperationType;
using Enum::ProgressItemType;

TEST(CurrencyConversionHelperTest, MapsGoldHealthLevelAndStarToTheirAnimations) {
    EXPECT_EQ(CurrencyConversionHelper::ToMenuOperationType(ConsumableItemType::Gold),
              MenuOperationType::GoldProcess);
    EXPECT_EQ(CurrencyConversionHelper::ToMenuOperationType(ConsumableItemType::Health),
              MenuOperationType::UnlimitedHealth);
    EXPECT_EQ(CurrencyConversionHelper::ToMenuOperationType(ProgressItemType::Level),
              MenuOperationType::LevelChestProgress);
    EXPECT_EQ(CurrencyConversionHelper::ToMenuOperationType(ProgressItemType::Star),
              MenuOperationType::StarChestProgress);
}

TEST(CurrencyConversionHelperTest, OtherKindsRaiseAnOutOfRangeErrorNamingTheArgument) {
    // The generic parameter lets one helper serve both enums; the type of kind selects the
    // overload under test.
    const auto messageOf = [](auto kind) {
        try {
            CurrencyConversionHelper::ToMenuOperationType(kind);
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        // This text contains neither argument name, so a call that fails to throw also fails the
        // expectations below.
        return std::string("no error");
    };
    for (auto kind :
         {ConsumableItemType::Hint, ConsumableItemType::Rocket, ConsumableItemType::UnlimitedLive})
        EXPECT_NE(messageOf(kind).find("consumableItemType"), std::string::npos);
    // The value 5 is cast in to reach the default branch, being neither Level nor Star.
    EXPECT_NE(messageOf(ProgressItemType{5}).find("progressItemType"), std::string::npos);
}

TEST(CurrencyConversionHelperTest, ProgressiveEventEntryCarriesThePiecesTheirKindAndTheMissions) {
    using Modules::ProgressiveEvent::ProgressiveEventMissionType;
    const Data::GameplayData::GameplayProgressiveEventData pieces(4, ProgressiveEventMissionType::BluePiece,
                                                                  {0.2f, 0.7f});
    // Two null missions are enough, as the entry stores the pointers without following them and
    // only their number is checked.
    const auto entry = CurrencyConversionHelper::ToMenuData(pieces, {nullptr, nullptr});
    EXPECT_EQ(entry->MenuOperationType(), MenuOperationType::LevelEndProgressiveEvent);
    EXPECT_EQ(entry->Amount(), 4);
    EXPECT_EQ(entry->MissionType(), ProgressiveEventMissionType::BluePiece);
    EXPECT_EQ(entry->ProgressiveEventMissions().size(), 2u);
    // Exact float comparison works here because the position is passed through without arithmetic.
    EXPECT_EQ(entry->Position(), Engine::Vector2(0.2f, 0.7f));
}

}  // namespace
}  // namespace GameSystem::Common
