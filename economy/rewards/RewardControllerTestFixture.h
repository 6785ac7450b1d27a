#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/MenuRewardsControllerBase.h"

// Reward controllers for tests: each records what it was asked to do and reports only when told to.
namespace UI::RewardControllers::Testing {

class TestRewardController : public MenuRewardsControllerBase {
public:
    void Animate(const std::shared_ptr<const MenuData>& menuData) override {
        calls.push_back("animate");
        lastData = menuData;
    }
    void InstantAnimate(const std::shared_ptr<const MenuData>& menuData) override {
        calls.push_back("instant");
        lastData = menuData;
    }

    std::vector<std::string> calls;
    std::shared_ptr<const MenuData> lastData;
    int subscriptions = 0;

protected:
    void SubscribeToSignals() override { ++subscriptions; }
};

// A test controller in one role; its id is its own class name.
template <RewardControllerRole R>
class RoleController : public TestRewardController {
public:
    RewardControllerRole Role() const override { return R; }
};

using GoldController = RoleController<RewardControllerRole::GoldCounter>;
using LivesController = RoleController<RewardControllerRole::LivesCounter>;
using LevelProgressController = RoleController<RewardControllerRole::LevelChestEventProgress>;
using StarProgressController = RoleController<RewardControllerRole::StarChestEventProgress>;
using TournamentController = RoleController<RewardControllerRole::TournamentRank>;
using PiggyBankController = RoleController<RewardControllerRole::PiggyBank>;
using ProgressiveBarController = RoleController<RewardControllerRole::ProgressiveEventBar>;
using UnlistedController = RoleController<RewardControllerRole::None>;

// A controller derived from the gold one, without a role of its own.
class DerivedGoldController : public GoldController {};

}  // namespace UI::RewardControllers::Testing
