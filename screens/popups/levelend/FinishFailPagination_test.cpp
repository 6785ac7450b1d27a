/*
 * Checks the page dots on three real images, stepping the engine's time by hand and comparing the
 * colours of the whole row. The fixture starts every test with page 0 active and no tween running.
 */
#include "screens/popups/levelend/FinishFailPagination.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::LevelFail {
namespace {

// The two colours differ in alpha, 1 against 0.5, so a dot in mid-tween can be recognised by an
// alpha strictly between them.
const Engine::Color kActive{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color kInactive{0.0f, 0.0f, 0.0f, 0.5f};

class FinishFailPaginationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> items;
        for (int i = 0; i < 3; ++i) {
            // The test keeps plain pointers for reading the colours, while the pagination gets
            // weak references to the same images.
            dots.push_back(Engine::GameObject::Create("Dot")->AddComponent<UI::Common::AdvancedImage>());
            items.emplace_back(dots.back());
        }
        pagination.SetPaginationItems(items);
        pagination.SetPageActiveImmediate(0);
    }
    std::vector<Engine::Color> Colors() const {
        std::vector<Engine::Color> colors;
        for (const auto* dot : dots) colors.push_back(dot->Color());
        return colors;
    }

    FinishFailPagination pagination{kActive, kInactive};
    std::vector<UI::Common::AdvancedImage*> dots;
};

TEST_F(FinishFailPaginationTest, AtOnceOnlyTheActiveDotTakesTheActiveColour) {
    EXPECT_EQ(Colors(), (std::vector<Engine::Color>{kActive, kInactive, kInactive}));
    pagination.SetPageActiveImmediate(2);
    EXPECT_EQ(Colors(), (std::vector<Engine::Color>{kInactive, kInactive, kActive}));
    EXPECT_EQ(pagination.ActiveIndex(), 2);
}

TEST_F(FinishFailPaginationTest, APageChangeTweensTheOldAndTheNewDotInHalfASecond) {
    pagination.SetPageActive(1);
    // Half of the 0.5 second tween, so both dots must be between the two colours.
    StepSeconds(0.25f);
    const Engine::Color leaving = dots[0]->Color();
    const Engine::Color coming = dots[1]->Color();
    EXPECT_GT(leaving.a, kInactive.a);
    EXPECT_LT(leaving.a, kActive.a);
    EXPECT_GT(coming.a, kInactive.a);
    EXPECT_LT(coming.a, kActive.a);
    EXPECT_EQ(dots[2]->Color(), kInactive);
    // Turned on again half-way: the dot that was coming leaves from where it stands.
    pagination.SetPageActive(2);
    // Enough for all three: dots 1 and 2 need the full half second from here, and dot 0 has a
    // quarter second left of its first tween.
    StepSeconds(0.5f);
    EXPECT_EQ(Colors(), (std::vector<Engine::Color>{kInactive, kInactive, kActive}));
}

TEST_F(FinishFailPaginationTest, TheSamePageOrNoDotsChangeNothingAndDisposeStopsTheTweens) {
    // Page 0 is active already, so no tween starts and the row still looks the same after more
    // than a tween's length.
    pagination.SetPageActive(0);
    StepSeconds(0.6f);
    EXPECT_EQ(Colors(), (std::vector<Engine::Color>{kActive, kInactive, kInactive}));

    pagination.SetPageActive(1);
    StepSeconds(0.25f);
    const std::vector<Engine::Color> halfway = Colors();
    pagination.Dispose();
    // The stopped tweens had a quarter second to go; had they survived, the colours would have
    // moved on from halfway.
    StepSeconds(0.5f);
    EXPECT_EQ(Colors(), halfway);

    FinishFailPagination none{kActive, kInactive};
    none.SetPageActive(1);
    // With no dots the call returns before it records the page, so the index keeps its initial 0.
    EXPECT_EQ(none.ActiveIndex(), 0);
}

}  // namespace
}  // namespace UI::Popups::LevelFail
