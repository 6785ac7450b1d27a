/*
 * Runs pools on engine objects and checks the counts, scene parents, hooks and log entries that
 * result. The fixture registers a template whose factory counts the copies it builds, which lets a
 * test tell a reused copy from a new one. Stored copies are counted under the fixture's root,
 * after StepFrame where requested destructions have to take effect first. One test takes its pools
 * from the static Pools front and its shared hub instead of creating them itself.
 */
#include "core/pools/Pools.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/pools/APool.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WeakRef.h"
#include "engine/testing/EngineTest.h"

namespace GameSystem::PoolSystem::PoolsTests {

// A pooled view that counts its hooks.
class Bubble : public Engine::Component, public IPoolObject {
public:
    void OnGet() override { ++gets; }
    void OnRelease() override { ++releases; }
    int gets = 0;
    int releases = 0;
};

// Two pool classes over the same component: the hub has to tell them apart by pool class, not by
// what they hold.
class BubblePool : public APool<Bubble> {};
class SparkPool : public APool<Bubble> {};

namespace {

using Engine::GameObject;
using Engine::LogChannel;

constexpr const char* kTemplate = "Bubble";

class PoolsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Templates::Register(kTemplate, [this] {
            ++built_;
            GameObject* object = GameObject::Create("Bubble");
            object->AddComponent<Bubble>();
            return object;
        });
        root_ = GameObject::Create("PoolContainer")->GetTransform();
    }

    // Live copies of the template that wait under the pool's root.
    int StoredUnderRoot() const {
        int count = 0;
        // A child whose destruction was requested can still be listed until the frame ends, so it
        // is left out here.
        for (Engine::Transform* child : root_->Children())
            if (!child->GetGameObject()->IsDestroyRequested()) ++count;
        return count;
    }

    int built_ = 0;
    Engine::Transform* root_ = nullptr;
};

// One sizing scenario: prefill, maxSize and handOut are the input, the other three numbers are the
// counts expected at successive stages.
struct SizeCase {
    const char* name;
    int prefill;
    int maxSize;
    int handOut;
    int inactiveAfterInitialize;
    int builtAfterHandOut;
    int inactiveAtEnd;
};

class PoolSizes : public PoolsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PoolSizes, PrefillAndMaximumDecideWhatIsKept) {
    const SizeCase& c = GetParam();
    BubblePool pool;
    // The capacity of 8 lies above every maxSize in the table, so a case that keeps only 4 copies
    // shows that the maximum is the limit, not the capacity.
    pool.Initialize(kTemplate, root_, c.prefill, 8, c.maxSize);
    EXPECT_EQ(pool.GetCountInactive(), c.inactiveAfterInitialize);

    std::vector<Bubble*> out;
    for (int i = 0; i < c.handOut; ++i) out.push_back(pool.Get());
    EXPECT_EQ(built_, c.builtAfterHandOut);
    // Copies go back only after all were taken, so the pool cannot serve a later Get with an
    // earlier copy.
    for (Bubble* bubble : out) pool.Release(bubble);

    EXPECT_EQ(pool.GetCountInactive(), c.inactiveAtEnd);
    // Copies destroyed on release leave the total as well, so with none handed out it equals the
    // inactive count.
    EXPECT_EQ(pool.GetCountAll(), c.inactiveAtEnd);
    EXPECT_EQ(pool.GetCountActive(), 0);
    StepFrame();  // destruction is deferred to the end of the frame
    EXPECT_EQ(StoredUnderRoot(), c.inactiveAtEnd);
}

// First case: 2 prefilled copies plus 4 built on demand make 6; on return 4 are kept and 2
// destroyed. Second case: the prefill builds 6 but stores only 4. Third case: nothing is
// prefilled, so the single Get builds the one copy that is later kept.
INSTANTIATE_TEST_SUITE_P(Pools, PoolSizes,
                         ::testing::Values(SizeCase{"HandOutPastTheMaximum", 2, 4, 6, 2, 6, 4},
                                           SizeCase{"PrefillPastTheMaximum", 6, 4, 0, 4, 6, 4},
                                           SizeCase{"NoPrefill", 0, 4, 1, 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolsTest, CopiesLeaveInactiveUnderTheRootAndComeBackThroughTheHooks) {
    BubblePool pool;
    pool.Initialize(kTemplate, root_, 1, 4, 4);
    ASSERT_EQ(StoredUnderRoot(), 1);
    // The assertion above guarantees that child 0 exists and is the only stored copy.
    Bubble* stored = root_->GetChild(0)->GetGameObject()->GetComponent<Bubble>();
    EXPECT_FALSE(stored->GetGameObject()->ActiveSelf());
    EXPECT_EQ(stored->gets, 0);  // the prefill does not run the hooks

    Bubble* bubble = pool.Get();
    EXPECT_EQ(bubble, stored);
    EXPECT_EQ(bubble->gets, 1);
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bubble->GetTransform()->Parent(), nullptr);

    pool.Release(bubble);
    EXPECT_EQ(bubble->releases, 1);
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bubble->GetTransform()->Parent(), root_);

    // A second release of the same copy throws, and the count stays at 1, so one copy can never be
    // stored twice and handed to two callers.
    EXPECT_THROW(pool.Release(bubble), std::logic_error);
    EXPECT_EQ(pool.GetCountInactive(), 1);
}

TEST_F(PoolsTest, MinusOneTakesTheDefaultsInForceWhenThePoolIsSetUp) {
    BubblePool early;
    early.Initialize(kTemplate, root_);
    EXPECT_EQ(early.GetCountInactive(), 5);

    Pools::SetDefaultPrefillAmount(3);
    Pools::SetDefaultMaxSize(2);
    // Pools that are already set up keep their copies when the defaults change.
    EXPECT_EQ(early.GetCountInactive(), 5);

    SparkPool late;
    late.Initialize(kTemplate, root_, -1, -1, -1);
    EXPECT_EQ(late.GetCountInactive(), 2);  // 3 made, 2 kept
    // The early pool built 5 and the late one 3, including the copy it did not keep.
    EXPECT_EQ(built_, 8);
}

TEST_F(PoolsTest, MisuseIsLoggedAndChangesNothing) {
    BubblePool pool;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.GetCountAll(), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "Pool of type GameSystem.PoolSystem.PoolsTests.BubblePool is not initialized!"));

    pool.Initialize("NoSuchTemplate", root_);
    EXPECT_TRUE(
        log.Contains(LogChannel::Error, "BubblePool failed to initialize: the given template is missing."));
    // The first Get already logged the same phrase; without clearing, the check after Fill would
    // pass on that old entry.
    log.Clear();
    pool.Fill(1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "is not initialized!"));

    pool.Initialize(kTemplate, root_, 1, 4, 4);
    // The refused second set-up asks for 3 copies; the count of 1 below proves that none of its
    // sizes were applied.
    pool.Initialize(kTemplate, root_, 3, 4, 4);
    EXPECT_TRUE(
        log.Contains(LogChannel::Error,
                     "Pool of type GameSystem.PoolSystem.PoolsTests.BubblePool is already initialized."));
    EXPECT_EQ(pool.GetCountInactive(), 1);
}

TEST_F(PoolsTest, DisposeDestroysStoredCopiesAndAllowsANewSetUp) {
    BubblePool pool;
    pool.Initialize(kTemplate, root_, 2, 4, 4);
    Bubble* handedOut = pool.Get();
    // One of the 2 prefilled copies is out at this point. Dispose destroys only the stored one,
    // and the copy in the caller's hands stays alive.
    pool.Dispose();
    StepFrame();
    EXPECT_EQ(StoredUnderRoot(), 0);
    EXPECT_TRUE(Engine::Object::IsAlive(handedOut->Handle()));

    pool.Initialize(kTemplate, root_, 1, 4, 4);
    EXPECT_EQ(pool.GetCountInactive(), 1);
}

TEST_F(PoolsTest, PoolsHandOutOnePoolPerClassUntilDisposed) {
    const auto first = Pools::Get<BubblePool>();
    EXPECT_EQ(Pools::Get<BubblePool>(), first);
    // The two pool classes are unrelated pointer types, so both are cast to their common base to
    // compare them.
    EXPECT_NE(static_cast<IPool*>(Pools::Get<SparkPool>().get()), static_cast<IPool*>(first.get()));
    first->Initialize(kTemplate, root_, 2, 4, 4);

    Pools::DisposeByHash("GameSystem.PoolSystem.PoolsTests.BubblePool");
    // Disposal by hash leaves the pool registered, so the hub returns the same object, ready for
    // another Initialize.
    EXPECT_EQ(Pools::Get<BubblePool>(), first);
    EXPECT_EQ(first->Get(), nullptr);  // disposed: uninitialised again
    StepFrame();
    EXPECT_EQ(StoredUnderRoot(), 0);

    first->Initialize(kTemplate, root_, 1, 4, 4);
    Pools::DisposeAll();
    const auto fresh = Pools::Get<BubblePool>();
    // The test still holds the first pool, so its address cannot be reused and the inequality is
    // reliable.
    EXPECT_NE(fresh, first);
    // Drops the error from the earlier Get on the disposed pool, so that the check below sees only
    // what the fresh pool logs.
    log.Clear();
    EXPECT_EQ(fresh->GetCountAll(), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "is not initialized!"));
    StepFrame();
    EXPECT_EQ(StoredUnderRoot(), 0);

    Pools::Get<SparkPool>()->Initialize(kTemplate, root_, 1, 4, 4);
    Pools::Dispose<SparkPool>();
    StepFrame();
    EXPECT_EQ(StoredUnderRoot(), 0);
}

TEST_F(PoolsTest, CopiesDestroyedWhileStoredAreNeverHandedOut) {
    BubblePool pool;
    pool.Initialize(kTemplate, root_, 2, 4, 4);
    // Destroying the root takes both stored copies with it behind the pool's back. From the next
    // frame on root_ points to a destroyed transform, so StoredUnderRoot must not be called any
    // more.
    Engine::Destroy(root_->GetGameObject());
    StepFrame();

    EXPECT_EQ(pool.GetCountAll(), 0);
    Bubble* bubble = pool.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(Engine::Object::IsAlive(bubble->Handle()));
    // 2 copies came from the prefill and the third from this Get, which skipped the dead entries.
    EXPECT_EQ(built_, 3);
    pool.Release(bubble);  // the root is gone: the copy waits at the scene root
    EXPECT_EQ(bubble->GetTransform()->Parent(), nullptr);
    pool.Dispose();
}

TEST_F(PoolsTest, FillAfterTheStoredCopiesWereDestroyedMakesNewOnes) {
    BubblePool pool;
    pool.Initialize(kTemplate, root_, 2, 4, 4);
    Engine::Destroy(root_->GetGameObject());
    StepFrame();

    // Two destroyed copies compare equal; handed back in the fill they would trip the double-release check.
    EXPECT_NO_THROW(pool.Fill(2));
    EXPECT_EQ(pool.GetCountInactive(), 2);
    // 2 prefilled copies that died plus 2 new ones from Fill.
    EXPECT_EQ(built_, 4);
    pool.Dispose();
}

TEST_F(PoolsTest, CallerActionsReplaceTheTemplate) {
    std::vector<std::string> calls;
    BubblePool pool;
    pool.Initialize(
        [&] {
            calls.push_back("create");
            return GameObject::Create("Made")->AddComponent<Bubble>();
        },
        [&](Bubble*) { calls.push_back("get"); }, [&](Bubble*) { calls.push_back("release"); },
        [&](Bubble* b) {
            calls.push_back("destroy");
            Engine::Destroy(b->GetGameObject());
        },
        nullptr, 1, 2, 1);
    // With caller actions the prefill passes its copy through the get and release actions after
    // creating it.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "get", "release"}));
    Bubble* a = pool.Get();
    // The only stored copy went to the first Get, so this one is newly created.
    Bubble* b = pool.Get();
    calls.clear();
    pool.Release(a);
    // The maximum is 1 and the first copy already fills it, so this copy gets its release action
    // and is then destroyed.
    pool.Release(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"release", "release", "destroy"}));
    // The count is 1 rather than 2 because the prefill ran the release action but not the
    // component's own OnRelease hook.
    EXPECT_EQ(a->releases, 1);
}

}  // namespace
}  // namespace GameSystem::PoolSystem::PoolsTests
