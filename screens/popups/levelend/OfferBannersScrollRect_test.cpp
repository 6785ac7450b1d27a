/*
 * Checks the paging of the offer strip: the rounding of a position to a page, drags, and the timed
 * pager. The fixture builds a strip with as many cards and dots as asked, and the tests advance
 * time by hand, so waits and tweens can be checked shortly before and after they fall due. Drags
 * come in two ways: DragTo calls the pager's handlers directly for exact positions, while UiDriver
 * drags between two points on the screen.
 */
#include "screens/popups/levelend/OfferBannersScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Templates.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDriver.h"
#include "screens/popups/levelend/BannerOfferTestFixture.h"
#include "screens/popups/levelend/FinishFailPagination.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::LevelFail {
namespace {

using GameSystem::Enum::Direction;

TEST(OfferBannersScrollRectIndexTest, RoundsThePageHalfToEvenWithinThePages) {
    struct Case {
        float x;
        int count;
        int index;
    };
    // The halves pin down the rounding: 0.25 of 2 is 0.5 and goes down to 0, 0.375 of 4 is 1.5 and
    // goes up to 2, 0.625 of 4 is 2.5 and goes down to 2. Other rows cover positions outside 0..1
    // and counts of one and zero.
    const std::vector<Case> cases = {
        {0.0f, 2, 0},   {0.25f, 2, 0}, {0.26f, 2, 1},  {0.75f, 2, 1},  {1.0f, 2, 1},
        {-0.5f, 2, 0},  {1.5f, 2, 1},  {0.125f, 4, 0}, {0.375f, 4, 2}, {0.625f, 4, 2},
        {0.875f, 4, 3}, {0.3f, 4, 1},  {0.5f, 1, 0},   {1.0f, 1, 0},   {0.4f, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferBannersScrollRect::IndexOf(c.x, c.count), c.index) << c.x << " of " << c.count;
}

// The strip's pager with n plain cards and n dots, as the strip prepares it.
class OfferBannersScrollRectTest : public Testing::BannerOfferTest {
protected:
    // Prepare starts the idle wait when there are at least two pages, so that wait is already
    // running when this returns and the timing tests count from here. Each call builds a new
    // strip.
    OfferBannersScrollRect& Pages(int count) {
        strip = BuildStrip();
        StepFrame();
        OfferBannersScrollRect& pager = Pager(*strip);
        std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> dots;
        for (int i = 0; i < count; ++i)
            dots.emplace_back(Engine::Templates::Instantiate(BannerOfferUITemplate::PaginationDotTemplate,
                                                             strip->paginationRoot.Get())
                                  ->GetComponent<UI::Common::AdvancedImage>());
        pagination.SetPaginationItems(std::move(dots));
        pager.Initialize(&pagination);
        pager.Prepare(count);
        for (int i = 0; i < count; ++i)
            Engine::Templates::Instantiate(BannerOfferUITemplate::BundleItemTemplate,
                                           strip->bannerOffersRoot.Get());
        StepFrame();
        return pager;
    }
    // A drag handed to the pager as the scroll view would: begin, the content at x, end.
    void DragTo(OfferBannersScrollRect& pager, float x) {
        const Engine::UI::PointerEventData event;
        pager.OnBeginDrag(event);
        pager.scrollRect->SetNormalizedPosition({x, 0.0f});
        // OnEndDrag works from the position last reported through OnValueChanged, so the frame in
        // between lets the view report the new one.
        StepFrame();
        pager.OnEndDrag(event);
    }

    BannerOfferUIController* strip = nullptr;
    FinishFailPagination pagination{Engine::Color::White(), Engine::Color::Black()};
};

TEST_F(OfferBannersScrollRectTest, TheIdlePagerWaitsFiveSecondsThenGoesBackAndForthEveryTwo) {
    OfferBannersScrollRect& pager = Pages(4);
    StepSeconds(4.9f);
    EXPECT_EQ(pager.ActiveIndex(), 0);
    std::vector<int> pages;
    // This reaches 5.1 seconds, a tenth after the first move is due. Steps of 2 seconds keep that
    // margin, so each sample falls just after a move has set the active page.
    StepSeconds(0.2f);
    pages.push_back(pager.ActiveIndex());
    for (int i = 0; i < 7; ++i) {
        StepSeconds(2.0f);
        pages.push_back(pager.ActiveIndex());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));
    // The last move began a tenth of a second ago; 0.6 more covers its half second and stops short
    // of the next move.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(PageX(*strip), 2.0f / 3.0f) << "each move lands on its page in half a second";
    EXPECT_EQ(pagination.ActiveIndex(), OfferBannersScrollRect::IndexOf(2.0f / 3.0f, 4));
}

TEST_F(OfferBannersScrollRectTest, ADragPastThreeHundredthsTurnsThePageElseItStays) {
    struct Case {
        const char* name;
        int fromPage;
        float x;
        Direction direction;
        int page;
    };
    // Pages 0, 1 and 2 lie at 0, 0.5 and 1. From page 1 back to 0.47 is a change of -0.03, enough
    // for Left, though 0.47 of 3 still rounds to page 1. From the last page to 0.99 is only -0.01,
    // so the page holds.
    const std::vector<Case> cases = {
        {"on by the threshold", 0, 0.03f, Direction::Right, 1},
        {"short of it", 0, 0.029f, Direction::None, 0},
        {"over the next page", 0, 0.4f, Direction::Right, 1},
        {"back by the threshold", 1, 0.47f, Direction::Left, 0},
        {"back from the last", 2, 0.99f, Direction::None, 2},
        {"past the first page", 0, 0.0f, Direction::None, 0},
        {"on from the last", 2, 1.0f, Direction::None, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferBannersScrollRect& pager = Pages(3);
        // A zero duration and two frames put the content on the start page first, since
        // OnBeginDrag takes the stored position as its origin.
        pager.ScrollToIndex(c.fromPage, 0.0f);
        StepFrames(2);
        DragTo(pager, c.x);
        EXPECT_EQ(pager.DraggingDirection(), c.direction);
        EXPECT_EQ(pager.ActiveIndex(), c.page);
        StepSeconds(0.3f);
        // With no direction and no page change no tween starts, so the content stays where the
        // drag left it and there is no snap to check.
        if (c.page != c.fromPage || c.direction != Direction::None) {
            EXPECT_FLOAT_EQ(PageX(*strip), c.page / 2.0f) << "snapped in a quarter second";
        }
        EXPECT_TRUE(pager.IsIdleRunning()) << "the quiet wait starts again";
        Engine::Destroy(strip->GetGameObject());
    }
}

TEST_F(OfferBannersScrollRectTest, ASwipeAcrossTheStripTurnsThePageAndTheIdlePagerWaitsAgain) {
    OfferBannersScrollRect& pager = Pages(2);
    // Uses up three of the five seconds, so a wait that the drag failed to restart would run out
    // early and turn the page before the checks below.
    StepSeconds(3.0f);
    ASSERT_TRUE(Engine::UI::UiDriver::Drag({700.0f, kPagesY}, {450.0f, kPagesY}, 8));
    StepFrames(10);
    EXPECT_EQ(pager.DraggingDirection(), Direction::Right);
    StepSeconds(0.3f);
    EXPECT_EQ(pager.ActiveIndex(), 1);
    EXPECT_FLOAT_EQ(PageX(*strip), 1.0f);
    EXPECT_EQ(pagination.ActiveIndex(), 1);
    // With the 0.3 above this makes 4.8 seconds plus a few frames, still inside the wait. The next
    // half second passes five, and from the last of two pages the pager turns back to 0.
    StepSeconds(4.5f);
    EXPECT_EQ(pager.ActiveIndex(), 1) << "five quiet seconds from the drag's end";
    StepSeconds(0.5f);
    EXPECT_EQ(pager.ActiveIndex(), 0);
}

TEST_F(OfferBannersScrollRectTest, ADragTakesOverFromAPageMoveUnderWay) {
    OfferBannersScrollRect& pager = Pages(2);
    pager.ScrollToIndex(1, OfferBannersScrollRect::IdleScrollDuration);
    StepSeconds(0.1f);
    pager.OnBeginDrag({});
    pager.scrollRect->SetNormalizedPosition({0.1f, 0.0f});
    // Longer than the 0.4 seconds the move had left, so a tween still alive would have taken the
    // content to 1.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PageX(*strip), 0.1f) << "the move under way no longer pulls the content";
}

TEST_F(OfferBannersScrollRectTest, OnePageNeitherPagesByItselfNorScrollsUnderADrag) {
    OfferBannersScrollRect& pager = Pages(1);
    EXPECT_FALSE(pager.CanPlayIdle());
    pager.ScrollToIndex(0, OfferBannersScrollRect::DragScrollDuration);
    StepSeconds(0.3f);
    EXPECT_EQ(PageX(*strip), 0.0f) << "no page width to divide by";
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    ASSERT_TRUE(Engine::UI::UiDriver::Drag({700.0f, kPagesY}, {300.0f, kPagesY}, 8));
    StepFrames(10);
    EXPECT_EQ(PageX(*strip), 0.0f);
    // Long enough for the start delay and three intervals, had an idle pager been running.
    StepSeconds(12.0f);
    EXPECT_EQ(pager.ActiveIndex(), 0);
    EXPECT_EQ(PageX(*strip), 0.0f);
    EXPECT_FALSE(pager.IsIdleRunning());
}

}  // namespace
}  // namespace UI::Popups::LevelFail
