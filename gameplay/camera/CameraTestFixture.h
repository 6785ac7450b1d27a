#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/events/Subscription.h"
#include "engine/input/TouchScreen.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/camera/PanZoomController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "ui/analytics/AnalyticsClientTestFixture.h"

namespace GameSystem::RevovaZevuvi::CameraSystem::Testing {

// A portrait 1080x1920 screen at 420 dpi, past the first-level tutorial, with the level camera built
// as the scene builds it, a map of half size 10 and the gameplay window's panels (200 below, 300 above).
// Counts the camera's signals.
class CameraTest : public SDKBinding::Analytics::Testing::AnalyticsClientTest {
protected:
    static constexpr float kHalfMap = 10.0f;
    static constexpr float kBottomPanel = 200.0f;
    static constexpr float kTopPanel = 300.0f;

    void SetUp() override {
        AnalyticsClientTest::SetUp();
        SetScreen(1080, 1920);
        Engine::Platform::Device().screenDpi = 420.0f;
        SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = true;
        Count<::Common::CameraPanTriggered>(panTriggered);
        Count<::Common::CameraZoomTriggered>(zoomTriggered);
        subscriptions.push_back(Vantor::Utils::Signals::Get<::Common::CameraZoomUpdated>().Subscribe(
            [this](float size) { zoomUpdates.push_back(size); }));
    }

    static void SetScreen(int width, int height) {
        Engine::Platform::Device().screenWidth = width;
        Engine::Platform::Device().screenHeight = height;
    }

    // Builds the camera, gives it the map and the panels, and lets the player act.
    void BuildCamera(float bottomPanel = kBottomPanel, float topPanel = kTopPanel) {
        manager = CameraManager::BuildForScene(nullptr);
        controller = manager->panZoomController;
        camera = Engine::Camera::Main();
        manager->SetMapWorldHalfSize(kHalfMap);
        Vantor::Utils::Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(bottomPanel, topPanel);
        SetInputState(InputSystem::InputState::Started);
    }

    static void SetInputState(InputSystem::InputState state) {
        Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Dispatch(state);
    }

    // Places the camera at this size and centre, clamped as the player would find it.
    void PlaceCamera(float size, Engine::Vector2 centre) {
        camera->SetOrthographicSize(size);
        camera->GetTransform()->SetPosition({centre.x, centre.y, camera->Position().z});
        controller->ClampCamera();
    }

    Engine::Vector2 CameraXY() const { return camera->Position().XY(); }

    // Runs frames until every scripted touch has been applied, and one more for the release.
    void PlayTouches() {
        while (!Engine::TouchScreen::Idle()) StepFrame();
        StepFrame();
    }

    // World units per screen pixel at the camera's size.
    float WorldPerPixel() const {
        return 2.0f * camera->OrthographicSize() / static_cast<float>(Engine::Camera::PixelHeight());
    }

    CameraManager* manager = nullptr;
    PanZoomController* controller = nullptr;
    Engine::Camera* camera = nullptr;
    int panTriggered = 0;
    int zoomTriggered = 0;
    std::vector<float> zoomUpdates;
    std::vector<Engine::Subscription> subscriptions;

private:
    template <class SignalT>
    void Count(int& counter) {
        subscriptions.push_back(Vantor::Utils::Signals::Get<SignalT>().Subscribe([&counter] { ++counter; }));
    }
};

}  // namespace GameSystem::RevovaZevuvi::CameraSystem::Testing
