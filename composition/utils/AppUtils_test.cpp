/*
 * Checks the AppUtils helpers by their visible effects: returned texts, opened links, log lines
 * and dispatched economy signals. Number formats and booster grants run as tables of cases, the
 * rest as single tests. For the grants, a fixture listens to the economy signals and records them
 * in one list, so a test can check their order as well as what they carried. The clock, the log
 * and the link opener are the engine's test versions, read back after the call.
 */
#include "composition/utils/AppUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/signals/HintSignals.h"

namespace GameSystem::Common {
namespace {

using Option = AppUtils::DisplayOption;
using RewardType = RevovaZevuvi::Reward::RevovaZevuviRewardType;
using Vantor::Utils::Signals;

// The two ends of the 64-bit range show that no format negates or narrows the value on its way to
// text.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct DisplayCase {
    int64_t value;
    Option option;
    const char* expected;
};

class DisplayOptionTest : public ::testing::TestWithParam<DisplayCase> {};

// The expected text is a C string compared with a std::string, so the check is on content, not on
// pointers.
TEST_P(DisplayOptionTest, WritesTheCounterText) {
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(GetParam().value, GetParam().option), GetParam().expected);
}

// The abbreviation rows sit on the unit limits and on rounding. 1995 is 1.995 thousand and rounds
// to "2K"; 999999 is still below the million limit and rounds up to "1000K"; -999999999 gives
// "-1000M" in the same way. Billions keep three decimals, so 1234567890 becomes "1.235B".
// Option{9} has no enumerator and must fall back to the dot grouping.
INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayOptionTest,
    ::testing::Values(
        DisplayCase{0, Option::Comma, "0"}, DisplayCase{0, Option::Dot, "0"},
        DisplayCase{0, Option::Abbreviation, "0"}, DisplayCase{1234567, Option::None, "1234567"},
        DisplayCase{1234567, Option::Number, "1234567"}, DisplayCase{1234567, Option::Comma, "1,234,567"},
        DisplayCase{-1234567, Option::Comma, "-1,234,567"}, DisplayCase{1234567, Option::Dot, "1.234.567"},
        DisplayCase{1234567, Option{9}, "1.234.567"}, DisplayCase{999, Option::Abbreviation, "999"},
        DisplayCase{-999, Option::Abbreviation, "-999"}, DisplayCase{1000, Option::Abbreviation, "1K"},
        DisplayCase{1500, Option::Abbreviation, "1.5K"}, DisplayCase{1995, Option::Abbreviation, "2K"},
        DisplayCase{-1500, Option::Abbreviation, "-1.5K"}, DisplayCase{999999, Option::Abbreviation, "1000K"},
        DisplayCase{1000000, Option::Abbreviation, "1M"}, DisplayCase{2500000, Option::Abbreviation, "2.5M"},
        DisplayCase{-999999999, Option::Abbreviation, "-1000M"},
        DisplayCase{1234567890, Option::Abbreviation, "1.235B"},
        DisplayCase{kMax, Option::None, "9223372036854775807"},
        DisplayCase{kMin, Option::None, "-9223372036854775808"},
        DisplayCase{kMax, Option::Comma, "9,223,372,036,854,775,807"},
        DisplayCase{kMin, Option::Dot, "-9.223.372.036.854.775.808"},
        DisplayCase{kMax, Option::Abbreviation, "9223372036.855B"},
        DisplayCase{kMin, Option::Abbreviation, "-9223372036.855B"}));

// The smallest 32-bit value still fits, while 1 shifted left by 31 is 2147483648, one more than
// the largest. The shift is done on an int64_t because a 32-bit int could not hold the result.
TEST(DisplayOptionNumberTest, ValuesOutsideThe32BitRangeRaiseAnOverflow) {
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(std::numeric_limits<int32_t>::min(), Option::Number),
              "-2147483648");
    EXPECT_THROW(AppUtils::ToDifferentDisplayOption(int64_t{1} << 31, Option::Number), std::overflow_error);
    EXPECT_THROW(AppUtils::ToDifferentDisplayOption(kMin, Option::Number), std::overflow_error);
}

class AppUtilsTest : public Engine::Testing::EngineTest {};

TEST_F(AppUtilsTest, MailLinkJoinsTheAddressesAndEncodesSubjectAndBody) {
    const std::vector<std::string> addresses{"help@example.com", "team@example.com"};
    // The body holds characters with a meaning of their own in a link: "+", "=" and "&" must come
    // out as %2B, %3D and %26, while the comma between the addresses stays as it is.
    AppUtils::SendMail("Need help", "a+b = c & d", addresses);
    const std::string link =
        "mailto:help@example.com,team@example.com?subject=Need%20help&body=a%2Bb%20%3D%20c%20%26%20d";
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls(), std::vector<std::string>{link});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal, link));
}

TEST_F(AppUtilsTest, MailWithoutAddressesOpensNothing) {
    for (const std::vector<std::string>& addresses :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        // Clearing the log on each pass keeps the second case from passing on the error line left
        // by the first.
        log.Clear();
        AppUtils::SendMail("subject", "body", addresses);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "E-mail list can't be null or empty."));
    }
    EXPECT_TRUE(Engine::UrlOpener::OpenedUrls().empty());
}

TEST_F(AppUtilsTest, NextDayIsTheNextLocalMidnight) {
    // 22:30 UTC is already 01:30 of the next day at UTC+3.
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 22, 30, 0, Engine::DateTimeKind::Utc),
                           Engine::TimeSpan::FromHours(3));
    // The local date is already the 6th, so the next midnight opens the 7th; counting from the UTC
    // date would give the 6th.
    EXPECT_EQ(AppUtils::GetTimeUntilNextDay(),
              Engine::DateTime(2024, 3, 7, 0, 0, 0, Engine::DateTimeKind::Local));
}

// Every economy signal the helpers send, in order, with what it carried.
struct Sent {
    std::string signal;
    std::shared_ptr<Data::RewardSignalMeta> meta;
    std::shared_ptr<Data::DiffInfo> diff;
    // Stays false for signals that have no callback argument, whose listeners leave this member
    // out.
    bool hasCallback = false;
};

// Records the signals in the order they arrive. The listeners capture this fixture by raw pointer,
// so they must not be called once it is destroyed.
class EconomySignalsTest : public AppUtilsTest {
protected:
    void SetUp() override {
        AppUtilsTest::SetUp();
        Signals::Get<::Common::ConsumableEarned>().AddListener([this](auto meta, auto diff, auto callback) {
            sent_.push_back({"ConsumableEarned", meta, diff, bool(callback)});
        });
        Signals::Get<::Common::ConsumableEarnedGiven>().AddListener([this](auto meta, auto diff) {
            sent_.push_back({"ConsumableEarnedGiven", meta, diff});
        });
        Signals::Get<::Common::NonConsumableEarned>().AddListener(
            [this](auto meta, auto diff, auto callback) {
                sent_.push_back({"NonConsumableEarned", meta, diff, bool(callback)});
            });
        Signals::Get<Gameplay::HintAmountUpdated>().AddListener([this] {
            // This signal carries no data, so its meta and diff are null and must not be
            // dereferenced by a test.
            sent_.push_back({"HintAmountUpdated", nullptr, nullptr});
        });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent_) names.push_back(s.signal);
        return names;
    }

    std::vector<Sent> sent_;
};

struct GrantCase {
    RewardType rewardType;
    Enum::ConsumableItemType itemType;
    Enum::CountType countType;
    Enum::DiffReason reason;
    std::vector<std::string> signals;
};

// Takes the parameter through WithParamInterface because the fixture already brings in the test
// base class; TestWithParam would add a second one.
class RewardAddConsumableTest : public EconomySignalsTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(RewardAddConsumableTest, RequestsThenAnnouncesTheGrantWithOneMetaAndDiff) {
    const GrantCase& c = GetParam();
    AppUtils::RewardAddConsumable(c.rewardType, Enum::DiffReasonAction::daily_reward_claimed, 3);
    // Stops the test on a mismatch, which makes the indexing below valid: every case lists at
    // least two signals.
    ASSERT_EQ(Names(), c.signals);
    const Sent& earned = sent_[0];
    EXPECT_FALSE(earned.hasCallback);
    // Comparing shared pointers compares addresses, so these two checks demand the very same
    // objects in both signals, not equal copies.
    EXPECT_EQ(sent_[1].meta, earned.meta);
    EXPECT_EQ(sent_[1].diff, earned.diff);
    const auto* reward =
        dynamic_cast<const Data::RewardData::ConsumableRewardData*>(earned.meta->RewardData().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemType(), c.itemType);
    EXPECT_EQ(reward->Amount(), 3);
    EXPECT_EQ(reward->CountType(), c.countType);
    EXPECT_EQ(earned.meta->Position(), Data::RewardSignalMeta::DefaultPosition);
    EXPECT_FALSE(earned.meta->PreventAnimation());
    EXPECT_EQ(earned.diff->diffReason, c.reason);
    EXPECT_EQ(earned.diff->diffReasonAction, Enum::DiffReasonAction::daily_reward_claimed);
}

// Hint is the only case with a third signal, and UnlimitedLive the only one counted as Infinite.
// The amount is 3 in all cases and must arrive unchanged whatever the count type.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardAddConsumableTest,
                         ::testing::Values(GrantCase{RewardType::Hint,
                                                     Enum::ConsumableItemType::Hint,
                                                     Enum::CountType::Amount,
                                                     Enum::DiffReason::hint,
                                                     {"ConsumableEarned", "ConsumableEarnedGiven",
                                                      "HintAmountUpdated"}},
                                           GrantCase{RewardType::Rocket,
                                                     Enum::ConsumableItemType::Rocket,
                                                     Enum::CountType::Amount,
                                                     Enum::DiffReason::rocket,
                                                     {"ConsumableEarned", "ConsumableEarnedGiven"}},
                                           GrantCase{RewardType::UnlimitedLive,
                                                     Enum::ConsumableItemType::UnlimitedLive,
                                                     Enum::CountType::Infinite,
                                                     Enum::DiffReason::unlimited_live,
                                                     {"ConsumableEarned", "ConsumableEarnedGiven"}}));

TEST_F(EconomySignalsTest, RewardOfTypeNoneSendsNothing) {
    AppUtils::RewardAddConsumable(RewardType::None, Enum::DiffReasonAction::daily_reward_claimed, 3);
    // The number 7 stands in for a type with no mapping; it must take the same silent way out as
    // None.
    AppUtils::RewardAddConsumable(RewardType{7}, Enum::DiffReasonAction::daily_reward_claimed, 3);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(EconomySignalsTest, UnlockAvatarGrantsOnlyAListedLockedAvatar) {
    using Save = Modules::ProfileCreate::ProfileCreationSaveData;
    // Avatar 1000 is listed and locked, 1001 is listed but already unlocked, and 42 is not listed
    // at all. The two calls that must do nothing run first, so the empty list proves both before
    // 1000 adds its one signal.
    Save::AvatarUnlockStatusDict.Ref().insert_or_assign(1000, Save::UnlockStatus::Default());
    Save::AvatarUnlockStatusDict.Ref().insert_or_assign(1001, Save::UnlockStatus{true, false});

    AppUtils::UnlockAvatar(1001);
    AppUtils::UnlockAvatar(42);
    EXPECT_TRUE(sent_.empty());

    AppUtils::UnlockAvatar(1000);
    ASSERT_EQ(Names(), std::vector<std::string>{"NonConsumableEarned"});
    const auto* reward =
        dynamic_cast<const Data::RewardData::NonConsumableRewardData*>(sent_[0].meta->RewardData().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemType(), Enum::NonConsumableItemType::Avatar);
    // The avatar id goes in as a number and reads back as text, and the amount is 1 although the
    // caller never passes one.
    EXPECT_EQ(reward->ItemID(), "1000");
    EXPECT_EQ(reward->Amount(), 1);
    EXPECT_TRUE(sent_[0].meta->PreventAnimation());
    EXPECT_EQ(sent_[0].diff->diffReason, Enum::DiffReason::avatar);
    EXPECT_EQ(sent_[0].diff->diffReasonAction, Enum::DiffReasonAction::collection_avatar_unlock);
    EXPECT_FALSE(sent_[0].hasCallback);
}

}  // namespace
}  // namespace GameSystem::Common
