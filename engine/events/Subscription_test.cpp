#include "engine/events/Subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"

namespace {

using Calls = std::vector<std::string>;

// Listeners live on the heap so that AddressSanitizer reports any call made after they are freed.
struct Listener {
    Calls& calls;
    std::string name;
    void On(int v) { calls.push_back(name + ":" + std::to_string(v)); }
};

class SubscriptionTest : public ::testing::Test {
protected:
    std::unique_ptr<Listener> Make(std::string name) {
        return std::make_unique<Listener>(Listener{calls, std::move(name)});
    }
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    Engine::Event<int> event;
};

TEST_F(SubscriptionTest, DestroyingTheHandleRemovesOnlyItsEntry) {
    auto a = Make("a"), b = Make("b");
    std::optional<Engine::Subscription> subA = event.Subscribe(a.get(), &Listener::On);
    Engine::Subscription subB = event.Subscribe(b.get(), &Listener::On);
    event.Add(b.get(), &Listener::On);  // the same listener added plainly stays
    subA.reset();
    a.reset();
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"b:1", "b:1"}));
    EXPECT_EQ(event.Count(), 2u);

    subB.Reset();
    EXPECT_EQ(subB.Token(), 0u);
    subB.Reset();  // already empty: nothing more is removed
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"b:2"}));
}

TEST_F(SubscriptionTest, MovingHandsTheEntryOverAndAssigningEndsTheOldOne) {
    auto a = Make("a"), b = Make("b");
    Engine::Subscription first = event.Subscribe(a.get(), &Listener::On);
    Engine::Subscription moved = std::move(first);
    first.Reset();  // moved-from: owns nothing
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"a:1"}));

    moved = event.Subscribe(b.get(), &Listener::On);  // a's entry ends here
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"b:2"}));

    // A handle follows its event when the event moves, and outlives it harmlessly.
    auto holder = std::make_unique<Engine::Event<int>>(std::move(event));
    holder->Add(a.get(), &Listener::On);
    moved.Reset();
    holder->Invoke(3);
    EXPECT_EQ(Take(), (Calls{"a:3"}));
    Engine::Subscription late = holder->Subscribe(a.get(), &Listener::On);
    holder.reset();
    late.Reset();
}

TEST_F(SubscriptionTest, EndingDuringADispatchSkipsTheEntryThereUnlikeRemove) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    Engine::Subscription subB, subC;
    event.Add(a.get(), "kill", [&](int v) {
        calls.push_back("kill:" + std::to_string(v));
        event.Remove(a.get(), &Listener::On);  // plain remove: still runs in this dispatch
        subB.Reset();
        b.reset();
    });
    event.Add(a.get(), &Listener::On);
    subB = event.Subscribe(b.get(), &Listener::On);
    subC = event.Subscribe(c.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"kill:1", "a:1", "c:1"}));
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"kill:2", "c:2"}));
}

// The list changes (and is copied) before the handles end: the running dispatch must still skip them,
// also when the ending happens in a nested dispatch of the same event.
TEST_F(SubscriptionTest, EndingAfterTheListChangedMidDispatchStillSkips) {
    auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    Engine::Subscription subB, subC, subD;
    int depth = 0;
    event.Add(a.get(), "kill", [&](int v) {
        if (depth++ > 0) {
            subD.Reset();
            d.reset();
            return;
        }
        event.Add(a.get(), &Listener::On);
        subB.Reset();
        b.reset();
        event.Add(a.get(), &Listener::On);
        subC.Reset();
        c.reset();
        event.Invoke(v + 10);
    });
    subB = event.Subscribe(b.get(), &Listener::On);
    subC = event.Subscribe(c.get(), &Listener::On);
    subD = event.Subscribe(d.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"a:11", "a:11"}));
    event.Invoke(2);
    EXPECT_EQ(Take(), (Calls{"a:2", "a:2"}));
}

TEST_F(SubscriptionTest, EndingAfterAClearMidDispatchStillSkips) {
    auto a = Make("a"), b = Make("b");
    Engine::Subscription subB;
    event.Add(a.get(), "clear", [&](int) {
        event.Clear();
        subB.Reset();
        b.reset();
    });
    subB = event.Subscribe(b.get(), &Listener::On);
    event.Add(a.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(Take(), (Calls{"a:1"}));
    EXPECT_TRUE(event.Empty());
}

}  // namespace
