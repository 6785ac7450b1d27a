/*
 * Checks that a component's subscriptions end with it, however it is destroyed, and that the
 * remaining listeners still get their calls. Readers subscribe to one global event and append what
 * they receive to one global list; the tests dispatch a number and compare the list, whose order
 * is the order of the calls. Both globals outlive a test, so the fixture empties them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

Calls calls;
Event<int> news;

// Subscribes to `news` and never removes itself.
class Reader : public Component {
public:
    // A second call adds another subscription and overwrites token, so a test that needs the first
    // one must save it.
    void Listen() { token = Subscribe(news, &Reader::OnNews); }
    ListenerToken token = 0;
    std::function<void(int)> also;

private:
    void OnNews(int v) {
        // Recorded before the extra action runs, so the entry stands whatever that action
        // destroys.
        calls.push_back(Name() + ":" + std::to_string(v));
        if (also) also(v);
    }
};

// Dispatches while its object is being torn down, after its siblings' destruction has begun.
class Announcer : public Component {
    void OnDestroy() override { news.Invoke(9); }
};

// Holds what Subscribe returned during teardown; the test presets it to 1 so that a 0 must come
// from the call.
ListenerToken lateToken = 0;

class LateSubscriber : public Component {
    void OnDestroy() override { lateToken = Subscribe(news, [](int) { calls.push_back("late"); }); }
};

// Unrelated to Reader, so its method cannot be called on one.
class Other : public Component {
public:
    void OnNews(int) {}
};

class ComponentSubscriptionsTest : public Testing::EngineTest {
public:
    // Gives the functions in DestroyWay, which are not members of the fixture, a way to run a
    // frame.
    void Step() { StepFrame(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        news.Clear();
    }
    void TearDown() override {
        news.Clear();
        EngineTest::TearDown();
    }

    static Reader* MakeReader(const std::string& name, Transform* parent = nullptr) {
        auto* reader = GameObject::Create(name, parent)->AddComponent<Reader>();
        reader->Listen();
        return reader;
    }
    static Calls Dispatch(int v) {
        // Invoke fills the list, and the exchange below hands it over and leaves it empty, so each
        // expectation sees only its own dispatch.
        news.Invoke(v);
        return std::exchange(calls, {});
    }
};

struct DestroyWay {
    const char* name;
    // Gets the fixture as well because a deferred Destroy takes effect only when a frame is
    // stepped.
    std::function<void(Reader*, ComponentSubscriptionsTest&)> destroy;
};

class ComponentDestroyedWithoutRemoving : public ComponentSubscriptionsTest,
                                          public ::testing::WithParamInterface<DestroyWay> {};

TEST_P(ComponentDestroyedWithoutRemoving, IsNotCalledAndTheOthersStillAre) {
    MakeReader("a");
    auto* parent = GameObject::Create("parent");
    // b sits under a parent so that the same test can also destroy it through that parent.
    Reader* b = MakeReader("b", parent->GetTransform());
    MakeReader("c");
    GetParam().destroy(b, *this);
    EXPECT_EQ(Dispatch(1), (Calls{"a:1", "c:1"}));
    // The count shows that b's entry is really gone, not merely skipped.
    EXPECT_EQ(news.Count(), 2u);
}

// The Destroy variants step a frame afterwards; the DestroyImmediate ones must work without it.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, ComponentDestroyedWithoutRemoving,
    ::testing::Values(
        DestroyWay{"Component", [](Reader* r, auto& t) { Destroy(r), t.Step(); }},
        DestroyWay{"ComponentNow", [](Reader* r, auto&) { DestroyImmediate(r); }},
        DestroyWay{"Object", [](Reader* r, auto& t) { Destroy(r->GetGameObject()), t.Step(); }},
        DestroyWay{"ObjectNow", [](Reader* r, auto&) { DestroyImmediate(r->GetGameObject()); }},
        DestroyWay{"Parent",
                   [](Reader* r, auto& t) { Destroy(r->GetTransform()->Parent()->GetGameObject()), t.Step(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentSubscriptionsTest, DestructionAndRemovalDuringADispatchAreSafe) {
    Reader* a = MakeReader("a");
    Reader* b = MakeReader("b");
    Reader* c = MakeReader("c");
    MakeReader("d");
    // a is called first, so b is unsubscribed and c destroyed while the dispatch still has them
    // ahead of it. Neither may be called, and d must not be skipped.
    a->also = [b, c](int) {
        b->Unsubscribe(b->token);
        DestroyImmediate(c->GetGameObject());
    };
    EXPECT_EQ(Dispatch(1), (Calls{"a:1", "d:1"}));
    a->also = nullptr;
    // A second dispatch shows that the changes made during the first left the listener list in
    // order.
    EXPECT_EQ(Dispatch(2), (Calls{"a:2", "d:2"}));
}

TEST_F(ComponentSubscriptionsTest, ADestroyRequestKeepsListeningUntilTeardownBegins) {
    MakeReader("a");
    Reader* b = MakeReader("b");
    b->AddComponent<Announcer>();
    Destroy(b->GetGameObject());
    EXPECT_EQ(Dispatch(1), (Calls{"a:1", "b:1"}));  // alive until the end of the frame
    StepFrame();  // the sibling's OnDestroy dispatches once b's teardown has begun
    // Only a hears the 9: BeginDestruction had already dropped b's subscription when the
    // Announcer's OnDestroy ran.
    EXPECT_EQ(calls, (Calls{"a:9"}));
}

TEST_F(ComponentSubscriptionsTest, UnsubscribingEndsOnlyTheGivenSubscriptions) {
    Reader* a = MakeReader("a");
    const ListenerToken first = a->token;
    a->Listen();
    EXPECT_TRUE(a->Unsubscribe(first));
    EXPECT_FALSE(a->Unsubscribe(first));
    // One entry, not two or none: the first subscription is gone and the second remains.
    EXPECT_EQ(Dispatch(1), (Calls{"a:1"}));
    a->Subscribe(news, [](int v) { calls.push_back("lambda:" + std::to_string(v)); });
    EXPECT_EQ(Dispatch(2), (Calls{"a:2", "lambda:2"}));
    a->UnsubscribeAll();
    EXPECT_TRUE(Dispatch(3).empty());
}

TEST_F(ComponentSubscriptionsTest, RefusesForeignMethodsAndSubscriptionsDuringTeardown) {
    auto* object = GameObject::Create("x");
    auto* reader = object->AddComponent<Reader>();
    // The dynamic_cast in Subscribe finds no Other in a Reader and throws before anything is
    // subscribed.
    EXPECT_THROW(reader->Subscribe(news, &Other::OnNews), std::logic_error);
    object->AddComponent<LateSubscriber>();
    lateToken = 1;
    DestroyImmediate(object);
    EXPECT_EQ(lateToken, 0u);
    // Neither the Reader's subscription nor the late one may be left on the event.
    EXPECT_TRUE(news.Empty());
    EXPECT_TRUE(Dispatch(1).empty());
}

}  // namespace
}  // namespace Engine
