/*
 * Builds the scene shared by the currency tests: a fixed clock, a known gold balance, the
 * interface frame and the currency panel inside it. The set-up then looks up the two counters and
 * their controllers, so tests can address them directly. The lives come from a fake whose fields a
 * test may change at any time, since the panel is given the same shared object. Derived fixtures
 * must run this set-up before their own.
 */
#pragma once

#include <memory>

#include "core/save/GlobalSaveData.h"
#include "economy/currency/CurrencyPanel.h"
#include "economy/currency/CurrencyPanelTemplate.h"
#include "economy/currency/GoldCurrencyHudRewardController.h"
#include "economy/currency/HealthCurrencyHudRewardController.h"
#include "economy/currency/ILivesStatus.h"
#include "economy/currency/MenuGoldCollectibleHud.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"

namespace UI::Currency::Testing {

// Lives as a test sets them.
struct FakeLivesStatus final : ILivesStatus {
    // The fields are independent and nothing keeps them consistent: a test that lowers the number
    // to 4 must also clear the full flag. The defaults describe a player with five lives, full and
    // without unlimited time.
    int64_t health = 5;
    bool max = true;
    int64_t unlimitedSeconds = 0;
    int64_t remainingSeconds = 0;
    Engine::DateTime expiry;

    int64_t CurrentHealth() const override { return health; }
    bool IsPlayerMaxHealth() const override { return max; }
    int64_t UnlimitedRemainingTime() const override { return unlimitedSeconds; }
    int64_t RemainingTime() const override { return remainingSeconds; }
    Engine::DateTime InfiniteExpirationDate() const override { return expiry; }
};

// The game's frame with the currency bar under it, on a fixed clock, with 100 coins saved.
class CurrencyHudTest : public Engine::Testing::EngineTest {
protected:
    // A fixed moment, so that tests can compare expiry times exactly, such as this time plus 90
    // minutes.
    static inline const Engine::DateTime kNow{2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Local};

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Clock::SetFake(kNow);
        // Saved before the panel is created, because the controllers copy the saved amount into
        // their counters when they subscribe.
        GameSystem::SaveSystem::GlobalSaveData::Gold = GameSystem::Items::GoldItem(100);
        // A template has to be registered before it can be instantiated by name, here and for the
        // panel below.
        Vantor::UIFramework::UIFrameTemplate::Register();
        frame = Engine::Templates::Instantiate<Vantor::UIFramework::UIFrame>(
            Vantor::UIFramework::UIFrameTemplate::Name);
        CurrencyPanelTemplate::Register(lives);
        Engine::InstantiateOptions options;
        // Places the panel under the frame.
        options.parent = frame->GetTransform();
        panel = Engine::Templates::Instantiate<CurrencyPanel>(CurrencyPanelTemplate::PanelName, options);
        // The argument includes inactive children, so the lookup doesn't depend on what is shown
        // at the start.
        gold = panel->GetComponentInChildren<Gold::MenuGoldCollectibleHud>(true);
        health = panel->GetComponentInChildren<MenuHealthCollectibleHud>(true);
        goldController =
            panel->GetComponentInChildren<RewardControllers::GoldCurrencyHudRewardController>(true);
        healthController =
            panel->GetComponentInChildren<RewardControllers::HealthCurrencyHudRewardController>(true);
    }

    // Created with the fixture itself, so it already exists when the set-up hands it to the
    // panel's template.
    std::shared_ptr<FakeLivesStatus> lives = std::make_shared<FakeLivesStatus>();
    // Plain pointers to objects living in the scene; they are null until the set-up has run, and
    // the fixture doesn't delete them.
    Vantor::UIFramework::UIFrame* frame = nullptr;
    CurrencyPanel* panel = nullptr;
    Gold::MenuGoldCollectibleHud* gold = nullptr;
    MenuHealthCollectibleHud* health = nullptr;
    RewardControllers::GoldCurrencyHudRewardController* goldController = nullptr;
    RewardControllers::HealthCurrencyHudRewardController* healthController = nullptr;
};

}  // namespace UI::Currency::Testing
