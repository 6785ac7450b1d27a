/*
 * Builds the scene the window's tests run in and records what it sends. SetUp registers the
 * templates, creates the managers, camera and frame, and ends in BuildScreens, which registers a
 * fresh window and banner with that frame. StartLevel then dispatches the signals of a level's
 * start, and the handlers from Record turn the replies into text in `sent`, in the order they
 * arrive. Recording starts before the screens exist, so `sent` may hold layout entries when a test
 * body begins; tests that compare it clear it first.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/containers/InsertionOrderedMap.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/ObjectType.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "gameplay/ui/intro/IntroPanel.h"
#include "gameplay/ui/panels/BannerPanel.h"
#include "gameplay/ui/window/GameplayWindow.h"
#include "gameplay/ui/window/GameplayWindowLayout.h"
#include "gameplay/ui/window/GameplayWindowTemplate.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"

namespace UI::Windows::Gameplay::Testing {

// The game scene's level part on a portrait screen at the player's level 2: the application object
// (its gameplay manager plays level B1-1), the camera over a map 20 units high, and the UI frame with
// the gameplay window and the banner panel built from the committed layout (or a given one). What the
// start of play sends is recorded in order.
class GameplayWindowTestScene : public Engine::Testing::EngineTest {
protected:
    using ObjectType = ::GameSystem::RevovaZevuvi::ObjectType;
    using Counts = ::Common::InsertionOrderedMap<ObjectType, int32_t>;

    void SetUp() override {
        EngineTest::SetUp();
        ::GameSystem::SaveSystem::GlobalSaveData::Level = ::GameSystem::Items::LevelItem(2);
        // Both templates must be registered before the Instantiate calls below, which find them by
        // name.
        Vantor::UIFramework::UIFrameTemplate::Register();
        GameplayWindowTemplate::Register();
        {
            // The managers are created and linked to each other while this scope is alive. It
            // closes before the camera is used and the UI frame is created.
            Engine::Lifecycle::BuildScope scope;
            Engine::GameObject* app = Engine::GameObject::Create("AppManager");
            auto* gameplay =
                Engine::GameObject::Create("GameplayManager", app->GetTransform())
                    ->AddComponent<::GameSystem::RevovaZevuvi::TutorialSystem::Testing::FixedLevelGameplayManager>();
            // Tutorial data is keyed by this id: a step's `levelExtras["B1-1"]` applies to the
            // level played here.
            gameplay->level->levelId = "B1-1";
            app->AddComponent<::GameSystem::Managers::AppManager>()->gameplayManager = gameplay;
            camera = ::GameSystem::RevovaZevuvi::CameraSystem::CameraManager::BuildForScene(nullptr);
        }
        camera->SetMapWorldHalfSize(10.0f);
        frame = Engine::Templates::Instantiate<Vantor::UIFramework::UIFrame>(
            Vantor::UIFramework::UIFrameTemplate::Name);
        Record();
        BuildScreens();
    }

    // The window (and banner panel) again, from `layout`.
    void BuildScreens(const GameplayWindowLayout* layout = nullptr) {
        // Both pointers are null on the first call. Later calls remove the old screens at once,
        // before new ones are registered under the same names.
        if (window != nullptr) Engine::DestroyImmediate(window->GetGameObject());
        if (banner != nullptr) Engine::DestroyImmediate(banner->GetGameObject());
        // Only the window is built from a given layout; the banner below comes from its registered
        // template either way.
        Engine::GameObject* windowObject = layout != nullptr ? GameplayWindowTemplate::Build(*layout)
                                                             : Engine::Templates::Instantiate(GameplayWindowTemplate::Name);
        window = windowObject->GetComponent<GameplayWindow>();
        banner = Engine::Templates::Instantiate<::GameSystem::RevovaZevuvi::UI::BannerPanel>(
            GameplayWindowTemplate::BannerPanelName);
        frame->RegisterScreen("GameplayWindow", window, window->GetTransform());
        frame->RegisterScreen("BannerPanel", banner, banner->GetTransform());
        // The window starts closed, which is the state StartLevel tests before it opens it.
        window->GetGameObject()->SetActive(false);
        banner->GetGameObject()->SetActive(false);
        StepFrame();
    }

    void Record() {
        using Vantor::Utils::Signals;
        namespace Level = ::GameSystem::Gameplay;
        subscriptions.push_back(Signals::Get<Level::MapMarginsChanged>().Subscribe([this](float bottom, float top) {
            // The casts drop fractions, so a bottom of 220.0 and a top of 300.0 become "margins
            // 220/300".
            sent.push_back("margins " + std::to_string(static_cast<int>(bottom)) + "/" +
                           std::to_string(static_cast<int>(top)));
        }));
        subscriptions.push_back(
            Signals::Get<Level::TransitionCompleted>().Subscribe([this] { sent.push_back("intro"); }));
        subscriptions.push_back(Signals::Get<Level::ReadyToGameplay>().Subscribe([this] { sent.push_back("ready"); }));
        subscriptions.push_back(
            Signals::Get<Level::RocketActivated>().Subscribe([this] { sent.push_back("rockets"); }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](::GameSystem::InputSystem::InputState state) { sent.push_back("input " + Engine::ToString(state)); }));
        // Home requests are kept as pointers outside `sent`, so a test can check that the very
        // same action object came back, and Events() does not list them.
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayHomeAction>().Subscribe(
            [this](std::shared_ptr<Level::GameplayHomeActionData> action) { homeRequests.push_back(std::move(action)); }));
    }

    // The level's counts reach the target widgets, the level is prepared and started, and the window opens.
    void StartLevel(Counts counts = {{ObjectType::Zibbet, 3}, {ObjectType::Cat, 2}}) {
        using Vantor::Utils::Signals;
        namespace Level = ::GameSystem::Gameplay;
        // `counts` is the function's own copy, so it can be moved into the shared map without
        // touching the caller's.
        Signals::Get<Level::MapInitialized>().Dispatch(std::make_shared<const Counts>(std::move(counts)));
        const auto data = std::make_shared<Level::GameplayStartActionData>(
            Level::GameplayStartActionDetail::start, Level::GameplayStartType::Start,
            ::GameSystem::LevelSystem::LevelBaseType{});
        Signals::Get<Level::GameplayPrepared>().Dispatch(data);
        Signals::Get<Level::GameplayStarted>().Dispatch(data);
        // A second start in the same test finds the window open and skips this. A failed ASSERT
        // here returns from StartLevel only; the calling test goes on.
        if (!window->GetGameObject()->ActiveSelf()) {
            ASSERT_TRUE(frame->OpenWindow("GameplayWindow"));
        }
    }

    // Steps frames until `done` holds, at most `seconds`; false when it never does.
    template <class Predicate>
    bool StepUntil(Predicate done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. Each
        // step counts as 1/60 s.
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += 1.0f / 60.0f) {
            if (done()) return true;
            StepFrame();
        }
        // One more test after the last step, or a condition met in that very frame would be
        // missed.
        return done();
    }

    // What was sent but the margins, which every layout pass repeats.
    std::vector<std::string> Events() const {
        // For example, "margins 200/300", "ready", "input Started" gives "ready", "input Started";
        // the order is kept.
        std::vector<std::string> events;
        for (const std::string& entry : sent)
            if (!entry.starts_with("margins")) events.push_back(entry);
        return events;
    }

    // Whole entries are compared, so margins are counted only with their exact numbers.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), entry));
    }

    ::GameSystem::RevovaZevuvi::UI::IntroPanel& Intro() const { return *window->introPanel; }

    ::GameSystem::RevovaZevuvi::CameraSystem::CameraManager* camera = nullptr;
    Vantor::UIFramework::UIFrame* frame = nullptr;
    // BuildScreens destroys and replaces the window and the banner, so copies of these pointers
    // taken before such a call are stale after it.
    GameplayWindow* window = nullptr;
    ::GameSystem::RevovaZevuvi::UI::BannerPanel* banner = nullptr;
    std::vector<std::string> sent;
    std::vector<std::shared_ptr<::GameSystem::Gameplay::GameplayHomeActionData>> homeRequests;
    // Declared last and so destroyed first, while the lists its handlers write to still exist.
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace UI::Windows::Gameplay::Testing
