/*
 * Checks the order and number of lifecycle calls that components receive, and the lookups, weak
 * references and destruction rules of game objects. Recorder components append each hook to the
 * shared list of calls; a test creates objects, clears the list, steps frames or broadcasts, and
 * compares the list with the exact sequence expected. Clearing just before the step under test
 * matters, because creation already records Awake and OnEnable. The order in which objects are
 * created is part of most expectations, as it decides ties between equal execution orders.
 */
#include "engine/objects/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/WeakRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

// Shared by all recorders of the process, so the fixture empties it before each test; otherwise
// calls left by an earlier test would show up in the next one's sequence.
std::vector<std::string> calls;

// Records every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnBeforeApplicationFocus(bool focus) override { Record(focus ? "PreFocus(1)" : "PreFocus(0)"); }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus(1)" : "Focus(0)"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(1)" : "Pause(0)"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void Record(const char* hook) { calls.push_back(Name() + "." + hook); }
};

// Creation order -300, like a store that must load before ordinary components.
class EarlyRecorder : public Recorder {
public:
    // Hides the inherited constant. AddComponent reads T::ExecutionOrder at compile time, so the
    // order follows the type named in the call, not the object's dynamic type.
    static constexpr int ExecutionOrder = -300;
};
class VeryEarlyRecorder : public Recorder {
public:
    static constexpr int ExecutionOrder = -500;
};

// Has no tie to Component, so a query for it succeeds only through the dynamic_cast across to the
// other base of Marked.
struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public Component, public IMarker {};
class Plain : public Component {};

class GameObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

// Start comes once, ahead of the first Update. The object given to Destroy still gets a full
// Update and LateUpdate in the next frame, because the queue of destructions is worked off after
// them.
TEST_F(GameObjectTest, LifecycleRunsInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable"));
    calls.clear();
    StepFrame();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
    calls.clear();
    Destroy(go);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
}

// Destroying B and D blanks their entries in the start queue instead of shifting the others, so A
// and C keep their places. In the second half A leaves a hole in the update list, and E is merged
// in behind C because its instance id is higher.
TEST_F(GameObjectTest, ComponentsDestroyedBeforeTheirFirstFrameNeverStartAndTheOthersStartInOrder) {
    std::vector<GameObject*> objects;
    for (const char* name : {"A", "B", "C", "D"}) {
        objects.push_back(GameObject::Create(name));
        objects.back()->AddComponent<Recorder>();
    }
    DestroyImmediate(objects[1]);
    DestroyImmediate(objects[3]);
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("A.Start", "C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"));
    // One made after the queue ran takes a fresh place in it.
    GameObject::Create("E")->AddComponent<Recorder>();
    DestroyImmediate(objects[0]);
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("E.Start", "C.Update", "E.Update", "C.LateUpdate", "E.LateUpdate"));
}

// Awake and OnEnable run inside AddComponent, but the start phase of this frame is already over.
// The new component therefore waits in the start queue, and gets neither Update nor LateUpdate
// before its Start.
TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Update() override {
            if (!spawned_) GetGameObject()->AddComponent<Recorder>();
            spawned_ = true;
        }
        bool spawned_ = false;
    };
    GameObject* go = GameObject::Create("S");
    go->AddComponent<Spawner>();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("S.Awake", "S.OnEnable"));
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("S.Start", "S.Update", "S.LateUpdate"));
}

TEST_F(GameObjectTest, ActivationDrivesEnableDisableAndDefersAwake) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child copies the parent's inactive state when it is linked, so attaching the recorder
    // leaves Awake for later although the child's own flag is true.
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(calls.empty()) << "no Awake on an inactive object";

    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_THAT(calls, ElementsAre("C.Awake", "C.OnEnable"));
    calls.clear();

    // This gives the single OnDisable. The parent's two switches afterwards pass the child by,
    // since only children that are active themselves follow their parent.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);  // child stays inactive itself
    EXPECT_THAT(calls, ElementsAre("C.OnDisable"));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

// The first frame finds the component in the start queue but not live, so it drops the entry
// without marking it started. Enabling it again queues it anew, and Start runs before its first
// Update.
TEST_F(GameObjectTest, DisabledComponentGetsNoUpdatesButKeepsItsStart) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    calls.clear();
    r->SetEnabled(true);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
    EXPECT_TRUE(r->IsActiveAndEnabled());
}

TEST_F(GameObjectTest, MembersTakenOutBeforeTheirFirstPassLeaveTheRestInOrder) {
    // Four new components wait for the next pass; B leaves and comes back (behind D), C leaves for
    // good and A is destroyed, all before that pass.
    std::vector<Recorder*> recorders;
    for (const char* name : {"A", "B", "C", "D"}) recorders.push_back(GameObject::Create(name)->AddComponent<Recorder>());
    recorders[1]->SetEnabled(false);
    recorders[2]->SetEnabled(false);
    recorders[1]->SetEnabled(true);
    DestroyImmediate(recorders[0]->GetGameObject());
    calls.clear();
    StepFrame();
    // Disabling does not touch the start queue, so B still starts ahead of D. C's entry is still
    // there too but is passed over because C is not live, and A's was blanked when it was
    // destroyed.
    EXPECT_THAT(calls, ElementsAre("B.Start", "D.Start", "B.Update", "D.Update", "B.LateUpdate", "D.LateUpdate"));
}

TEST_F(GameObjectTest, BuildRunsAwakeByExecutionOrderThenCreationOrder) {
    {
        // While the scope is open, attached components are only collected. Closing it runs Awake
        // and OnEnable as a pair for each one, sorted by order: -500, then -300, then the two
        // ordinary ones as they were created.
        Lifecycle::BuildScope build;
        GameObject::Create("Plain1")->AddComponent<Recorder>();
        GameObject::Create("Early")->AddComponent<EarlyRecorder>();
        GameObject::Create("Plain2")->AddComponent<Recorder>();
        GameObject::Create("VeryEarly")->AddComponent<VeryEarlyRecorder>();
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_THAT(calls, ElementsAre("VeryEarly.Awake", "VeryEarly.OnEnable", "Early.Awake", "Early.OnEnable",
                                   "Plain1.Awake", "Plain1.OnEnable", "Plain2.Awake", "Plain2.OnEnable"));
    calls.clear();
    // No frame has run yet: a component joins the broadcast list when it is enabled, not when it
    // starts, and that list is sorted in the same way as the build.
    FrameLoop::BroadcastPause(true);
    EXPECT_THAT(calls,
                ElementsAre("VeryEarly.Pause(1)", "Early.Pause(1)", "Plain1.Pause(1)", "Plain2.Pause(1)"));
}

// A is created after B yet is called first, because its order of -300 outranks creation. Every
// PreFocus call comes before the first Focus call, and the recorder on the deactivated object has
// left the broadcast list, so it hears nothing.
TEST_F(GameObjectTest, FocusBroadcastRunsPreFocusPassFirst) {
    GameObject::Create("B")->AddComponent<Recorder>();
    GameObject::Create("A")->AddComponent<EarlyRecorder>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    calls.clear();
    FrameLoop::BroadcastFocus(false);
    FrameLoop::BroadcastQuit();
    EXPECT_THAT(
        calls, ElementsAre("A.PreFocus(0)", "B.PreFocus(0)", "A.Focus(0)", "B.Focus(0)", "A.Quit", "B.Quit"));
}

// A failed Awake still counts as done: the component is enabled, started and updated like any
// other, which is why the second message is logged as well. T comes before A in each step, so A's
// full sequence shows that the exception stops nobody else.
TEST_F(GameObjectTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
    protected:
        void Awake() override { throw std::runtime_error("awake failed"); }
        void Update() override { throw std::runtime_error("update failed"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>();
    StepFrame();
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "awake failed"));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "update failed"));
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(GameObjectTest, ComponentsAddedAndRemovedDuringUpdateAreSafe) {
    class Killer : public Component {
    public:
        std::vector<Component*> victims;

    protected:
        void Update() override {
            if (victims.empty()) return;
            for (Component* v : victims) DestroyImmediate(v);
            victims.clear();
            GetGameObject()->AddComponent<Recorder>();
        }
    };
    GameObject* go = GameObject::Create("K");
    // The killer must be created before its victim. With equal orders the lower instance id is
    // called first, so the victim is destroyed while its own turn in the same pass is still to
    // come.
    auto* killer = go->AddComponent<Killer>();
    auto* victim = GameObject::Create("V")->AddComponent<Recorder>();
    StepFrame();  // starts both
    calls.clear();
    killer->victims.push_back(victim);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("V.OnDisable", "V.OnDestroy", "K.Awake", "K.OnEnable"))
        << "the victim later in the list gets no Update; the new component waits for the next frame";
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("K.Start", "K.Update", "K.LateUpdate"));
}

// Covers the point in the pass right after a hook returns, when the component it was called on may
// be gone. Its slot has been emptied by then, so the pass must not read the component's flags.
TEST_F(GameObjectTest, AComponentEndingItselfOrDisablingALaterOneInItsUpdateIsSafe) {
    // Destroys itself in its Update and leaves a successor, which may reuse the freed memory; its own
    // LateUpdate is the base one, so the pass also tries to drop it from that list afterwards.
    class SelfEnding : public Component {
    public:
        Component* toDisable = nullptr;

    protected:
        void Update() override {
            if (toDisable == nullptr) return;
            calls.push_back("S.Update");
            toDisable->SetEnabled(false);
            // The owner has to be fetched before DestroyImmediate, which frees this component;
            // afterwards only the local pointer may be used.
            GameObject* go = GetGameObject();
            DestroyImmediate(this);
            go->AddComponent<Recorder>();
        }
    };
    GameObject* go = GameObject::Create("S");
    auto* ending = go->AddComponent<SelfEnding>();
    auto* later = GameObject::Create("L")->AddComponent<Recorder>();
    StepFrame();  // starts both
    ending->toDisable = later;
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("S.Update", "L.OnDisable", "S.Awake", "S.OnEnable"))
        << "the disabled component later in the list gets no Update, the successor none this frame";
    calls.clear();
    StepFrame();
    // Here S.Update comes from the successor, a Recorder on the same object; the earlier S.Update
    // was written by SelfEnding itself.
    EXPECT_THAT(calls, ElementsAre("S.Start", "S.Update", "S.LateUpdate"));
    EXPECT_EQ(go->ComponentCount(), 2u);  // the transform and the successor
}

TEST_F(GameObjectTest, GetComponentFindsClassesAndInterfaces) {
    GameObject* go = GameObject::Create("A");
    auto* marked = go->AddComponent<Marked>();
    EXPECT_EQ(go->GetComponent<Marked>(), marked);
    EXPECT_EQ(go->GetComponent<IMarker>(), marked);
    EXPECT_EQ(go->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(go->GetComponent<Transform>(), go->GetTransform());
    EXPECT_EQ(marked->GetComponent<Transform>(), go->GetTransform());
}

// Components are added to a1, b and root in that order, yet the results come as root, a1, b: the
// walk follows the tree, taking an object's own components before its children.
TEST_F(GameObjectTest, ChildQueriesFollowHierarchyOrderAndActivity) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->GetTransform());
    GameObject* a1 = GameObject::Create("a1", a->GetTransform());
    GameObject* b = GameObject::Create("b", root->GetTransform());
    auto* onA1 = a1->AddComponent<Marked>();
    auto* onB = b->AddComponent<Marked>();
    auto* onRoot = root->AddComponent<Marked>();
    EXPECT_THAT(root->GetComponentsInChildren<IMarker>(), ElementsAre(onRoot, onA1, onB));
    EXPECT_EQ(a->GetComponentInChildren<Marked>(), onA1);

    // Switching a off also makes a1 inactive in the hierarchy. A query that begins at an inactive
    // object finds nothing unless includeInactive is set, not even on the object itself.
    a->SetActive(false);
    EXPECT_THAT(root->GetComponentsInChildren<Marked>(), ElementsAre(onRoot, onB));
    EXPECT_THAT(root->GetComponentsInChildren<Marked>(true), ElementsAre(onRoot, onA1, onB));
    EXPECT_EQ(a->GetComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marked>(true), onA1);

    EXPECT_EQ(a1->GetComponentInParent<IMarker>(true), onA1);
    auto* onA = a->AddComponent<Marked>();
    // With its own marker gone, a1 has to look upwards. The default search passes a1 and a, both
    // inactive, and ends at root; with includeInactive it stops one step earlier, at a.
    Destroy(onA1);
    StepFrame();
    EXPECT_EQ(a1->GetComponentInParent<IMarker>(), onRoot) << "inactive objects are skipped";
    EXPECT_EQ(a1->GetComponentInParent<IMarker>(true), onA);
}

TEST_F(GameObjectTest, WeakRefReadsEmptyAfterDestructionAndIdsAreNeverReused) {
    GameObject* go = GameObject::Create("A");
    auto* marked = go->AddComponent<Marked>();
    WeakRef<GameObject> object(go);
    WeakRef<IMarker> viaInterface(marked);
    const int firstId = go->InstanceId();
    Destroy(go);
    EXPECT_TRUE(object) << "alive until the end of the frame";
    EXPECT_TRUE(go->IsDestroyRequested());
    StepFrame();
    EXPECT_FALSE(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(viaInterface.Get(), nullptr);

    // The new object has the same slot index as the old one, yet the old reference stays empty, so
    // a handle must tell successive users of a slot apart. Instance ids keep growing instead of
    // being handed out again.
    GameObject* next = GameObject::Create("B");  // reuses the freed slot
    EXPECT_EQ(next->Handle().index, object.Handle().index);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_GT(next->InstanceId(), firstId);
    EXPECT_NE(next->GetTransform()->InstanceId(), firstId);
}

// All OnDisable calls of the subtree come before the first OnDestroy, parents ahead of children.
// The child's earlier request stays in the queue as a handle, which no longer resolves once the
// child has been freed along with its parent.
TEST_F(GameObjectTest, DestroyImmediateOfAParentDestroysItsSubtreeOnce) {
    GameObject* root = GameObject::Create("R");
    GameObject* child = GameObject::Create("C", root->GetTransform());
    root->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    WeakRef<GameObject> childRef(child);
    calls.clear();
    Destroy(child);
    DestroyImmediate(root);
    EXPECT_THAT(calls, ElementsAre("R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(childRef);
    StepFrame();  // the queued Destroy of the child finds nothing
    EXPECT_EQ(calls.size(), 4u);
}

// DestroyChildren only queues its work, so the count is still 3 until the frame ends. The request
// for the transform is refused with an error line and leaves the object intact.
TEST_F(GameObjectTest, DestroyChildrenAndComponents) {
    GameObject* root = GameObject::Create("R");
    for (int i = 0; i < 3; ++i) GameObject::Create("C", root->GetTransform());
    auto* plain = root->AddComponent<Plain>();
    root->GetTransform()->DestroyChildren();
    Destroy(plain);
    Destroy(root->GetTransform());
    EXPECT_EQ(root->GetTransform()->ChildCount(), 3u);
    StepFrame();
    EXPECT_EQ(root->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(root->GetComponent<Plain>(), nullptr);
    EXPECT_NE(root->GetTransform(), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "transform cannot be destroyed"));
}

TEST_F(GameObjectTest, LayersTagsAndFindWithTag) {
    GameObject* go = GameObject::Create("A");
    EXPECT_EQ(go->Tag(), "Untagged");
    go->SetLayer(5);
    // The valid range ends at 31, so this call is refused and the layer stays 5.
    go->SetLayer(32);
    EXPECT_EQ(go->Layer(), 5);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Layer 32"));
    GameObject* holder = GameObject::Create("Holder", go->GetTransform());
    holder->SetTag("GoldAnimContainer");
    EXPECT_EQ(GameObject::FindWithTag("GoldAnimContainer"), holder);
    holder->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("GoldAnimContainer"), nullptr);
}

// Kept was created first but goes last: the reset destroys the persistent object after those of
// the ordinary scene. Both still get OnDisable and OnDestroy.
TEST_F(GameObjectTest, EngineResetDestroysEveryObjectWithItsHooks) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>();
    SceneManager::MarkPersistent(kept);
    GameObject::Create("Plain")->AddComponent<Recorder>();
    WeakRef<GameObject> keptRef(kept);
    calls.clear();
    Testing::ResetEngine();
    EXPECT_THAT(calls, ElementsAre("Plain.OnDisable", "Plain.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"));
    EXPECT_FALSE(keptRef);
    EXPECT_EQ(Object::LiveCount(), 0u);
    EXPECT_EQ(SceneManager::SceneCount(), 0);
}

// No ComponentConstruction is open here, so there is no owner for the component to belong to and
// its constructor throws.
TEST_F(GameObjectTest, ComponentsCannotBeConstructedOutsideAddComponent) {
    EXPECT_THROW(Plain(), std::logic_error);
}

}  // namespace
}  // namespace Engine
