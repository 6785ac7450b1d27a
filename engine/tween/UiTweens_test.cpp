/*
 * Checks the interface tweens against real objects, moving time by hand with Step so that values
 * at a given moment can be predicted. The fixture rebuilds its objects into a known state, and a
 * table of cases runs the same checks over the tweens that have a getter. Further tests cover
 * destroyed targets, the counter's text and format, and how text components keep what they are
 * given.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

namespace Engine {

namespace {

class UiTweensTest : public TweenTestFixture {
protected:
    void SetUp() override {
        TweenTestFixture::SetUp();
        Build();
    }

    // Fresh objects in their start state.
    void Build() {
        // Both pointers are null on the first call, from SetUp. Later calls remove the old objects
        // first; the icon and label are children of the rect's object and go with it.
        if (rect != nullptr) DestroyImmediate(rect->GetGameObject());
        if (worldText != nullptr) DestroyImmediate(worldText->GetGameObject());
        GameObject* object = GameObject::Create<UI::UiRect>("Widget");
        // The cast is unchecked and holds because the object was created with a UiRect as its
        // transform.
        rect = static_cast<UI::UiRect*>(object->GetTransform());
        rect->SetAnchoredPosition({10.0f, 20.0f});
        group = object->AddComponent<UI::CanvasGroup>();
        image = GameObject::Create<UI::UiRect>("Icon", rect)->AddComponent<UI::Image>();
        label = GameObject::Create<UI::UiRect>("Label", rect)->AddComponent<UI::TextLabel>();
        worldText = GameObject::Create("Floating")->AddComponent<WorldText>();
        image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        // Half alpha leaves room for a fade upwards, so a fade to 1 passes 0.75 halfway.
        worldText->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    }

    // These point at scene objects and change with every Build. Lambdas must therefore read them
    // through the fixture when called, not keep a copy.
    UI::UiRect* rect = nullptr;
    UI::CanvasGroup* group = nullptr;
    UI::Image* image = nullptr;
    UI::TextLabel* label = nullptr;
    WorldText* worldText = nullptr;
};

// What each tween moves: a reading of the value as text, halfway and at the end of a linear second.
struct TweenCase {
    std::string name;
    // Called after each Build, not when the table is made, so that the tween is created on the
    // current objects.
    std::function<Tween()> start;
    std::function<std::string()> read;
    std::string halfway;
    std::string end;
    std::function<const Object*()> target;
};

// Values are compared as text with six decimals, so one string comparison serves vectors, colours
// and floats, and smaller rounding differences don't count.
std::string Text(Vector2 v) {
    return std::to_string(v.x) + " " + std::to_string(v.y);
}
std::string Text(Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
           std::to_string(c.a);
}
std::string Text(float v) {
    return std::to_string(v);
}

}  // namespace

TEST_F(UiTweensTest, EachTweenMovesItsValueToTheEndAndStopsByItsTarget) {
    // The expected strings follow from the state Build leaves. AnchorPosX goes from 10 to 110, so
    // it reads 60 halfway while y stays at 20.
    const std::vector<TweenCase> cases = {
        {"AnchorPosX", [&] { return UiTweens::AnchorPosX(*rect, 110.0f, 1.0f); },
         [&] { return Text(rect->AnchoredPosition()); }, Text(Vector2{60.0f, 20.0f}),
         Text(Vector2{110.0f, 20.0f}), [&] { return rect; }},
        {"AnchorPosY", [&] { return UiTweens::AnchorPosY(*rect, -80.0f, 1.0f); },
         [&] { return Text(rect->AnchoredPosition()); }, Text(Vector2{10.0f, -30.0f}),
         Text(Vector2{10.0f, -80.0f}), [&] { return rect; }},
        {"AnchorPos",
         [&] {
             return UiTweens::AnchorPos(*rect, {0.0f, 0.0f}, 1.0f);
         },
         [&] { return Text(rect->AnchoredPosition()); }, Text(Vector2{5.0f, 10.0f}),
         Text(Vector2{0.0f, 0.0f}), [&] { return rect; }},
        {"Fade group", [&] { return UiTweens::Fade(*group, 0.5f, 1.0f); },
         [&] { return Text(group->Alpha()); }, Text(0.75f), Text(0.5f), [&] { return group; }},
        {"Fade image", [&] { return UiTweens::Fade(*image, 0.0f, 1.0f); },
         [&] { return Text(image->Color()); }, Text(Color{0.2f, 0.4f, 0.6f, 0.5f}),
         Text(Color{0.2f, 0.4f, 0.6f, 0.0f}), [&] { return image; }},
        {"Fade label", [&] { return UiTweens::Fade(*label, 0.0f, 1.0f); },
         [&] { return Text(label->Color()); }, Text(Color{1.0f, 1.0f, 1.0f, 0.5f}),
         Text(Color{1.0f, 1.0f, 1.0f, 0.0f}), [&] { return label; }},
        {"Fade world text", [&] { return UiTweens::Fade(*worldText, 1.0f, 1.0f); },
         [&] { return Text(worldText->Color()); }, Text(Color{1.0f, 0.0f, 0.0f, 0.75f}),
         Text(Color{1.0f, 0.0f, 0.0f, 1.0f}), [&] { return worldText; }},
        {"ToColor",
         [&] {
             return UiTweens::ToColor(*label, {0.0f, 0.5f, 1.0f, 1.0f}, 1.0f);
         },
         [&] { return Text(label->Color()); }, Text(Color{0.5f, 0.75f, 1.0f, 1.0f}),
         Text(Color{0.0f, 0.5f, 1.0f, 1.0f}), [&] { return label; }},
        {"FontSize", [&] { return UiTweens::FontSize(*label, 72.0f, 1.0f); },
         [&] { return Text(label->FontSize()); }, Text(54.0f), Text(72.0f), [&] { return label; }},
    };
    for (const TweenCase& c : cases) {
        Build();
        // The halfway values assume a linear ease. Under the default OutQuad, half the time is
        // already 0.75 of the way, and AnchorPosX would read 85.
        Tween tween = c.start().SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_EQ(c.read(), c.halfway) << c.name;
        Step(0.5f);
        EXPECT_EQ(c.read(), c.end) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;

        // A second run from fresh objects, this time killed partway. The handle is dropped on
        // purpose: the tween must still move the value, and only KillByTarget stops it.
        Build();
        const std::string before = c.read();
        c.start();
        Step(0.25f);
        const std::string stopped = c.read();
        EXPECT_NE(stopped, before) << c.name;
        // Exactly one tween may be bound to the target; the tween of the first run has already
        // finished.
        EXPECT_EQ(TweenManager::Instance().KillByTarget(c.target()), 1) << c.name;
        Step(0.5f);
        // The value must stay where the kill left it, neither going on to the end nor returning to
        // the start.
        EXPECT_EQ(c.read(), stopped) << c.name;
    }
}

TEST_F(UiTweensTest, TweensOfADestroyedTargetStopWithoutTouchingIt) {
    // The handles are kept so that each tween can still be asked about after its target is gone.
    // Destroying the rect's object covers the group on it and the image and label below it; the
    // world text is a separate object.
    std::vector<Tween> tweens = {UiTweens::AnchorPos(*rect, {0.0f, 0.0f}, 1.0f),
                                 UiTweens::Fade(*group, 0.0f, 1.0f),
                                 UiTweens::Fade(*image, 0.0f, 1.0f),
                                 UiTweens::FontSize(*label, 1.0f, 1.0f),
                                 UiTweens::Counter(*label, 0, 9, 1.0f),
                                 UiTweens::Fade(*worldText, 0.0f, 1.0f)};
    Step(0.5f);
    DestroyImmediate(rect->GetGameObject());
    DestroyImmediate(worldText->GetGameObject());
    Step(0.5f);  // AddressSanitizer catches a step through a dead target
    for (const Tween& tween : tweens) EXPECT_FALSE(tween.IsActive());
}

TEST_F(UiTweensTest, ACounterShowsEveryIntegerOnTheWayThroughItsFormat) {
    struct {
        int from, to;
        std::string format;
        std::vector<std::string> shown;
    } cases[] = {
        {3, 6, "x{0}", {"x3", "x4", "x5", "x6"}},
        {2, -1, "{0} left", {"2 left", "1 left", "0 left", "-1 left"}},
        {5, 5, "x{0}", {"x5"}},
    };
    for (const auto& c : cases) {
        // A text no counter produces, so the first recorded entry proves that the very first step
        // already writes the starting number, even for 5 to 5.
        label->SetText("before");
        Tween counter = UiTweens::Counter(*label, c.from, c.to, 0.5f, c.format);
        std::vector<std::string> seen;
        // 40 frames are about 0.67 seconds, enough to outlast the 0.5 second count. OutQuad is
        // fastest at the start, about 0.2 of an integer per frame for a span of 3, so no integer
        // is skipped.
        for (int frame = 0; frame < 40; ++frame) {
            Step(1.0f / 60.0f);
            // Repeats in a row are folded into one, leaving just the changes of text.
            if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
        }
        EXPECT_EQ(seen, c.shown) << c.format;
        EXPECT_FALSE(counter.IsActive());
    }
    // The default format, and a stop by the label.
    UiTweens::Counter(*label, 0, 100, 1.0f);
    Step(0.5f);
    const std::string halfway = label->Text();
    EXPECT_EQ(halfway.front(), 'x');
    EXPECT_EQ(TweenManager::Instance().KillByTarget(label), 1);
    // Long enough to reach 100 had the counter still been running.
    Step(1.0f);
    EXPECT_EQ(label->Text(), halfway);
}

TEST_F(UiTweensTest, ACounterWithAnUnusableFormatCountsBareNumbersAfterAnErrorLine) {
    // Declared before the counter because the error line is written during the Counter call
    // itself, not at a later step.
    LogCapture log;
    UiTweens::Counter(*label, 1, 2, 0.1f, "x{1}").SetEase(Ease::Linear);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "x{1}"));
    Step(0.2f);
    // The whole format is replaced, so the "x" goes too and a bare number remains.
    EXPECT_EQ(label->Text(), "2");
}

TEST_F(UiTweensTest, TextKeepsRichTextVerbatimAndFontSizeIsNeverNegative) {
    label->SetText("<color=#FF0000>0</color>/3");
    label->SetFontMaterial("Outline");
    EXPECT_EQ(label->Text(), "<color=#FF0000>0</color>/3");
    EXPECT_EQ(label->FontMaterial(), "Outline");
    EXPECT_EQ(label->FontSize(), UI::TextProperties::kDefaultFontSize);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has to come back as 0: it is unequal even to itself, so a stored NaN would fail the
    // comparison below.
    const struct { float given, kept; } sizes[] = {{24.0f, 24.0f}, {-3.0f, 0.0f}, {nan, 0.0f}, {0.0f, 0.0f}};
    for (const auto& s : sizes) {
        worldText->SetFontSize(s.given);
        EXPECT_EQ(worldText->FontSize(), s.kept) << s.given;
    }
}

}  // namespace Engine
