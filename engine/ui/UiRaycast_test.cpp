/*
 * Checks that the cached cast notices changes and agrees with the plain tree walk. CastAgreeing
 * puts the same point to both and is the path by which the tests cast. One test applies single
 * changes to a small fixed Scene and demands a different answer after each; another changes random
 * interfaces step by step and compares many points; the last reads the candidate list itself.
 * Worlds are reset between cases and seeds, so that no canvas of one round can catch the rays of
 * the next.
 */
#include "engine/ui/UiRaycast.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiRaycastWalk.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/GraphicMask.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;
using UI::Testing::RectOf;

// The canvas is part of the text because a change may alter just that: the same Popup can be found
// through Nested or through Back. A miss gives "-".
std::string NameOf(const RaycastHit& hit) {
    return hit ? hit.object->Name() + "@" + hit.canvas->Name() : "-";
}

// The cached cast, which must answer like the tree walk; returns the walk's answer.
std::string CastAgreeing(Vector2 point) {
    const RaycastHit cached = UiRaycast::Cast(point);
    const RaycastHit walked = UiRaycastWalk::Cast(point);
    // The pointers are compared, not the names, which two objects may share. A failed EXPECT lets
    // the function go on and return its string, which an ASSERT could not do in a function that
    // returns a value.
    EXPECT_TRUE(cached.graphic == walked.graphic && cached.canvas == walked.canvas)
        << "at (" << point.x << ", " << point.y << "): cached " << NameOf(cached) << ", walked "
        << NameOf(walked);
    return NameOf(walked);
}

class UiRaycastTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before a test builds anything, since root rects take their size from the screen and
        // the points used below are pixels on it.
        Platform::SetScreenSize(800, 600);
    }
};

// Front above Back, and Nested (its own sorting, between them) below Back. At (150, 150) Button sits
// over Under; Twin (inactive) covers Button; Popup overlaps Button's upper right corner.
struct Scene {
    // The initialisers run in the order of declaration and use the pointers above them, so a
    // member must stay below its parent.
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 10);
    GameObject* under = MakeBox("Under", back->GetTransform(), {100, 100, 200, 200});
    // The last argument, false, leaves out the image: Panel and Far only carry children and never
    // answer a cast themselves. Button starts 50 into Panel, which starts at 50, so it covers 100
    // to 300 on both axes, like Under.
    GameObject* panel = MakeBox("Panel", front->GetTransform(), {50, 50, 400, 400}, false);
    GameObject* button = MakeBox("Button", panel->GetTransform(), {50, 50, 200, 200});
    GameObject* twin = MakeBox("Twin", panel->GetTransform(), {50, 50, 200, 200});
    GameObject* far = MakeBox("Far", front->GetTransform(), {600, 400, 100, 100}, false);
    Canvas* nested = MakeCanvas("Nested", 5, back->GetTransform());
    GameObject* popup = MakeBox("Popup", nested->GetTransform(), {280, 280, 50, 50});
    CanvasGroup* panelGroup = panel->AddComponent<CanvasGroup>();
    CanvasGroup* twinGroup = twin->AddComponent<CanvasGroup>();

    Scene() {
        // Without this Nested would be walked as a part of Back, and its order of 5 would not
        // count.
        nested->SetOverrideSorting(true);
        twin->SetActive(false);
        // The layout is settled once here; the changes made later must reach the cast without
        // another pass.
        UiRect::RefreshAll();
    }
};

}  // namespace

// Each change that decides a hit, made after a cast filled the list: the next cast sees it, with no
// layout pass in between.
TEST_F(UiRaycastTest, EveryChangeThatDecidesAHitReachesTheNextCast) {
    using Change = std::function<void(Scene&)>;
    // One change and the point at which it must alter the answer. What setup does is done before
    // the first cast, so it belongs to the starting state and not to the change under test.
    struct Case {
        const char* name;
        Change change;
        Vector2 point{150, 150};
        Change setup = [](Scene&) {};
    };
    // Other points are given where (150, 150) would not show the change. At (290, 290) Popup lies
    // under Button, so raising Nested from 5 to 30 puts it on top. At (320, 320) only Popup is
    // left, and ending its own sorting changes just the canvas it is found in.
    const std::vector<Case> cases = {
        {"local position",
         [](Scene& s) {
             // Button leaves the point together with its panel, so Under on Back answers instead.
             s.panel->GetTransform()->SetLocalPosition({1000, 0, 0});
         }},
        {"position",
         [](Scene& s) {
             s.panel->GetTransform()->SetPosition({1000, 0, 0});
         }},
        {"local scale",
         [](Scene& s) {
             // A tenth of 200 leaves a box 20 wide, too small to reach the point any longer.
             s.button->GetTransform()->SetLocalScale({0.1f, 0.1f, 1});
         }},
        {"local rotation",
         [](Scene& s) {
             // A half turn counts as a change only with a pivot off the centre: about a centred
             // one the box would cover the same pixels again.
             s.button->GetTransform()->SetLocalRotation(Quaternion::Euler({0, 0, 180}));
         }},
        {"local euler angles",
         [](Scene& s) {
             s.button->GetTransform()->SetLocalEulerAngles({0, 0, 180});
         }},
        {"rotation",
         [](Scene& s) {
             s.button->GetTransform()->SetRotation(Quaternion::Euler({0, 0, 180}));
         }},
        {"reset local", [](Scene& s) { s.panel->GetTransform()->ResetLocal(); }},
        {"parent", [](Scene& s) { s.button->GetTransform()->SetParent(s.far->GetTransform(), false); }},
        {"sibling index",
         [](Scene& s) { s.twin->GetTransform()->SetAsFirstSibling(); },
         {150, 150},
         [](Scene& s) { s.twin->SetActive(true); }},
        {"deactivated", [](Scene& s) { s.button->SetActive(false); }},
        {"parent deactivated", [](Scene& s) { s.panel->SetActive(false); }},
        {"activated", [](Scene& s) { s.twin->SetActive(true); }},
        {"graphic disabled", [](Scene& s) { s.button->GetComponent<Image>()->SetEnabled(false); }},
        {"raycast target", [](Scene& s) { s.button->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"canvas disabled", [](Scene& s) { s.front->SetEnabled(false); }},
        {"raycaster disabled",
         [](Scene& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(false); }},
        {"sorting order", [](Scene& s) { s.back->SetSortingOrder(20); }},
        {"nested sorting order", [](Scene& s) { s.nested->SetSortingOrder(30); }, {290, 290}},
        {"override sorting", [](Scene& s) { s.nested->SetOverrideSorting(false); }, {320, 320}},
        {"group blocks", [](Scene& s) { s.panelGroup->SetBlocksRaycasts(false); }},
        {"group disabled",
         [](Scene& s) { s.panelGroup->SetEnabled(false); },
         {150, 150},
         [](Scene& s) { s.panelGroup->SetBlocksRaycasts(false); }},
        {"group ignores parents",
         [](Scene& s) { s.twinGroup->SetIgnoreParentGroups(true); },
         {150, 150},
         [](Scene& s) {
             // Twin is active but shut off by Panel's group, so the first cast falls through to
             // Under. Once its own group ignores parents, Twin catches the ray.
             s.twin->SetActive(true);
             s.panelGroup->SetBlocksRaycasts(false);
         }},
        {"group added", [](Scene& s) { s.button->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"object destroyed", [](Scene& s) { DestroyImmediate(s.button); }},
        {"graphic destroyed", [](Scene& s) { DestroyImmediate(s.button->GetComponent<Image>()); }},
        {"object created",
         [](Scene& s) {
             // The offset is taken from Far's corner at (600, 400), so the box begins at (50, 50)
             // and holds (60, 60), where nothing answered before.
             MakeBox("New", s.far->GetTransform(), {-550, -350, 50, 50});
         },
         {60, 60}},
        {"size delta",
         [](Scene& s) {
             RectOf(s.button)->SetSizeDelta({10, 10});
         }},
        {"pivot",
         [](Scene& s) {
             // The pivot point keeps its place while the box is laid out to its lower left, away
             // from the tested point.
             RectOf(s.button)->SetPivot({1, 1});
         }},
        {"anchors",
         [](Scene& s) {
             // Stretching to the panel's far corner adds the panel's size to Button's own, which
             // brings it over (400, 400), an empty spot until then.
             RectOf(s.button)->SetAnchorMax({1, 1});
         },
         {400, 400}},
        {"scale factor", [](Scene& s) { RectOf(s.front->GetGameObject())->SetScaleFactor(4); }},
        {"screen size", [](Scene&) { Platform::SetScreenSize(400, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each case, because a case may leave another screen size behind.
        Platform::SetScreenSize(800, 600);
        Scene scene;
        c.setup(scene);
        // This cast also fills the list; without it the next one would collect afresh and prove
        // nothing about noticing the change.
        const std::string before = CastAgreeing(c.point);
        c.change(scene);
        // Two checks in one: CastAgreeing compares both casts, and the inequality makes sure the
        // case really tests something.
        EXPECT_NE(CastAgreeing(c.point), before) << "the change must decide the hit";
        Runtime::ResetWorld();
    }
}

namespace {

// A random interface: canvases (some nested, some sorting on their own), boxes with and without
// images, plain transforms between rects, groups, turned and scaled rects; and random changes to it.
class RandomInterface {
public:
    // The same seed gives the same interface and changes again with the same standard library, so
    // a failure can be repeated. Orders are drawn from 0, 5 and 10, which makes ties between
    // canvases common enough to be tested.
    explicit RandomInterface(unsigned seed) : random_(seed) {
        for (int i = 0; i < 3; ++i)
            objects_.emplace_back(MakeCanvas("Root" + std::to_string(i), Pick(3) * 5)->GetGameObject());
        for (int i = 0; i < 60; ++i) Grow();
        UiRect::RefreshAll();
    }

    // One change of a random kind to a random object.
    void Change() {
        // Destroying an object takes its descendants along, so dead references are dropped before
        // one is picked and dereferenced.
        Prune();
        GameObject* object = objects_[Pick(objects_.size())].Get();
        Transform* transform = object->GetTransform();
        switch (Pick(18)) {
            case 0:
                transform->SetLocalPosition({Coordinate(800), Coordinate(600), 0});
                break;
            case 1:
                transform->SetLocalEulerAngles({0, 0, Coordinate(360)});
                break;
            case 2:
                // The factors run from 0.5 to 1.5, so no rect collapses to nothing.
                transform->SetLocalScale({0.5f + Coordinate(1), 0.5f + Coordinate(1), 1});
                break;
            case 3:
                object->SetActive(!object->ActiveSelf());
                break;
            case 4:
                // Component 0 is left alone: with 3 components the index is 1 + 0 or 1 + 1. The
                // check also keeps Pick from being called with 0.
                if (object->ComponentCount() > 1) {
                    Component* component = object->GetComponentAt(1 + Pick(object->ComponentCount() - 1));
                    component->SetEnabled(!component->Enabled());
                }
                break;
            case 5:
                if (auto* image = object->GetComponent<Image>())
                    image->SetRaycastTarget(!image->RaycastTarget());
                break;
            case 6:
                if (auto* group = object->GetComponent<CanvasGroup>())
                    group->SetBlocksRaycasts(!group->BlocksRaycasts());
                break;
            case 7:
                if (auto* group = object->GetComponent<CanvasGroup>())
                    group->SetIgnoreParentGroups(!group->IgnoreParentGroups());
                break;
            case 8:
                if (auto* canvas = object->GetComponent<Canvas>()) canvas->SetSortingOrder(Pick(3) * 5);
                break;
            case 9:
                if (auto* canvas = object->GetComponent<Canvas>())
                    canvas->SetOverrideSorting(!canvas->OverrideSorting());
                break;
            case 10: {
                Transform* parent = objects_[Pick(objects_.size())]->GetTransform();
                // A parent taken from the object's own subtree would close a loop in the
                // hierarchy.
                if (!parent->IsChildOf(transform)) transform->SetParent(parent, Pick(2) == 0);
                break;
            }
            case 11:
                transform->SetSiblingIndex(static_cast<int>(Pick(4)));
                break;
            case 12:
                // Objects without a parent are spared. Some object therefore remains at the top,
                // the list never runs empty, and Pick gets a count of at least 1.
                if (transform->Parent() != nullptr) DestroyImmediate(object);
                break;
            case 13:
                Grow();
                break;
            case 14:
                object->AddComponent<CanvasGroup>()->SetBlocksRaycasts(Pick(2) == 0);
                break;
            case 15:
                // Gives widths from 600 to 999 and heights from 400 to 799.
                Platform::SetScreenSize(600 + static_cast<int>(Pick(400)), 400 + static_cast<int>(Pick(400)));
                break;
            case 16:
                if (auto* rect = dynamic_cast<UiRect*>(transform))
                    rect->SetSizeDelta({Coordinate(300), Coordinate(300)});
                break;
            default:
                // The one change that runs the layout. Casts after the others may meet rects that
                // are still unsettled, and both ways of casting must agree on those too.
                UiRect::RefreshAll();
                break;
        }
    }

    // Reaches from -100 to 900 and from -100 to 700, so some points fall outside the screen.
    Vector2 Point() { return {Coordinate(1000) - 100, Coordinate(800) - 100}; }

private:
    // The distribution includes both ends, hence count - 1; a count of 0 would wrap around to the
    // largest size_t.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    float Coordinate(float range) { return std::uniform_real_distribution<float>(0, range)(random_); }

    void Grow() {
        Prune();
        // Any live object may become the parent, so trees grow deep as well as wide, and canvases
        // end up below plain boxes.
        Transform* parent = objects_[Pick(objects_.size())]->GetTransform();
        const std::string name = "Box" + std::to_string(count_++);
        GameObject* object = nullptr;
        switch (Pick(10)) {
            case 0:
                object = GameObject::Create(name, parent);
                break;  // a plain transform between rects
            case 1:
                object = MakeCanvas(name, Pick(3) * 5, parent)->GetGameObject();
                break;
            default:
                object = MakeBox(name, parent,
                                 {Coordinate(700), Coordinate(500), Coordinate(300), Coordinate(300)},
                                 Pick(4) != 0);
        }
        if (Pick(8) == 0) object->AddComponent<CanvasGroup>();
        if (Pick(10) == 0) object->AddComponent<RectMask>();
        if (Pick(10) == 0) object->AddComponent<GraphicMask>();
        if (Pick(8) == 0) object->GetTransform()->SetLocalEulerAngles({0, 0, Coordinate(90)});
        objects_.emplace_back(object);
    }

    void Prune() {
        std::erase_if(objects_, [](const WeakRef<GameObject>& object) { return !object; });
    }

    std::mt19937 random_;
    // Weak references, because an object can disappear with an ancestor without being picked
    // itself.
    std::vector<WeakRef<GameObject>> objects_;
    int count_ = 0;
};

}  // namespace

TEST_F(UiRaycastTest, AnswersLikeTheTreeWalkOnRandomInterfacesThatKeepChanging) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        RandomInterface interface(seed);
        int hits = 0;
        // Stops at the first disagreement, since later steps would only repeat it. A full run
        // compares 300 x 20 = 6000 points for each seed.
        for (int step = 0; step < 300 && !HasFailure(); ++step) {
            interface.Change();
            for (int i = 0; i < 20; ++i) hits += CastAgreeing(interface.Point()) != "-" ? 1 : 0;
        }
        // Two casts that missed everywhere would agree as well, so some hits are required.
        EXPECT_GT(hits, 0);
        Runtime::ResetWorld();
    }
}

TEST_F(UiRaycastTest, CandidatesRunInDrawOrderFromTheLowestCanvas) {
    const Scene scene;
    std::vector<std::string> names;
    for (const RaycastCandidate& candidate : UiRaycast::Candidates())
        names.push_back(candidate.graphic->Name() + "@" + candidate.canvas->Name());
    // Twin is inactive and Panel and Far have no image, which leaves three. Their canvases have
    // the orders 0, 5 and 10.
    EXPECT_EQ(names, (std::vector<std::string>{"Under@Back", "Popup@Nested", "Button@Front"}));
}

}  // namespace Engine::UI
