/*
 * Checks that a full reset empties the recorded links and removes the observer.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Resettables.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class UrlOpenerTest : public Testing::EngineTest {};

TEST_F(UrlOpenerTest, TheResetDropsTheOpenedUrlsAndTheObserver) {
    std::vector<std::string> heard;
    // The observer holds a reference to the local list, so it must not be called after this test
    // ends.
    UrlOpener::SetObserver([&](const std::string& url) { heard.push_back(url); });
    UrlOpener::Open("https://example.com/a");
    EXPECT_EQ(UrlOpener::OpenedUrls(), std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(heard, std::vector<std::string>{"https://example.com/a"});

    Resettables::ResetAll();
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
    UrlOpener::Open("https://example.com/b");
    // The second link was opened after the reset; only the first was heard, so the observer is
    // gone.
    EXPECT_EQ(heard, std::vector<std::string>{"https://example.com/a"});
}

}  // namespace
}  // namespace Engine
