/*
 * Checks that a Ref reads the captured variable anew on each call and writes back to it.
 */
#include "core/containers/Ref.h"

#include <gtest/gtest.h>

namespace {

TEST(RefTest, ReadsAndWritesTheLiveValueEveryTime) {
    int saved = 3;
    const Common::Ref<int> index([&saved] { return saved; }, [&saved](int v) { saved = v; });
    EXPECT_EQ(index.Value(), 3);
    saved = 5;
    EXPECT_EQ(index.Value(), 5);
    index.SetValue(9);
    EXPECT_EQ(saved, 9);
}

}  // namespace
