/*
 * Runs fades, material tweens and fill tweens against real engine objects and checks the values
 * between and after steps. It also checks which target stops which tween: the renderer for a fade,
 * the material for a material tween, the image for a fill. Further cases destroy the owning object
 * halfway and then step again, which exercises the references captured by the tweens.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/render/MaterialProperty.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

class RenderTweensTest : public TweenTestFixture {
protected:
    // The base set-up runs first, before the object and its renderer are created.
    void SetUp() override {
        TweenTestFixture::SetUp();
        renderer = GameObject::Create("Marker")->AddComponent<SpriteRenderer>();
    }

    SpriteRenderer* renderer = nullptr;
    const int fill = MaterialProperty::Id("_FillPercent");
    const int range = MaterialProperty::Id("_URange");
};

TEST_F(RenderTweensTest, AFadeMovesOnlyTheAlphaAndCanFadeInFromTransparent) {
    renderer->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    RenderTweens::Fade(*renderer, 0.0f, 0.3f).FromGivenValue().SetDelay(0.3f).SetEase(Ease::Linear);
    // Transparent at once and through the delay.
    EXPECT_EQ(renderer->Color().a, 0.0f);
    Step(0.3f);
    EXPECT_EQ(renderer->Color().a, 0.0f);
    // Half of the 0.3 s: the alpha runs from the given 0 up to the 1 it had before, so it stands
    // at 0.5 while red, green and blue keep their values.
    Step(0.15f);
    EXPECT_TRUE(Color::Approximately(renderer->Color(), {0.2f, 0.4f, 0.6f, 0.5f}));
    Step(0.15f);
    EXPECT_EQ(renderer->Color().a, 1.0f);

    RenderTweens::Fade(*renderer, 0.0f, 1.0f);
    // A count of 1 also shows that the finished first fade is no longer found under the renderer.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(renderer), 1);
}

TEST_F(RenderTweensTest, MaterialTweensMoveOneMaterialPropertyAndStopByTheMaterial) {
    renderer->Material().SetVector(range, Vector4{1.0f, 1.0f, 1.0f, 1.0f});
    Tween toFull = RenderTweens::MaterialFloat(*renderer, fill, 1.0f, 0.2f).SetEase(Ease::OutSine);
    RenderTweens::MaterialVector(*renderer, range, {0.0f, 2.0f, 1.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
    // Half a second is past the float tween's 0.2 s and halfway through the vector's second: x
    // goes 1 to 0.5, y 1 to 1.5, z stays 1 and w goes 1 to 2.
    Step(0.5f);
    EXPECT_EQ(renderer->Material().GetFloat(fill), 1.0f);
    EXPECT_FALSE(toFull.IsActive());
    EXPECT_EQ(renderer->Material().GetVector(range), (Vector4{0.5f, 1.5f, 1.0f, 2.0f}));

    // The vector tween is still running here, yet the renderer's address does not find it; the
    // material's address does.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(renderer), 0);
    EXPECT_EQ(TweenManager::Instance().KillByTarget(&renderer->Material()), 1);
    // Steps past the vector tween's full length, so a tween that survived the kill would change
    // the value.
    Step(1.0f);
    EXPECT_EQ(renderer->Material().GetVector(range), (Vector4{0.5f, 1.5f, 1.0f, 2.0f}));
}

TEST_F(RenderTweensTest, TweensOfADestroyedRendererStopWithoutTouchingIt) {
    Tween fade = RenderTweens::Fade(*renderer, 0.0f, 1.0f);
    Tween paint = RenderTweens::MaterialFloat(*renderer, fill, 1.0f, 1.0f);
    Step(0.5f);
    DestroyImmediate(renderer->GetGameObject());
    Step(0.5f);  // AddressSanitizer catches a step through the dead renderer
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(paint.IsActive());
}

TEST_F(RenderTweensTest, AFillTweenEndsOnItsEndClampedToTheBar) {
    UI::Image* bar = GameObject::Create("Bar")->AddComponent<UI::Image>();
    // Linear over 2 s, so `halfway` is the mean of the start and the clamped end. For 0 to 1.5
    // that is 0.5; an unclamped end would give 0.75. NaN becomes 0, so 0.5 falls to 0.25 and then
    // to 0.
    const struct {
        float start, end, halfway, last;
    } cases[] = {{0.2f, 0.6f, 0.4f, 0.6f},
                 {0.0f, 1.5f, 0.5f, 1.0f},
                 {1.0f, -0.5f, 0.5f, 0.0f},
                 {0.5f, std::numeric_limits<float>::quiet_NaN(), 0.25f, 0.0f}};
    for (const auto& c : cases) {
        bar->SetFillAmount(c.start);
        Tween fill = RenderTweens::FillAmount(*bar, c.end, 2.0f).SetEase(Ease::Linear);
        Step(1.0f);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.halfway) << c.end;
        // Finishes the tween before the next case sets the same bar, so no two cases drive it
        // together.
        Step(1.0f);
        EXPECT_EQ(bar->FillAmount(), c.last) << c.end;
        EXPECT_FALSE(fill.IsActive());
    }
}

TEST_F(RenderTweensTest, AKilledFillTweenLeavesTheBarWhereItWas) {
    UI::Image* bar = GameObject::Create("Bar")->AddComponent<UI::Image>();
    bar->SetFillAmount(0.0f);
    Tween fill = RenderTweens::FillAmount(*bar, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(TweenManager::Instance().KillByTarget(bar), 1);
    EXPECT_FALSE(fill.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);

    // Destroying the bar stops its tween without touching it.
    Tween again = RenderTweens::FillAmount(*bar, 1.0f, 1.0f);
    DestroyImmediate(bar->GetGameObject());
    Step(0.5f);
    EXPECT_FALSE(again.IsActive());
}

}  // namespace

}  // namespace Engine
