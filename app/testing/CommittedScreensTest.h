#pragma once

#include <memory>

#include "composition/boot/GameScenes.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"

namespace Game::Testing {

// The committed screens in a frame made from the committed settings, without the game behind them.
class CommittedScreensTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Startup::GameScenes::RegisterScreenTemplates();
        settings = Vantor::UIFramework::UISettings::Load();
        frame = settings->CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        StepFrame();
    }

    std::shared_ptr<const Vantor::UIFramework::UISettings> settings;
    Vantor::UIFramework::UIFrame* frame = nullptr;
};

}  // namespace Game::Testing
