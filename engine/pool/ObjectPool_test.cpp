/*
 * Exercises ObjectPool with plain integers, so that an object's number tells when it was created.
 * The fixture's actions append to one log, and the tests compare that log and the three counters
 * after sequences of Get and Release. Clearing the log partway through a test limits the
 * comparison to the calls that follow.
 */
#include "engine/pool/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Objects are numbers handed out by the create action; every action is recorded as "<action><n>".
class ObjectPoolTest : public ::testing::Test {
protected:
    // The pool can be neither copied nor moved, so it must be returned directly as a temporary.
    // Its actions capture the fixture, which therefore has to outlive it.
    ObjectPool<int> MakePool(bool collectionCheck = true, int maxSize = 3) {
        return ObjectPool<int>([this] { return ++created_; }, Recorder("get"), Recorder("release"),
                               Recorder("destroy"), collectionCheck, 2, maxSize);
    }
    ObjectPool<int>::Action Recorder(std::string action) {
        return [this, action](int& n) { actions_.push_back(action + std::to_string(n)); };
    }

    // Shared by all pools of one test, so numbering runs on: a second pool's first object is not 1
    // if the first pool created any.
    int created_ = 0;
    std::vector<std::string> actions_;
};

TEST_F(ObjectPoolTest, GetReusesTheLastStoredObjectAndCreatesOnlyWhenNoneIsStored) {
    ObjectPool<int> pool = MakePool();
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // b was stored last and so comes out first; the third Get finds the store empty and creates 3.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_THAT(actions_, ElementsAre("get1", "get2", "release1", "release2", "get2", "get1", "get3"));
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ObjectPoolTest, ReleaseBeyondTheMaximumRunsTheReleaseActionThenDestroys) {
    ObjectPool<int> pool = MakePool(true, 2);
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
    actions_.clear();
    for (int n : out) pool.Release(n);
    // Objects 1 and 2 fill the store. 3 and 4 find it full, so each is released and then
    // destroyed, which brings CountAll from 4 down to 2.
    EXPECT_THAT(actions_,
                ElementsAre("release1", "release2", "release3", "destroy3", "release4", "destroy4"));
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 0);
}

TEST_F(ObjectPoolTest, DoubleReleaseIsRejectedBeforeAnyActionWhenChecked) {
    ObjectPool<int> checked = MakePool(true);
    const int n = checked.Get();
    checked.Release(n);
    actions_.clear();
    EXPECT_THROW(checked.Release(n), std::logic_error);
    EXPECT_TRUE(actions_.empty());
    // The rejected call left the store as it was, with the object in it once.
    EXPECT_EQ(checked.CountInactive(), 1);

    ObjectPool<int> unchecked = MakePool(false);
    const int m = unchecked.Get();
    unchecked.Release(m);
    unchecked.Release(m);
    // With the check off nothing compares the objects, so the same number is stored twice.
    EXPECT_EQ(unchecked.CountInactive(), 2);
}

TEST_F(ObjectPoolTest, ClearAndDisposeDestroyOnlyStoredObjects) {
    ObjectPool<int> pool = MakePool();
    const int kept = pool.Get();
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    actions_.clear();
    pool.Clear();
    // Clear walks the store from the oldest entry, the opposite of the order in which Get hands
    // objects out. Object 1 is still handed out and stays counted.
    EXPECT_THAT(actions_, ElementsAre("destroy2", "destroy3"));
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(kept);
    actions_.clear();
    pool.Dispose();
    EXPECT_THAT(actions_, ElementsAre("destroy1"));
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(ObjectPoolTest, DropStoredIfForgetsWithoutTheDestroyAction) {
    ObjectPool<int> pool = MakePool();
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    actions_.clear();
    EXPECT_EQ(pool.DropStoredIf([](int n) { return n == 1; }), 1);
    EXPECT_TRUE(actions_.empty());
    EXPECT_EQ(pool.CountAll(), 1);
    // Object 2 is still stored, so it is reused; a new object would have been 3.
    EXPECT_EQ(pool.Get(), 2);
}

TEST(ObjectPool, RefusesInvalidSetUps) {
    const auto create = [] { return 0; };
    // The three cases are an empty create action, a negative capacity and a maximum of 0, with the
    // other arguments valid in the last two.
    EXPECT_THROW(ObjectPool<int>({}), std::invalid_argument);
    EXPECT_THROW(ObjectPool<int>(create, {}, {}, {}, true, -1, 10), std::invalid_argument);
    EXPECT_THROW(ObjectPool<int>(create, {}, {}, {}, true, 10, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
