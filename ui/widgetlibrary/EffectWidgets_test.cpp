/*
 * Runs the effect widgets through whole frames of 0.25 s and checks what they show at chosen
 * times. Each widget has a fixture that builds it inside a BuildScope, so its settings are in
 * place before its Awake and OnEnable run. The expected values follow from the frame step, and
 * many checks sit one frame on either side of a boundary. The last test collects the zero-duration
 * and empty cases of several widgets in one table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiTestTree.h"
#include "ui/widgetlibrary/AnimatedTextWidget.h"
#include "ui/widgetlibrary/EffectWidgetsDump.h"
#include "ui/widgetlibrary/ImageSequenceWidget.h"
#include "ui/widgetlibrary/JapaneseSunPop.h"
#include "ui/widgetlibrary/UIParticleEffect.h"
#include "ui/widgetlibrary/Utilities.h"

namespace Kelmwick::UI::Widgets {
namespace {

class EffectWidgetsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A quarter of a second is exact in binary, so the multiples stepped below meet their time
        // limits without rounding errors.
        SetFrameStep(0.25f);
    }
};

// ---- UIParticleEffect

class UIParticleEffectTest : public EffectWidgetsTest {
protected:
    // The systems' own play-on-enable is turned off inside the build scope, so that any emission
    // comes from the effect. The burst of 5 gives a particle count that can be checked after a
    // stop.
    void SetUp() override {
        EffectWidgetsTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Confetti");
        Engine::Lifecycle::BuildScope build;
        effect = root->AddComponent<UIParticleEffect>();
        own = root->AddComponent<Engine::ParticleSystem>();
        child = Engine::GameObject::Create("Sparks", root->GetTransform())
                    ->AddComponent<Engine::ParticleSystem>();
        for (auto* system : {own, child}) {
            system->SetPlayOnEnable(false);
            system->SetBurst(5);
        }
    }
    // Needs both systems, so a play that reached only the effect's own object and not its child
    // would not count.
    bool Emitting() const { return own->IsPlaying() && child->IsPlaying(); }

    UIParticleEffect* effect = nullptr;
    Engine::ParticleSystem* own = nullptr;
    Engine::ParticleSystem* child = nullptr;
};

TEST_F(UIParticleEffectTest, ADelayedTimedPlayEmitsFromItsDelayToDelayPlusDuration) {
    // Emission is due from 1 s to 1 + 2 = 3 s. The checks fall at 0.75, 1, 2.75 and 3 s, the last
    // frame before each edge and the edge itself.
    effect->SetPlayDelay(1.0f);
    effect->SetPlayDuration(2.0f);
    effect->Play();
    StepSeconds(0.75f);
    EXPECT_FALSE(Emitting());
    StepSeconds(0.25f);
    EXPECT_TRUE(Emitting());
    StepSeconds(1.75f);
    EXPECT_TRUE(Emitting());
    StepSeconds(0.25f);
    EXPECT_FALSE(Emitting());
    EXPECT_FALSE(effect->IsPlayActive());
    EXPECT_EQ(child->ParticleCount(), 5) << "a stop ends emission only";
}

TEST_F(UIParticleEffectTest, WithoutADurationItEmitsUntilStopped) {
    effect->Play();
    // Far longer than any delay or duration used in these tests, to show that no time limit is
    // applied when none is set.
    StepSeconds(30.0f);
    EXPECT_TRUE(Emitting());
    effect->Stop();
    EXPECT_FALSE(Emitting());
    EXPECT_EQ(own->ParticleCount(), 5);
    // Later frames must not start the emission again after a stop.
    StepFrames(4);
    EXPECT_FALSE(Emitting());
}

TEST_F(UIParticleEffectTest, EnablingPlaysOnlyWithPlayOnEnable) {
    // Switching the object off and on runs OnEnable again, this time with the flag still at its
    // default.
    effect->GetGameObject()->SetActive(false);
    effect->GetGameObject()->SetActive(true);
    StepFrame();
    EXPECT_FALSE(Emitting());
    // The flag matters at the moment of enabling, so the object is switched off and on once more
    // after it is set.
    effect->SetPlayOnEnable(true);
    effect->GetGameObject()->SetActive(false);
    effect->GetGameObject()->SetActive(true);
    StepFrame();
    EXPECT_TRUE(Emitting());
}

// ---- JapaneseSunPop

class JapaneseSunPopTest : public EffectWidgetsTest {
protected:
    // Builds a sun with two rays, the smallest number that can show neighbours turning in opposite
    // directions. The canvas group, the durations and the rays are set while the build scope is
    // open.
    JapaneseSunPop* Make(float popDuration) {
        Engine::GameObject* sun = Engine::GameObject::Create("Sun");
        Engine::Lifecycle::BuildScope build;
        auto* pop = sun->AddComponent<JapaneseSunPop>();
        group = sun->AddComponent<Engine::UI::CanvasGroup>();
        pop->SetParentCanvasGroup(group);
        pop->SetPopDuration(popDuration);
        pop->SetTurnSpeed(40.0f);
        for (int i = 0; i < 2; ++i) {
            rays[i] =
                Engine::GameObject::Create("Ray", sun->GetTransform())->AddComponent<Engine::UI::Image>();
            pop->AddSunImage(rays[i]);
        }
        return pop;
    }
    float Scale(const JapaneseSunPop* pop) const { return pop->GetTransform()->LocalScale().x; }
    float Turn(int ray) const {
        float z = rays[ray]->GetTransform()->LocalEulerAngles().z;
        // Folds an angle above 180 to its negative, so that a clockwise turn read as 320 becomes
        // -40.
        return z > 180.0f ? z - 360.0f : z;
    }

    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Image* rays[2] = {};
};

TEST_F(JapaneseSunPopTest, ThePopGrowsFromAHundredthToFullOverItsDurationWhileNeighbourRaysTurnApart) {
    JapaneseSunPop* pop = Make(1.0f);
    // Before PlayPop the sun is already small and transparent, so it cannot flash at full size.
    EXPECT_FLOAT_EQ(Scale(pop), 0.01f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    pop->PlayPop();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    StepSeconds(0.5f);
    // Halfway through the growth from 0.01 to 1: 0.01 + 0.99 x 0.5 = 0.505.
    EXPECT_FLOAT_EQ(Scale(pop), 0.505f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(pop), 1.0f);
    EXPECT_FALSE(pop->IsPopAnimationActive());
    // One second has passed in all, at 40 degrees a second.
    EXPECT_NEAR(Turn(0), 40.0f, 1e-3f) << "counter-clockwise";
    EXPECT_NEAR(Turn(1), -40.0f, 1e-3f) << "clockwise";
}

// ---- ImageSequenceWidget

std::vector<std::shared_ptr<Engine::Sprite>> Frames(int count) {
    // The sprites are blank but separate objects; the tests tell them apart by pointer.
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    for (int i = 0; i < count; ++i) frames.push_back(std::make_shared<Engine::Sprite>());
    return frames;
}

class ImageSequenceWidgetTest : public EffectWidgetsTest {
protected:
    // The image is added first, outside the build scope, so it is there when the sequence wakes
    // up.
    ImageSequenceWidget* Make(std::vector<std::shared_ptr<Engine::Sprite>> frames, int fps) {
        Engine::GameObject* object = Engine::GameObject::Create("Flipbook");
        image = object->AddComponent<Engine::UI::Image>();
        Engine::Lifecycle::BuildScope build;
        auto* sequence = object->AddComponent<ImageSequenceWidget>();
        sequence->SetSpriteSet(std::move(frames));
        sequence->SetFramesPerSecond(fps);
        return sequence;
    }
    Engine::UI::Image* image = nullptr;
};

TEST_F(ImageSequenceWidgetTest, FramesFollowRealTimeAndLoopEvenWhileTheGameIsPaused) {
    const auto frames = Frames(3);
    // At 4 frames a second each sprite lasts 0.25 s, exactly one test frame.
    ImageSequenceWidget* sequence = Make(frames, 4);
    // Stops scaled time, so the sequence can advance only by unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<int> shown;
    for (int frame = 0; frame < 7; ++frame) {
        StepFrame();
        shown.push_back(sequence->CurrentSpriteIndex());
    }
    // The first frame shows sprite 0 and each later one moves on by one, going back to 0 after
    // sprite 2.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(image->Sprite(), frames[0]);
    sequence->Stop();
    StepFrames(2);
    EXPECT_EQ(image->Sprite(), frames[0]) << "a stop keeps the frame";
}

// ---- AnimatedTextWidget

class AnimatedTextWidgetTest : public EffectWidgetsTest {
protected:
    // The label gets its text before the widget exists, because Awake copies the text and then
    // clears the label. Awake runs when the build scope closes on return, by which time
    // SetTextMesh has been called.
    AnimatedTextWidget* Make(std::string text, float timePerCharacter, bool loop) {
        Engine::GameObject* object = Engine::GameObject::Create("Typewriter");
        label = object->AddComponent<Engine::UI::TextLabel>();
        label->SetText(std::move(text));
        Engine::Lifecycle::BuildScope build;
        auto* widget = object->AddComponent<AnimatedTextWidget>();
        widget->SetTextMesh(label);
        widget->SetTimePerCharacter(timePerCharacter);
        widget->SetStartDelay(0.5f);
        widget->SetEndDelay(0.5f);
        widget->SetLoop(loop);
        widget->OnAnimationFinished.Add([this] { ++finished; });
        return widget;
    }
    // Steps the given number of frames and notes the label's text after each, so entry i belongs
    // to the time (i + 1) x 0.25 s.
    std::vector<std::string> Texts(int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            texts.push_back(label->Text());
        }
        return texts;
    }
    Engine::UI::TextLabel* label = nullptr;
    int finished = 0;
};

TEST_F(AnimatedTextWidgetTest, OneMoreCharacterEachStepAfterTheStartDelayThenTheRunRestarts) {
    Make("Héy", 0.25f, true);
    EXPECT_EQ(label->Text(), "") << "taken from the label, which is cleared";
    // Run: 0.5 + 0.5 + 0.25 x 4 = 2 s; the first character is due one step after the start delay.
    EXPECT_EQ(Texts(9), (std::vector<std::string>{"", "", "H", "Hé", "Héy", "Héy", "Héy", "Héy", ""}));
    // The eighth frame falls at exactly 2 s and does not end the run, which needs more than 2 s;
    // the ninth, at 2.25 s, does.
    EXPECT_EQ(finished, 1) << "looped: cleared for the next run";
}

TEST_F(AnimatedTextWidgetTest, AnEmptyTextFinishesAfterBothDelaysAndOneCharacterTime) {
    AnimatedTextWidget* widget = Make("", 0.25f, false);
    // With no characters the run still has one step: 0.5 + 0.5 + 0.25 x 1 = 1.25 s. At exactly
    // that time it has not ended; the next frame ends it.
    StepSeconds(1.25f);
    EXPECT_EQ(finished, 0);
    StepFrame();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(widget->IsRunning());
    // Without looping the widget goes idle, so more time must not raise the event again.
    StepSeconds(3.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatedTextWidgetTest, TheDumpShowsHowFarTheTextAndTheSequenceHaveCome) {
    // The dump knows these widgets only after this call, as the engine reset clears its
    // describers.
    EffectWidgetsDump::Register();
    Engine::UI::Canvas* canvas = Engine::UI::Testing::MakeCanvas("Canvas");
    Engine::GameObject* box =
        Engine::UI::Testing::MakeBox("Typewriter", canvas->GetTransform(), {0, 0, 10, 10}, false);
    label = box->AddComponent<Engine::UI::TextLabel>();
    label->SetText("Go!");
    {
        // The inner block closes the build scope before any frame is stepped, so the text is
        // copied and the run has begun by then.
        Engine::Lifecycle::BuildScope build;
        auto* text = box->AddComponent<AnimatedTextWidget>();
        text->SetTextMesh(label);
        text->SetTimePerCharacter(0.25f);
    }
    Engine::GameObject* flipbook =
        Engine::UI::Testing::MakeBox("Flipbook", canvas->GetTransform(), {0, 0, 10, 10});
    auto* sequence = flipbook->AddComponent<ImageSequenceWidget>();
    sequence->SetSpriteSet(Frames(2));
    sequence->SetFramesPerSecond(4);
    // After 0.5 s with no start delay the text is at index 0.5 / 0.25 - 1 = 1, two characters of
    // three. The sequence shows sprite 0 in the first frame and sprite 1 in the second.
    StepFrames(2);
    const std::string dump = Engine::UI::UiDump::Dump();
    EXPECT_NE(dump.find("AnimatedText(2/3)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ImageSequence(frame 1, playing)"), std::string::npos) << dump;
}

// ---- zero durations and an empty set

TEST_F(EffectWidgetsTest, ZeroDurationsEndAtOnceAndAnEmptySpriteSetShowsNothing) {
    // The name appears in the trace of a failed check, which tells the cases apart within one
    // test.
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"sun pop of 0 s: shown fully from the start, rays still turning",
         [this] {
             Engine::GameObject* sun = Engine::GameObject::Create("Sun");
             Engine::GameObject* ray = Engine::GameObject::Create("Ray", sun->GetTransform());
             JapaneseSunPop* pop = nullptr;
             {
                 Engine::Lifecycle::BuildScope build;
                 pop = sun->AddComponent<JapaneseSunPop>();
                 pop->SetPopDuration(0.0f);
                 // The pop has to start by itself on enabling, since this case never calls
                 // PlayPop.
                 pop->SetPlayPopOnEnable(true);
                 pop->AddSunImage(ray->AddComponent<Engine::UI::Image>());
             }
             // A single frame has to be enough to reach full scale and end the pop.
             StepFrame();
             EXPECT_FLOAT_EQ(sun->GetTransform()->LocalScale().x, 1.0f);
             EXPECT_FALSE(pop->IsPopAnimationActive());
             // No turn speed is set here: 2.5 degrees in one frame of 0.25 s means the default is
             // 10 degrees a second. The finished pop does not stop the turning.
             EXPECT_NEAR(ray->GetTransform()->LocalEulerAngles().z, 2.5f, 1e-3f);
         }},
        {"typewriter at 0 s a character: the whole text after the start delay",
         [this] {
             Engine::GameObject* object = Engine::GameObject::Create("Typewriter");
             auto* label = object->AddComponent<Engine::UI::TextLabel>();
             label->SetText("Win");
             AnimatedTextWidget* widget = nullptr;
             {
                 Engine::Lifecycle::BuildScope build;
                 widget = object->AddComponent<AnimatedTextWidget>();
                 widget->SetTextMesh(label);
                 widget->SetTimePerCharacter(0.0f);
                 widget->SetStartDelay(0.25f);
                 widget->SetEndDelay(1.0f);
                 widget->SetLoop(false);
             }
             // The first frame lands exactly on the 0.25 s delay, which counts as over, and with
             // no time per character the last index is due at once.
             StepFrame();
             EXPECT_EQ(label->Text(), "Win");
             // The characters add nothing to the run, so it lasts 0.25 + 1 = 1.25 s; the total is
             // now 1.5 s, past its end.
             StepSeconds(1.25f);
             EXPECT_FALSE(widget->IsRunning());
         }},
        {"flip-book at 0 frames a second: ends at once on its last sprite",
         [this] {
             const auto frames = Frames(3);
             Engine::GameObject* object = Engine::GameObject::Create("Flipbook");
             auto* image = object->AddComponent<Engine::UI::Image>();
             ImageSequenceWidget* sequence = nullptr;
             {
                 Engine::Lifecycle::BuildScope build;
                 sequence = object->AddComponent<ImageSequenceWidget>();
                 sequence->SetSpriteSet(frames);
                 // A rate of 0 gives no usable time per sprite, so the sequence is expected to
                 // jump to the last one and stop.
                 sequence->SetFramesPerSecond(0);
             }
             StepFrame();
             EXPECT_EQ(image->Sprite(), frames[2]);
             EXPECT_FALSE(sequence->IsPlaying());
         }},
        {"flip-book without sprites: nothing shown",
         [this] {
             Engine::GameObject* object = Engine::GameObject::Create("Flipbook");
             auto* image = object->AddComponent<Engine::UI::Image>();
             const auto authored = std::make_shared<Engine::Sprite>();
             image->SetSprite(authored);
             // No sprite set is given, so the sequence must leave the image's own sprite in place
             // and report no index.
             auto* sequence = object->AddComponent<ImageSequenceWidget>();
             StepFrames(3);
             EXPECT_EQ(image->Sprite(), authored);
             EXPECT_EQ(sequence->CurrentSpriteIndex(), -1);
         }},
        {"alpha tween of 0 s: set when it first runs",
         [this] {
             auto* image = Engine::GameObject::Create("Icon")->AddComponent<Engine::UI::Image>();
             image->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
             // Even with no duration the tween writes nothing when it is created: alpha is still 1
             // until a frame runs. The colour channels must come through unchanged.
             Utilities::DOColorAlpha(*image, 0.25f, 0.0f);
             EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
             StepFrame();
             EXPECT_EQ(image->Color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
        // Checked after each case, so an edge case that gives the right picture but logs an error
        // still fails.
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    }
}

}  // namespace
}  // namespace Kelmwick::UI::Widgets
