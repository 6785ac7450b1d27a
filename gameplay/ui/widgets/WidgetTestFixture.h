#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/haptics/HapticType.h"
#include "core/haptics/HapticsTestCalls.h"
#include "core/items/HintItem.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace GameSystem::RevovaZevuvi::UI::Testing {

// A window canvas on an 800 x 600 screen for the widgets under test, a player past the first level
// with the tutorial done, and the light haptics played so far.
class WidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        window = Engine::UI::Testing::MakeCanvas("Window")->GetTransform();
        SetLevel(2);
        SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = true;
    }

    static void SetLevel(int64_t level) { GameSystem::SaveSystem::GlobalSaveData::Level = Items::LevelItem(level); }
    static void SetHints(int64_t hints) { GameSystem::SaveSystem::GlobalSaveData::Hint = Items::HintItem(hints); }

    static int LightHaptics() { return ::Common::Testing::PresetsPlayed(::Common::HapticType::LightImpact); }

    Engine::Transform* window = nullptr;
};

}  // namespace GameSystem::RevovaZevuvi::UI::Testing
