#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "gameplay/finder/FinderController.h"
#include "gameplay/finder/FinderSaveData.h"
#include "gameplay/finder/FinderWidget.h"
#include "gameplay/level/sequential/SequentialLevelTestFixture.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "ui/ads/SimulatedSdkAds.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/framework/ScreenId.h"

namespace GameSystem::RevovaZevuvi::FinderSystem::Testing {

// A running level of twelve objects (all at the map's centre, in view of a camera of size 9 at the
// origin, which can still move up) with the finder unlocked, the finder widget prepared as the gameplay window prepares it, the
// SDK ad manager with a rewarded ad ready (the map offers the finder only then), and rewarded requests
// answered by the stand-in (filled, watched after 0.5 s). The finder's signals are recorded, with the
// time of each find.
class FinderTestScene : public LevelSystem::Sequential::Testing::SequentialLevelTest {
protected:
    using Ads = SDKBinding::Ads::StandInRewardedAds;

    void SetUp() override {
        SequentialLevelTest::SetUp();
        using Vantor::Utils::Signals;
        FinderSaveData::SetUnlocked(true);
        ASSERT_TRUE(SDKBinding::Ads::Testing::SimulatedSdkAds::Boot(FrameStep()));
        ads.emplace(Ads::Settings{.FillRate = 1.0f, .Outcome = SDKBinding::Ads::StandInAdOutcome::watched,
                                  .LatencySeconds = 0.5f, .Seed = 7});
        widget = FinderWidget::Build(nullptr);
        widget->Initialize(::UI::ScreenId::GameplayWindow);
        finder = controller->finderController;

        listeners.push_back(Signals::Get<Gameplay::FinderWidgetShown>().Subscribe(
            [this](bool shown) { widgetShown.push_back(shown); }));
        listeners.push_back(Signals::Get<Gameplay::FinderRequested>().Subscribe([this] { ++requests; }));
        listeners.push_back(Signals::Get<Gameplay::FinderUsed>().Subscribe(
            [this](std::vector<MapSystem::SelectableItem*> items) { used.push_back(items.size()); }));
        listeners.push_back(Signals::Get<Gameplay::FinderCompleted>().Subscribe([this] { ++completions; }));
        listeners.push_back(Signals::Get<Gameplay::ItemSelected>().Subscribe(
            [this](MapSystem::SelectableItem*) { findTimes.push_back(Engine::Time::ScaledTime()); }));
        listeners.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputSystem::InputState state) { inputStates.push_back(Engine::ToString(state)); }));
    }

    // A level start as the window sees it: prepared, opened, input handed to the player.
    void StartLevel(Gameplay::GameplayStartType type = Gameplay::GameplayStartType::Start) {
        Request(type);
        widget->Open();
        widget->Prepare();
        Engine::Camera::Main()->SetOrthographicSize(9.0f);
        Engine::Camera::Main()->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    }
    void FindUntilLeft(size_t left) {
        while (Map().SelectableItems().size() > left) FindNext();
    }
    bool OfferVisible() const { return widget->GetGameObject()->ActiveSelf(); }
    // A press on the widget's button.
    void Press() const { widget->OnButtonClicked(); }

    std::optional<Ads> ads;
    FinderWidget* widget = nullptr;
    FinderController* finder = nullptr;
    std::vector<bool> widgetShown;
    int requests = 0;
    std::vector<size_t> used;  // objects per FinderUsed
    int completions = 0;
    std::vector<float> findTimes;  // of every ItemSelected
    std::vector<std::string> inputStates;
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem::Testing
