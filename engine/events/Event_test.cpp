/*
 * Checks which listeners an Engine::Event calls, in what order and with which argument. Listeners
 * append a tag and the value to one shared log, and Take() hands that log over and empties it, so
 * each comparison covers only the invokes since the previous Take(). The fixture supplies a fresh
 * event and two listeners for each test. The last test stands apart: it uses events with other
 * argument lists and compares addresses instead of log lines.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// At file scope because the free functions and the listener structs have no fixture to write to.
// It outlives each test, so SetUp has to clear it.
std::vector<std::string> calls;

// On and Other share a signature, so two entries of one owner can differ by method alone; Peek is
// const so that a const owner can be added too.
struct Listener {
    std::string name;
    void On(int v) { calls.push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { calls.push_back(name + ".other:" + std::to_string(v)); }
    void Peek(int v) const { calls.push_back(name + ".peek:" + std::to_string(v)); }
};

struct Base {
    virtual ~Base() = default;
    virtual void Handle(int v) { calls.push_back("base:" + std::to_string(v)); }
};
struct Derived : Base {
    void Handle(int v) override { calls.push_back("derived:" + std::to_string(v)); }
};

// Listener is not the first base: calls through it need the owner's address moved to that base.
struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};
struct Composite : Padding, Listener {
    Composite() : Listener{"composite"} {}
};

// A virtual method of a non-first base, overridden further down.
struct Second {
    virtual ~Second() = default;
    virtual void Handle(int v) { calls.push_back("second:" + std::to_string(v)); }
    long pad = 0;
};
struct Both : Padding, Second {
    void Handle(int v) override { calls.push_back("both:" + std::to_string(v)); }
};

// Subscribes in its own constructor, before the derived part exists: the call must still reach the
// override of the finished object.
struct SelfSubscriber {
    explicit SelfSubscriber(Engine::Event<int>& event) { event.Add(this, &SelfSubscriber::Handle); }
    virtual ~SelfSubscriber() = default;
    virtual void Handle(int v) { calls.push_back("base:" + std::to_string(v)); }
};
struct LateOverride : SelfSubscriber {
    using SelfSubscriber::SelfSubscriber;
    void Handle(int v) override { calls.push_back("late:" + std::to_string(v)); }
};

void FreeA(int v) {
    calls.push_back("freeA:" + std::to_string(v));
}
void FreeB(int v) {
    calls.push_back("freeB:" + std::to_string(v));
}

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    Engine::Event<int> event;
    Listener a{"a"}, b{"b"};
};

using Calls = std::vector<std::string>;

TEST_F(EventTest, ListenerAddedTwiceRunsTwiceAndOneRemoveLeavesOne) {
    event.Add(&a, &Listener::On);
    event.Add(&a, &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"a:1", "a:1"}));
    EXPECT_TRUE(event.Remove(&a, &Listener::On));
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"a:2"}));
    EXPECT_TRUE(event.Remove(&a, &Listener::On));
    EXPECT_FALSE(event.Remove(&a, &Listener::On));  // absent: nothing happens
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, RemoveDropsTheLastEqualEntry) {
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::Other);
    // The list is a.On, b.On, a.On, b.Other. Dropping the third entry leaves a, b, b.other;
    // dropping the first instead would log b, a, b.other.
    event.Remove(&a, &Listener::On);
    event.Invoke(0);
    EXPECT_EQ(Take(), (Calls{"a:0", "b:0", "b.other:0"}));
}

TEST_F(EventTest, EqualityIsOwnerPlusHandler) {
    Derived d;
    const Listener c{"c"};
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::Other);
    event.Add(&d, &Base::Handle);  // virtual, through the base method
    event.Add(&c, &Listener::Peek);
    event.Add(&FreeA);
    event.Add(&FreeB);

    // Owner b and method Other both occur in the list, but in different entries, so matching on
    // only one of the two would wrongly remove something.
    EXPECT_FALSE(event.Remove(&b, &Listener::Other));  // owner b never added Other
    EXPECT_TRUE(event.Remove(&a, &Listener::Other));
    EXPECT_TRUE(event.Remove(&FreeA));
    event.Invoke(5);
    EXPECT_EQ(Take(), (Calls{"a:5", "b:5", "derived:5", "c.peek:5", "freeB:5"}));

    EXPECT_TRUE(event.Remove(&d, &Base::Handle));
    EXPECT_TRUE(event.Remove(&c, &Listener::Peek));
    // Seven entries were added and four removed, which leaves a.On, b.On and FreeB.
    EXPECT_EQ(event.Count(), 3u);
}

// Padding comes first in both owners, so the Listener and Second parts lie at another address than
// the owner itself. A call made with the unmoved address would not find the right object, and the
// name "composite" could not be read.
TEST_F(EventTest, MethodsOfANonFirstBaseGetTheirOwnSubobject) {
    Composite owner;
    Both both;
    // Named through the derived class, the member pointers themselves carry the move to the base.
    using CompositeMethod = void (Composite::*)(int);
    using BothMethod = void (Both::*)(int);
    event.Add(&owner, &Listener::On);
    event.Add(&owner, static_cast<CompositeMethod>(&Listener::On));
    event.Add(&both, &Second::Handle);
    event.Add(&both, static_cast<BothMethod>(&Second::Handle));
    event.Invoke(4);
    EXPECT_EQ(Take(), (Calls{"composite:4", "composite:4", "both:4", "both:4"}));
    EXPECT_TRUE(event.Remove(&owner, &Listener::On));
    EXPECT_TRUE(event.Remove(&both, &Second::Handle));
    // Each owner had two entries for its method and lost one, so 4 - 2 = 2 remain.
    EXPECT_EQ(event.Count(), 2u);
}

// While the SelfSubscriber constructor runs, the object's dynamic type is still SelfSubscriber.
// Resolving the virtual method at Add would log "base:6"; "late:6" shows that the lookup happens
// at the invoke.
TEST_F(EventTest, VirtualListenersReachTheOverrideOfTheOwnerAsItIsAtTheCall) {
    LateOverride owner(event);
    event.Invoke(6);
    EXPECT_EQ(Take(), (Calls{"late:6"}));
    EXPECT_TRUE(event.Remove(&owner, &SelfSubscriber::Handle));
}

TEST_F(EventTest, KeyedCallablesAreIdentifiedByOwnerAndKey) {
    event.Add(&a, "refresh", [](int v) { calls.push_back("a.refresh:" + std::to_string(v)); });
    event.Add(&b, "refresh", [](int v) { calls.push_back("b.refresh:" + std::to_string(v)); });
    event.Add(&a, 42, [](int v) { calls.push_back("a.42:" + std::to_string(v)); });
    EXPECT_FALSE(event.Remove(&a, "other"));
    // The key was added as a string literal and is removed by a std::string of equal text, so keys
    // match by content. The same key under owner b stays.
    EXPECT_TRUE(event.Remove(&a, std::string("refresh")));
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"b.refresh:1", "a.42:1"}));
    EXPECT_TRUE(event.Remove(&a, 42));
}

TEST_F(EventTest, AnonymousCallablesAreRemovedByTheirTokenOnly) {
    const auto first = event.Add([](int v) { calls.push_back("x:" + std::to_string(v)); });
    const auto second = event.Add([](int v) { calls.push_back("y:" + std::to_string(v)); });
    EXPECT_NE(first, second);
    EXPECT_NE(first, Engine::ListenerToken{0});
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    event.Invoke(3);
    EXPECT_EQ(Take(), (Calls{"y:3"}));
    // A member listener's token removes exactly that entry, not an equal one added later.
    const auto token = event.Add(&a, &Listener::On);
    event.Add(&a, &Listener::On);
    EXPECT_TRUE(event.Remove(token));
    // What remains is the "y" callable and the second a.On, although that one equals the removed
    // entry in owner and method.
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, ChangesDuringInvokeApplyFromTheNextInvoke) {
    // The lambda still uses its captured this after removing its own entry, so the event must keep
    // the callable alive until it returns.
    event.Add(&b, "self-remove", [this](int v) {
        calls.push_back("b:" + std::to_string(v));
        event.Remove(&b, "self-remove");
        event.Add(&a, &Listener::On);
    });
    event.Add(&b, &Listener::Other);
    event.Invoke(1);
    // The first invoke runs the list as it stood at the start: a.On, added midway, is absent here
    // and appears after b.Other in the second invoke.
    EXPECT_EQ(Take(), (Calls{"b:1", "b.other:1"}));
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"b.other:2", "a:2"}));

    // Removing a later listener, or clearing, does not stop the running dispatch.
    event.Clear();
    event.Add(&a, "clear", [this](int) { event.Clear(); });
    event.Add(&b, &Listener::On);
    event.Invoke(3);
    // The clearing listener logs nothing itself. b.On still runs because the dispatch goes on with
    // the list it started with, though the event is already empty.
    EXPECT_EQ(Take(), (Calls{"b:3"}));
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, NestedInvokeRunsToItsEndBeforeTheOuterGoesOn) {
    int depth = 0;
    event.Add(&a, "nest", [&](int v) {
        calls.push_back("nest:" + std::to_string(v));
        // The post-increment lets only the first call invoke again, with 1 + 10 = 11; without this
        // guard the listener would recurse without end.
        if (depth++ == 0) event.Invoke(v + 10);
    });
    event.Add(&b, &Listener::On);
    event.Invoke(1);
    // The inner invoke reaches b with 11 before the outer one gets to b with 1.
    EXPECT_EQ(Take(), (Calls{"nest:1", "nest:11", "b:11", "b:1"}));
}

TEST_F(EventTest, OneShotListenersRunOnceEvenAcrossNestedInvokes) {
    bool nested = false;
    event.Add(&a, "trigger", [&](int v) {
        if (!nested) {
            // Set before the nested invoke, since that invoke calls this same listener again.
            nested = true;
            event.Invoke(v + 100);
        }
    });
    event.AddOnce(&b, &Listener::On);
    event.AddOnce([](int v) { calls.push_back("once:" + std::to_string(v)); });
    // The trigger runs first and invokes with 101, which uses up both one-shots. The outer
    // dispatch started while they were still listed, yet must not run them a second time with 1.
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"b:101", "once:101"}));  // the outer dispatch finds them gone
    event.Invoke(2);
    EXPECT_TRUE(Take().empty());
    // Only the trigger is left, as it was added with plain Add.
    EXPECT_EQ(event.Count(), 1u);

    // A one-shot removed before it fires never runs.
    event.AddOnce(&b, &Listener::On);
    EXPECT_TRUE(event.Remove(&b, &Listener::On));
    event.Invoke(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventTest, ListenerExceptionEndsTheInvokeAndLeavesTheList) {
    event.Add(&a, &Listener::On);
    event.Add(&b, "throw", [](int) { throw std::runtime_error("boom"); });
    event.Add(&b, &Listener::On);
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    // The listener before the throwing one has run, the one after it has not; all three entries
    // stay listed and a later invoke works as usual.
    EXPECT_EQ(Take(), (Calls{"a:1"}));
    EXPECT_EQ(event.Count(), 3u);
    event.Remove(&b, "throw");
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"a:2", "b:2"}));
}

TEST_F(EventTest, RemoveAllOfAnOwnerKeepsOthers) {
    event.Add(&a, &Listener::On);
    event.Add(&a, "k", [](int) {});
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::Other);
    // The count covers all entries of the owner whatever their kind: two methods and one keyed
    // callable, with b's entry between them untouched.
    EXPECT_EQ(event.RemoveAll(&a), 3u);
    event.Invoke(4);
    EXPECT_EQ(Take(), (Calls{"b:4"}));
}

TEST_F(EventTest, CopiesHaveTheirOwnList) {
    event.Add(&a, &Listener::On);
    Engine::Event<int> copy = event;
    copy.Add(&b, &Listener::On);
    event.Remove(&a, &Listener::On);
    event.Invoke(1);
    copy.Invoke(2);
    // The copy was taken while only a was listed and then gained b. The original lost a, so its
    // Invoke(1) logs nothing and both lines come from the copy.
    EXPECT_EQ(Take(), (Calls{"a:2", "b:2"}));

    Engine::Event<int> moved = std::move(copy);
    moved.Invoke(3);
    EXPECT_EQ(Take(), (Calls{"a:3", "b:3"}));
}

TEST(EventArgs, PassesEveryValueToEveryListenerAndEmptyEventsDoNothing) {
    Engine::Event<> none;
    none.Invoke();
    int hits = 0;
    none.Add([&] { ++hits; });
    none.Invoke();
    EXPECT_EQ(hits, 1);

    Engine::Event<const std::string&, std::shared_ptr<int>> two;
    // Addresses are kept rather than values, because a copied string would compare equal and hide
    // the copy.
    std::vector<const std::string*> seen;
    std::vector<int*> shared;
    for (int i = 0; i < 2; ++i)
        two.Add([&](const std::string& s, std::shared_ptr<int> p) {
            seen.push_back(&s);
            shared.push_back(p.get());
        });
    const std::string text = "payload";
    auto record = std::make_shared<int>(7);
    two.Invoke(text, record);
    EXPECT_EQ(seen, (std::vector<const std::string*>{&text, &text}));  // no copies of the payload
    // The pointer goes by value to two listeners. If the event moved it into the first call, the
    // second would receive null.
    EXPECT_EQ(shared, (std::vector<int*>{record.get(), record.get()}));
}

}  // namespace
