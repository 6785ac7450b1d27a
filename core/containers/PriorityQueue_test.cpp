/*
 * Exercises the heap in both directions, through its constructors, on ties and when empty.
 * DrainAll dequeues until nothing is left, so a test compares the whole output sequence. Entry
 * carries a name that its comparison ignores, which makes the order of ties visible.
 */
#include "core/containers/PriorityQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::PriorityQueue;

// Ordered by priority only, so that equal elements stay tellable apart by name.
struct Entry {
    int priority;
    std::string name;
    // The sign of the difference is the three-way result. The priorities used here are all 0, so
    // the subtraction cannot overflow.
    int CompareTo(const Entry& other) const { return priority - other.priority; }
};

// Works on the caller's queue, which is empty afterwards.
std::vector<int> DrainAll(PriorityQueue<int>& queue) {
    std::vector<int> out;
    while (queue.Count() > 0) out.push_back(queue.Dequeue());
    return out;
}

TEST(PriorityQueueTest, AscendingUnlessBuiltDescending) {
    PriorityQueue<int> ascending;
    PriorityQueue<int> descending(true);
    for (int x : {5, 1, 3}) {
        ascending.Enqueue(x);
        descending.Enqueue(x);
    }
    EXPECT_EQ(DrainAll(ascending), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(DrainAll(descending), (std::vector<int>{5, 3, 1}));
    EXPECT_FALSE(ascending.IsDescending());
    EXPECT_TRUE(descending.IsDescending());
}

TEST(PriorityQueueTest, EveryConstructorOrdersTheSameWay) {
    const std::vector<int> items{4, 9, 2, 7};
    PriorityQueue<int> fromCollection(items);
    PriorityQueue<int> fromCollectionDesc(items, true);
    // An int argument picks the capacity constructor, which reserves room but adds no elements; a
    // bool, as in the test above, picks the direction.
    PriorityQueue<int> presized(16);
    PriorityQueue<int> presizedDesc(16, true);
    for (int x : items) {
        presized.Enqueue(x);
        presizedDesc.Enqueue(x);
    }
    EXPECT_EQ(DrainAll(fromCollection), (std::vector<int>{2, 4, 7, 9}));
    EXPECT_EQ(DrainAll(presized), (std::vector<int>{2, 4, 7, 9}));
    EXPECT_EQ(DrainAll(fromCollectionDesc), (std::vector<int>{9, 7, 4, 2}));
    EXPECT_EQ(DrainAll(presizedDesc), (std::vector<int>{9, 7, 4, 2}));
    EXPECT_THROW(PriorityQueue<int>(-1), std::out_of_range);
}

TEST(PriorityQueueTest, EqualElementsFollowTheHeapShapeNotTheEnqueueOrder) {
    PriorityQueue<Entry> queue;
    for (const char* name : {"A", "B", "C"}) queue.Enqueue({0, name});
    std::vector<std::string> list;
    for (const auto& e : queue.List()) list.push_back(e.name);
    // An element passes its parent only when it comes strictly before it, so equal elements stay
    // where they were appended.
    EXPECT_EQ(list, (std::vector<std::string>{"A", "B", "C"}));

    std::vector<std::string> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue().name);
    // Dequeuing A moves C, the last element, to the root. B is not strictly before C, so C stays
    // on top and leaves ahead of B.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "B"}));
}

TEST(PriorityQueueTest, ManyElementsComeOutSorted) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(42);
    std::vector<int> items(300);
    // Values run from -25 to 24, so 300 items share at most 50 distinct values.
    for (int& x : items) x = static_cast<int>(random() % 50) - 25;  // many ties
    PriorityQueue<int> ascending(items);
    PriorityQueue<int> descending(items, true);
    auto sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(DrainAll(ascending), sorted);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(DrainAll(descending), sorted);
}

TEST(PriorityQueueTest, PeekAndDequeueOnAnEmptyQueueRaise) {
    PriorityQueue<int> queue;
    queue.Enqueue(8);
    EXPECT_EQ(queue.Peek(), 8);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Dequeue(), 8);
    EXPECT_TRUE(queue.List().empty());

    queue.Enqueue(1);
    queue.Enqueue(2);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    // The exception is caught by hand because its text is compared too; EXPECT_THROW checks only
    // the type.
    try {
        queue.Peek();
        FAIL() << "Peek on an empty queue must raise";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Queue is empty.");
    }
    // Dequeue raises through its call to Peek, before it touches the list, so the count stays 0.
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
