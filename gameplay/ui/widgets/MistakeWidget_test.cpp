/*
 * Tests the wrong-tap mark with a real camera and effects manager, so that both its position and
 * the particle can be checked. A tap is simulated by dispatching the mistake signal, the fade is
 * followed by stepping time and reading the image's alpha, and a recorder tells whether a particle
 * was played. The steps depend on the widget's three 0.15 s phases.
 */
#include "gameplay/ui/widgets/MistakeWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleRecorder.h"
#include "engine/ui/Image.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/ParticleTemplates.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"

namespace UI::Widgets {

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using GameSystem::VFXSystem::ParticleTemplates;
using GameSystem::VFXSystem::ParticleType;
using Vantor::Utils::Signals;

// The opened and prepared mark, the game camera and the effects manager with the mistake effect.
class MistakeWidgetTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        camera = GameSystem::RevovaZevuvi::CameraSystem::CameraManager::BuildForScene(nullptr);
        ParticleTemplates::Register();
        Engine::GameObject* effects = Engine::GameObject::Create("VFXManager");
        // The object stays inactive while the component is added and its source map filled, so the
        // manager first becomes active with the mistake effect already registered.
        effects->SetActive(false);
        auto* vfx = effects->AddComponent<GameSystem::VFXSystem::VFXManager>();
        vfx->particleSource.insert_or_assign(ParticleType::Mistake,
                                             Engine::TemplateRef(ParticleTemplates::TemplateName(ParticleType::Mistake)));
        effects->SetActive(true);
        widget = MistakeWidget::Build(window);
        widget->Open();
        widget->Prepare();
        // Cleared last, so that nothing played during the setup is counted.
        recorder.Clear();
    }

    static void WrongTap(Engine::Vector3 point) { Signals::Get<GameSystem::Gameplay::UserDidMistake>().Dispatch(point); }
    bool Shown() const { return widget->GetGameObject()->ActiveSelf(); }
    float Alpha() const { return widget->image->Color().a; }

    GameSystem::RevovaZevuvi::CameraSystem::CameraManager* camera = nullptr;
    MistakeWidget* widget = nullptr;
    Engine::ParticleRecorder recorder;
};

TEST_F(MistakeWidgetTest, EveryWrongTapFlashesTheMarkWhereItLanded) {
    EXPECT_FALSE(Shown()) << "hidden when the window opens";
    // The second point shows that the mark moves and comes back after the first flash has
    // deactivated it.
    for (const Engine::Vector3 point : {Engine::Vector3(1.0f, 2.0f, 0.0f), Engine::Vector3(-3.0f, 0.5f, 0.0f)}) {
        WrongTap(point);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(widget->GetTransform()->Position(), camera->GameUIViewportToWorldPoint(point));
        // No frame has passed yet, so the fade still stands at its start.
        EXPECT_EQ(Alpha(), 0.0f);
        // 0.16 s is just past the fade-in and inside the hold, which lasts until 0.30. The next
        // steps reach 0.36, within the fade-out, and 0.51, after its end at 0.45.
        StepSeconds(0.16f);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        StepSeconds(0.2f);
        EXPECT_LT(Alpha(), 1.0f) << "fading out after its pause";
        StepSeconds(0.15f);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(MistakeWidgetTest, TheMistakeEffectPlaysOnlyWhenTheMistakeCosts) {
    struct Case {
        const char* name;
        int64_t level;
        bool unlimited;
        bool played;
    };
    // The booster case uses level 4, where the effect would play without it, so the booster alone
    // must account for the silence.
    const Case cases[] = {
        {"a later level", 2, false, true},
        {"level 1", 1, false, false},
        {"the unlimited-live booster", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        // A fresh item per case keeps unlimited minutes from one case out of the next.
        GlobalSaveData::UnlimitedLive = GameSystem::Items::UnlimitedLiveItem(0);
        if (c.unlimited)
            GlobalSaveData::UnlimitedLive->AddInfiniteMinutes(
                5, std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::unlimited_live,
                                                               GameSystem::Enum::DiffReasonAction::buy));
        recorder.Clear();
        WrongTap({0.0f, 0.0f, 0.0f});
        // One frame is far shorter than the 0.45 s flash, so the mark is still active when it is
        // checked below.
        StepFrame();
        EXPECT_EQ(recorder.Plays() > 0, c.played);
        EXPECT_TRUE(Shown()) << "the mark shows either way";
    }
}

TEST_F(MistakeWidgetTest, WithoutLiveGameplayNoMarkShows) {
    // SetUp prepared the widget with live gameplay on, so its listener has to go before the
    // disabled Prepare can be tested.
    widget->Dispose();
    GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::LiveGameplayActive = false;
    widget->Prepare();
    EXPECT_FALSE(widget->IsPrepared());
    WrongTap({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Shown());
}

}  // namespace

}  // namespace UI::Widgets
