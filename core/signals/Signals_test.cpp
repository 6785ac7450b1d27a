/*
 * Exercises the signal bus through the static calls of Signals, with eight event classes whose
 * payloads run from none to five values. Typically a test subscribes listeners that append to a
 * local vector or counter, dispatches, and compares the record, so both order and omissions show.
 * The bus is process-wide state, which is why the first fixture resets it around each test. The
 * last test uses the engine's own fixture and ties subscriptions to a handle and to game objects.
 */
#include "core/signals/Signals.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace SignalsTest {
VANTOR_SIGNAL(SignalsTest, Ping);
VANTOR_SIGNAL(SignalsTest, Pong);
VANTOR_SIGNAL(SignalsTest, Counted, int);
VANTOR_SIGNAL(SignalsTest, Pair, int, int);
VANTOR_SIGNAL(SignalsTest, Triple, int, int, int);
VANTOR_SIGNAL(SignalsTest, Quad, int, int, int, int);
VANTOR_SIGNAL(SignalsTest, Five, int, int, int, int, int);
VANTOR_SIGNAL(SignalsTest, Shared, std::shared_ptr<std::string>);
}  // namespace SignalsTest

namespace {

using Vantor::Utils::Signals;
using namespace SignalsTest;

// ResetAll reaches the bus through the hook registered as Vantor.Utils.Signals, so listeners left
// by one test, often holding references to its dead locals, are gone before the next one
// dispatches.
class SignalsTestFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resettables::ResetAll(); }
    void TearDown() override { Engine::Resettables::ResetAll(); }
    Engine::LogCapture log;
};

// Recorders of a test write to one shared vector, so the order of calls between them can be
// checked.
struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    void OnPing() { calls->push_back(name); }
};

TEST_F(SignalsTestFixture, GetReturnsOneInstancePerClassNamedByNamespace) {
    EXPECT_EQ(&Signals::Get<Ping>(), &Signals::Get<Ping>());
    EXPECT_NE(static_cast<void*>(&Signals::Get<Ping>()), static_cast<void*>(&Signals::Get<Pong>()));
    EXPECT_EQ(Signals::Get<Ping>().Hash(), "SignalsTest.Ping");
    EXPECT_EQ(Signals::Get<Counted>().Hash(), "SignalsTest.Counted");

    // Named where it is made, not by the hub.
    const Pair standalone;
    EXPECT_EQ(standalone.Hash(), "SignalsTest.Pair");
    // Constructing a signal directly bypasses Bind, so the hub's list has no entry for it.
    EXPECT_EQ(Signals::Hub().GetSignalByHash("SignalsTest.Pair"), nullptr);
}

TEST_F(SignalsTestFixture, DispatchWithoutListenersDoesNothing) {
    Signals::Get<Ping>().Dispatch();
    Signals::Get<Pair>().Dispatch(1, 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SignalsTestFixture, ListenersRunInOrderAndTheSameListenerFormedAgainRemovesOneEntry) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    auto& ping = Signals::Get<Ping>();
    ping.AddListener(&a, &Recorder::OnPing);
    ping.AddListener(&b, &Recorder::OnPing);
    ping.AddListener(&a, &Recorder::OnPing);
    ping.AddListener(&b, "lambda", [&calls] { calls.push_back("keyed"); });
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "keyed"}));

    calls.clear();
    Signals::Get<Ping>().RemoveListener(&a, &Recorder::OnPing);  // the last of the two
    Signals::Get<Ping>().RemoveListener(&b, "lambda");
    Signals::Get<Ping>().RemoveListener(&b, "not added");
    Signals::Get<Ping>().Dispatch();
    // From a, b, a, keyed the later a and the keyed entry go, leaving a, b; dropping the first a
    // instead would give b, a. The unknown key changes nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// A throwing listener ends its dispatch; the next dispatch calls everyone again. Two-value signals log
// the bare message on the engine's error log, the other shapes an AppLog error tagged "Dispatch".
template <class Signal, class... Values>
void ExpectThrowingListenerEndsDispatch(Engine::LogCapture& log, bool toEngineLog, Values... values) {
    // The listeners below stay subscribed after the helper returns and refer to this vector, so a
    // test may pass each signal class only once.
    std::vector<std::string> calls;
    auto& signal = Signals::Get<Signal>();
    signal.AddListener([&calls](auto...) { calls.push_back("A"); });
    signal.AddListener([&calls](auto...) {
        calls.push_back("B");
        throw std::runtime_error("listener failed");
    });
    signal.AddListener([&calls](auto...) { calls.push_back("C"); });

    // Entries left by the previous shape must go first, since exactly one is expected below.
    log.Clear();
    EXPECT_NO_THROW(Signals::Get<Signal>().Dispatch(values...));
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u) << Signal::SignalName;
    EXPECT_EQ(entries[0].channel, Engine::LogChannel::Error);
    EXPECT_EQ(entries[0].message, toEngineLog
                                      ? std::string("listener failed")
                                      : std::string("[Kelmwick-ERROR] [Fr:0] listener failed | Dispatch"));

    // A and B run once more and C stays unreached: the failure neither removed a listener nor
    // blocked later dispatches.
    calls.clear();
    Signals::Get<Signal>().Dispatch(values...);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SignalsTestFixture, ThrowingListenerIsLoggedByShapeAndSkipsTheRest) {
    ExpectThrowingListenerEndsDispatch<Ping>(log, false);
    ExpectThrowingListenerEndsDispatch<Counted>(log, false, 1);
    ExpectThrowingListenerEndsDispatch<Pair>(log, true, 1, 2);
    ExpectThrowingListenerEndsDispatch<Triple>(log, false, 1, 2, 3);
    ExpectThrowingListenerEndsDispatch<Quad>(log, false, 1, 2, 3, 4);
    ExpectThrowingListenerEndsDispatch<Five>(log, false, 1, 2, 3, 4, 5);
}

TEST_F(SignalsTestFixture, ListenersReceiveThePayloadInOrder) {
    std::vector<int> seen;
    Signals::Get<Five>().AddListener([&seen](int a, int b, int c, int d, int e) { seen = {a, b, c, d, e}; });
    Signals::Get<Five>().Dispatch(1, 2, 3, 4, 5);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(SignalsTestFixture, DispatchUsesTheListAsItWasWhenItBegan) {
    std::vector<std::string> calls;
    // The value is never read; the address together with the string identifies the entry to
    // remove.
    const int owner = 0;
    auto& ping = Signals::Get<Ping>();
    ping.AddListener(&owner, "self-removing", [&] {
        calls.push_back("self");
        Signals::Get<Ping>().RemoveListener(&owner, "self-removing");
        // Added during the dispatch, so it lands in the live list and not in the snapshot being
        // walked.
        Signals::Get<Ping>().AddListener([&calls] { calls.push_back("late"); });
    });
    ping.AddListener([&calls] { calls.push_back("second"); });

    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
    calls.clear();
    Signals::Get<Ping>().Dispatch();
    // The live list went from self, second to second, late while the first dispatch still ran self
    // and second.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

TEST_F(SignalsTestFixture, NestedDispatchRunsToItsEndFirst) {
    std::vector<std::string> calls;
    Signals::Get<Ping>().AddListener([&calls] {
        calls.push_back("ping 1");
        // Dispatch is synchronous: counted 7 is recorded before this call returns, and only then
        // does ping 2 run.
        Signals::Get<Counted>().Dispatch(7);
    });
    Signals::Get<Ping>().AddListener([&calls] { calls.push_back("ping 2"); });
    Signals::Get<Counted>().AddListener([&calls](int n) { calls.push_back("counted " + std::to_string(n)); });

    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"ping 1", "counted 7", "ping 2"}));
}

TEST_F(SignalsTestFixture, EveryListenerSeesTheSameSharedRecord) {
    std::vector<const std::string*> seen;
    for (int i = 0; i < 2; ++i)
        Signals::Get<Shared>().AddListener(
            [&seen](std::shared_ptr<std::string> s) { seen.push_back(s.get()); });
    auto record = std::make_shared<std::string>("payload");
    Signals::Get<Shared>().Dispatch(record);
    EXPECT_EQ(seen, (std::vector<const std::string*>{record.get(), record.get()}));
}

TEST_F(SignalsTestFixture, RemoveAllDropsEveryListener) {
    int calls = 0;
    Signals::Get<Ping>().AddListener([&calls] { ++calls; });
    Signals::Get<Counted>().AddListener([&calls](int) { ++calls; });
    Signals::RemoveAll();
    Signals::Get<Ping>().Dispatch();
    Signals::Get<Counted>().Dispatch(1);
    EXPECT_EQ(calls, 0);
    // Pong has not been requested since the removal; the two Get calls above brought back only
    // Ping and Counted.
    EXPECT_EQ(Signals::Hub().GetSignalByHash("SignalsTest.Pong"), nullptr);
    // Asked again, a signal is registered again.
    EXPECT_EQ(Signals::Hub().GetSignalByHash("SignalsTest.Ping"), &Signals::Get<Ping>());

    Signals::Get<Ping>().AddListener([&calls] { ++calls; });
    // Same effect through the engine's reset registry, which runs Signals::RemoveAll from its
    // registered hook.
    Engine::Resettables::ResetAll();
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, 0);
}

TEST_F(SignalsTestFixture, RemoveAllFromInsideADispatchFinishesThatDispatchSafely) {
    std::vector<std::string> calls;
    Signals::Get<Ping>().AddListener([&calls] {
        calls.push_back("first");
        Signals::Get<Counted>().AddListener([&calls](int) { calls.push_back("counted"); });
        // Clears the list this very lambda was called from. The running dispatch goes on with its
        // snapshot, so second is still called, while Counted loses the listener added one line
        // earlier.
        Signals::RemoveAll();
        Signals::Get<Counted>().Dispatch(1);  // a fresh instance without listeners
    });
    Signals::Get<Ping>().AddListener([&calls] { calls.push_back("second"); });

    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    Signals::Get<Ping>().Dispatch();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalsTestFixture, ListenersByHashReachOnlyExistingParameterlessSignals) {
    int calls = 0;
    const int owner = 0;
    const auto count = [&calls] { ++calls; };
    // The name is looked up among registered signals only, so this listener is dropped rather than
    // held until Ping appears.
    Signals::AddListenerToHash("SignalsTest.Ping", &owner, "hash", count);  // not requested yet
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, 0);

    Signals::AddListenerToHash("SignalsTest.Ping", &owner, "hash", count);
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, 1);

    Signals::RemoveListenerFromHash("SignalsTest.Ping", &owner, "hash");
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, 1);

    // Registers Counted so that the lookup finds it and the cast to the parameterless type is what
    // rejects the listener; without this line the unknown name alone would do so.
    Signals::Get<Counted>();
    Signals::AddListenerToHash("SignalsTest.Counted", &owner, "hash", count);  // not parameterless
    Signals::AddListenerToHash("signalstest.ping", &owner, "hash", count);     // ordinal comparison
    Signals::Get<Ping>().Dispatch();
    // Ping has no listener since the removal above, so the count would rise to 2 if the lowercase
    // name had matched.
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalsTestFixture, BindingARegisteredClassLogsAndKeepsItsListeners) {
    int calls = 0;
    Signals::Get<Ping>().AddListener([&calls] { ++calls; });
    // Get has registered Ping already, so Bind takes its early return: it logs and hands back the
    // same object with its listener.
    auto& bound = Signals::Hub().Bind<Ping>();
    EXPECT_EQ(&bound, static_cast<Vantor::Utils::ISignal*>(&Signals::Get<Ping>()));
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Signal already registered for type SignalsTest.Ping"));
    Signals::Get<Ping>().Dispatch();
    EXPECT_EQ(calls, 1);
}

// Subscriptions to a signal: the handle's end removes the entry, and a component's go with it.
class CountedReader : public Engine::Component {
public:
    void Listen() { Subscribe(Signals::Get<Counted>(), &CountedReader::OnCounted); }
    // Not owned; set it before a dispatch, because OnCounted writes through it.
    std::vector<int>* seen = nullptr;

private:
    void OnCounted(int v) { seen->push_back(v); }
};

class SignalSubscriptionsTest : public Engine::Testing::EngineTest {};

TEST_F(SignalSubscriptionsTest, HandlesAndComponentsEndTheirEntries) {
    std::vector<int> seen;
    auto* kept = Engine::GameObject::Create("kept")->AddComponent<CountedReader>();
    auto* dropped = Engine::GameObject::Create("dropped")->AddComponent<CountedReader>();
    kept->seen = dropped->seen = &seen;
    kept->Listen();
    dropped->Listen();
    {
        Engine::Subscription scoped = Signals::Get<Counted>().Subscribe([&seen](int v) { seen.push_back(-v); });
        Signals::Get<Counted>().Dispatch(1);
    }
    Engine::DestroyImmediate(dropped->GetGameObject());
    Signals::Get<Counted>().Dispatch(2);
    // Dispatch(1) reaches kept, dropped and the scoped lambda, giving 1, 1, -1; the sign tells the
    // lambda apart. After the scope ends and dropped is destroyed, only kept is left to add 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, -1, 2}));
}

}  // namespace
