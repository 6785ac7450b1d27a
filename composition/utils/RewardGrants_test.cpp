/*
 * Checks which economy signals a reward grant sends, in what order and with what payload. The
 * fixture listens to four signals and appends each dispatch to one shared list, so a test calls a
 * helper and then reads the list. Booster grants run as one parameterised test over a table of
 * cases, while refused rewards and avatars have tests of their own. Payloads are kept as the
 * shared pointers that were sent, which lets a test tell one shared object from two equal ones.
 */
#include "composition/utils/RewardGrants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "engine/testing/EngineTest.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/signals/HintSignals.h"

namespace GameSystem::Common {
namespace {

using RewardType = RevovaZevuvi::Reward::RevovaZevuviRewardType;
using Vantor::Utils::Signals;

// Every economy signal the helpers send, in order, with what it carried.
struct Sent {
    std::string signal;
    // Null, like diff, for HintAmountUpdated, which carries no payload.
    std::shared_ptr<Data::RewardSignalMeta> meta;
    std::shared_ptr<Data::DiffInfo> diff;
    // Stays false for the signals that have no callback argument.
    bool hasCallback = false;
};

class EconomySignalsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The callback is only reduced to whether one was given; the listener never runs it.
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
            sent_.push_back({"HintAmountUpdated", nullptr, nullptr});
        });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent_) names.push_back(s.signal);
        return names;
    }

    // Filled in dispatch order, so index 0 is the first signal sent since the test began.
    std::vector<Sent> sent_;
};

struct GrantCase {
    RewardType rewardType;
    Enum::ConsumableItemType itemType;
    Enum::CountType countType;
    Enum::DiffReason reason;
    // The exact names expected, in order; the test reads the first two entries, so a case needs at
    // least two.
    std::vector<std::string> signals;
};

class RewardAddConsumableTest : public EconomySignalsTest, public ::testing::WithParamInterface<GrantCase> {};

// Runs once for each case with the amount 3. The request must come first and the announcement
// second, both pointing at the same meta and diff.
TEST_P(RewardAddConsumableTest, RequestsThenAnnouncesTheGrantWithOneMetaAndDiff) {
    const GrantCase& c = GetParam();
    RewardGrants::RewardAddConsumable(c.rewardType, Enum::DiffReasonAction::daily_reward_claimed, 3);
    // An assertion rather than an expectation: a wrong or short list ends the test here, before
    // sent_[0] and sent_[1] are read.
    ASSERT_EQ(Names(), c.signals);
    const Sent& earned = sent_[0];
    EXPECT_FALSE(earned.hasCallback);
    // Comparing shared pointers compares addresses, so two separate metas with equal content would
    // fail.
    EXPECT_EQ(sent_[1].meta, earned.meta);
    EXPECT_EQ(sent_[1].diff, earned.diff);
    const auto* reward =
        dynamic_cast<const Data::RewardData::ConsumableRewardData*>(earned.meta->RewardData().get());
    // The cast gives null when the reward data is of another kind; stopping here keeps the reads
    // below from dereferencing it.
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemType(), c.itemType);
    EXPECT_EQ(reward->Amount(), 3);
    // The amount is 3 in every case, but unlimited lives carry it under the count type Infinite,
    // hints and rockets under Amount.
    EXPECT_EQ(reward->CountType(), c.countType);
    EXPECT_EQ(earned.meta->Position(), Data::RewardSignalMeta::DefaultPosition);
    EXPECT_FALSE(earned.meta->PreventAnimation());
    EXPECT_EQ(earned.diff->diffReason, c.reason);
    EXPECT_EQ(earned.diff->diffReasonAction, Enum::DiffReasonAction::daily_reward_claimed);
}

// Only the hint case expects a third signal, HintAmountUpdated, after the common pair.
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

// Neither None nor a value built from the bare number 7 may send anything; the braces make an enum
// value without checking that a member has that number.
TEST_F(EconomySignalsTest, RewardOfTypeNoneSendsNothing) {
    RewardGrants::RewardAddConsumable(RewardType::None, Enum::DiffReasonAction::daily_reward_claimed, 3);
    RewardGrants::RewardAddConsumable(RewardType{7}, Enum::DiffReasonAction::daily_reward_claimed, 3);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(EconomySignalsTest, UnlockAvatarGrantsOnlyAListedLockedAvatar) {
    using Save = Modules::ProfileCreate::ProfileCreationSaveData;
    // 1000 gets the default status, the one that may be granted; 1001 gets a status that must be
    // refused, and 42 is left out of the record altogether.
    Save::AvatarUnlockStatusDict.Ref().insert_or_assign(1000, Save::UnlockStatus::Default());
    Save::AvatarUnlockStatusDict.Ref().insert_or_assign(1001, Save::UnlockStatus{true, false});

    RewardGrants::UnlockAvatar(1001);
    RewardGrants::UnlockAvatar(42);
    // Both refusals are checked before the valid grant, so the single entry found afterwards can
    // only come from avatar 1000.
    EXPECT_TRUE(sent_.empty());

    RewardGrants::UnlockAvatar(1000);
    ASSERT_EQ(Names(), std::vector<std::string>{"NonConsumableEarned"});
    const auto* reward =
        dynamic_cast<const Data::RewardData::NonConsumableRewardData*>(sent_[0].meta->RewardData().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemType(), Enum::NonConsumableItemType::Avatar);
    // The numeric id travels as text: 1000 arrives as "1000".
    EXPECT_EQ(reward->ItemID(), "1000");
    EXPECT_EQ(reward->Amount(), 1);
    // Avatars ask for no animation, whereas the booster grants above leave it allowed.
    EXPECT_TRUE(sent_[0].meta->PreventAnimation());
    EXPECT_EQ(sent_[0].diff->diffReason, Enum::DiffReason::avatar);
    EXPECT_EQ(sent_[0].diff->diffReasonAction, Enum::DiffReasonAction::collection_avatar_unlock);
    EXPECT_FALSE(sent_[0].hasCallback);
}

}  // namespace
}  // namespace GameSystem::Common
