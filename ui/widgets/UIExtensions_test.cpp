/*
 * Checks the shared interface helpers on real engine objects, along with the fill bar that tweens
 * an image. Colour and inset tests set known values, call a helper and read the object back. The
 * child tests register templates whose roots have a different name, position and scale, so a
 * skipped rename or reset is noticed. The parent walk records each handler it reaches, which
 * checks order as well as coverage.
 */
#include "ui/widgets/UIExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/ColorHsv.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ImagedProgressBar.h"

namespace UI::Common {
namespace {

class UIExtensionsTest : public Engine::Testing::EngineTest {};

TEST_F(UIExtensionsTest, AlphaAndSaturationChangeOnlyWhatTheySay) {
    Engine::GameObject* object = Engine::GameObject::Create("Image");
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    UIExtensions::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->Color(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));

    // The largest channel is 0.5 and the smallest 0.25, so the saturation is (0.5 - 0.25) / 0.5 =
    // 0.5 and the value 0.5. Raising the saturation by 0.25 must give 0.75 and leave the value
    // alone.
    const Engine::Color half{0.5f, 0.25f, 0.25f, 0.3f};  // saturation 0.5
    const Engine::ColorHsv added = Engine::ColorHsv::FromRgb(UIExtensions::AddSaturation(half, 0.25f));
    EXPECT_NEAR(added.s, 0.75f, 1e-5f);
    EXPECT_NEAR(added.v, 0.5f, 1e-5f);
    // The input alpha of 0.3 is lost on the way through hue, saturation and value, so the result
    // is opaque.
    EXPECT_EQ(UIExtensions::AddSaturation(half, 0.25f).a, 1.0f);
    EXPECT_NEAR(Engine::ColorHsv::FromRgb(UIExtensions::SetSaturation(half, 0.1f)).s, 0.1f, 1e-5f);
}

TEST_F(UIExtensionsTest, InsetsSetTheEdgeOffsetsAndAChildIsPlacedAtTheOrigin) {
    Engine::GameObject* parent = Engine::GameObject::Create<Engine::UI::UiRect>("Panel");
    auto* rect = static_cast<Engine::UI::UiRect*>(parent->GetTransform());
    // With the anchors on the parent's corners, the offsets are measured from the parent's edges
    // and can be read as insets.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    UIExtensions::SetLeft(*rect, 10);
    UIExtensions::SetBottom(*rect, 20);
    UIExtensions::SetRight(*rect, 30);
    UIExtensions::SetTop(*rect, 40);
    // Left and bottom share one offset pair, right and top the other. Finding all four values
    // shows that no setter overwrote its neighbour's half.
    EXPECT_EQ(rect->OffsetMin(), (Engine::Vector2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (Engine::Vector2{-30, -40}));

    Engine::Templates::Register("Badge", [] {
        Engine::GameObject* badge = Engine::GameObject::Create("BadgeRoot");
        // A position and scale away from the defaults make the reset visible: the child must end
        // at zero and one in spite of them.
        badge->GetTransform()->SetLocalPosition({5, 5, 0});
        badge->GetTransform()->SetLocalScale({3, 3, 3});
        return badge;
    });
    for (const char* templateName : {"", "Badge"}) {
        SCOPED_TRACE(templateName);
        Engine::GameObject* child = UIExtensions::CreateChild(*parent->GetTransform(), "Child", templateName);
        EXPECT_EQ(child->Name(), "Child");
        EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
        EXPECT_EQ(child->GetTransform()->LocalPosition(), Engine::Vector3::Zero());
        EXPECT_EQ(child->GetTransform()->LocalScale(), Engine::Vector3::One());
    }
}

TEST_F(UIExtensionsTest, AFillBarTweensToEachTargetOrJumpsWhenInstant) {
    Engine::GameObject* object = Engine::GameObject::Create("Bar");
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The tween starts from the image's current fill, so the starting value has to be known for
    // the halfway checks below.
    image->SetFillAmount(0);
    auto* bar = object->AddComponent<ImagedProgressBar>();
    bar->SetImage(image);
    bar->SetDuration(1.0f);
    // Linear easing makes the expected fill proportional to the time passed.
    bar->SetEase(Engine::Ease::Linear);

    bar->SetFill(1.0f, false);
    StepSeconds(0.5f);
    // Half of the one-second tween from 0 to 1 has run. The tolerance allows for frames that do
    // not land exactly on the half second.
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);
    bar->SetFill(0.0f, false);  // the first tween stops where it stood
    StepSeconds(0.5f);
    // The second tween starts near 0.5 and heads for 0, so half its duration leaves about 0.25.
    // Had the first one kept running, it would pull the fill upwards.
    EXPECT_NEAR(image->FillAmount(), 0.25f, 0.02f);
    // Together with the 0.5 seconds before, this makes 1.1 seconds, past the full duration, so the
    // fill must sit exactly on its target.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);

    // The instant form sets the fill within the call; no frame is stepped before the check.
    bar->SetFill(0.8f, true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.8f);
}

TEST_F(UIExtensionsTest, ATemplatedChildIsItsRootsComponentAndNoTemplateMakesNothing) {
    Engine::GameObject* parent = Engine::GameObject::Create("Panel");
    EXPECT_EQ(
        UIExtensions::CreateChild<Engine::UI::Image>(*parent->GetTransform(), "Icon", Engine::TemplateRef{}),
        nullptr);
    // The unset reference returns before any object is created, so the parent stays empty.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0u);

    Engine::Templates::Register("IconTemplate", [] {
        Engine::GameObject* icon = Engine::GameObject::Create("IconRoot");
        icon->AddComponent<Engine::UI::Image>();
        icon->GetTransform()->SetLocalPosition({5, 5, 0});
        icon->GetTransform()->SetLocalScale({3, 3, 3});
        return icon;
    });
    const Engine::TemplateRef iconTemplate{"IconTemplate"};
    // The typed overload returns the component, not the object, which is why the name is read
    // through GetGameObject.
    auto* icon = UIExtensions::CreateChild<Engine::UI::Image>(*parent->GetTransform(), "Icon", iconTemplate);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetGameObject()->Name(), "Icon");
    EXPECT_EQ(icon->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(icon->GetTransform()->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Engine::Vector3::One());

    // The capture has to exist before the failing call so that its error line is counted.
    Engine::LogCapture log;
    // The template's root carries an Image but no ImagedProgressBar. The instance is already under
    // the parent when that is found out, so it has to be destroyed again.
    EXPECT_EQ(UIExtensions::CreateChild<ImagedProgressBar>(*parent->GetTransform(), "Bar", iconTemplate),
              nullptr);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
    // The one child left is the icon made earlier. Destruction is immediate, so the count is right
    // without stepping a frame.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 1u);
}

// Writes its object's name and its own tag when a parent walk reaches it.
class UIExtensionsDownRecorder : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    // The walk only looks for the interface and the test passes its own action, so no press is
    // ever delivered here.
    void OnPointerDown(const Engine::UI::PointerEventData&) override {}
    std::string tag;
};

TEST_F(UIExtensionsTest, AParentWalkReachesEachAncestorsHandlersFromTheNearestUp) {
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    root->AddComponent<UIExtensionsDownRecorder>()->tag = "1";
    // An Image between the two recorders checks that the walk skips a component without the
    // handler interface and goes on to the next.
    root->AddComponent<Engine::UI::Image>();
    root->AddComponent<UIExtensionsDownRecorder>()->tag = "2";
    Engine::GameObject* middle = Engine::GameObject::Create("Middle", root->GetTransform());
    middle->AddComponent<UIExtensionsDownRecorder>()->tag = "3";
    Engine::GameObject* leaf = Engine::GameObject::Create("Leaf", middle->GetTransform());
    auto* start = leaf->AddComponent<UIExtensionsDownRecorder>();
    // The starting object has a matching handler too; its tag must not turn up, since the walk
    // begins at the parent.
    start->tag = "self";

    std::vector<std::string> reached;
    UIExtensions::DoForParents<Engine::UI::IPointerDownHandler>(
        *start, [&](Engine::UI::IPointerDownHandler& handler) {
            // The action receives only the interface, so a cast to the concrete recorder is needed
            // to reach the object's name and the tag. On a reference a failed cast throws instead
            // of giving null.
            auto& recorder = dynamic_cast<UIExtensionsDownRecorder&>(handler);
            reached.push_back(recorder.GetGameObject()->Name() + recorder.tag);
        });
    // Nearest ancestor first, then component order within an object: Middle's recorder precedes
    // both of Root's, and Root's keep the order in which they were added.
    EXPECT_EQ(reached, (std::vector<std::string>{"Middle3", "Root1", "Root2"}));

    reached.clear();
    UIExtensions::DoForParents<Engine::UI::IPointerDownHandler>(
        *root->GetComponent<Engine::UI::Image>(),
        [&](Engine::UI::IPointerDownHandler&) { reached.push_back("x"); });
    EXPECT_TRUE(reached.empty());  // the root has no parent
}

}  // namespace
}  // namespace UI::Common
