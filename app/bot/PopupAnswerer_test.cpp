#include "app/bot/PopupAnswerer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bot/MapAim.h"
#include "app/bot/TouchPlayer.h"
#include "app/testing/CommittedScreensTest.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "ui/buttons/CustomButton.h"

namespace Game::Bot {
namespace {

using Engine::UI::UiDriver;
using Rows = std::vector<PopupAnswers::Row>;

// The committed screens; the answerer steps once a frame.
class PopupAnswererTest : public Testing::CommittedScreensTest {
protected:
    // Opens the window and lets its fade end.
    void Open(const std::string& id) {
        ASSERT_TRUE(frame->OpenWindow(id));
        StepSeconds(0.5f);
        ASSERT_EQ(PopupAnswers::CurrentWindow(), id);
        openedAt = Engine::Time::UnscaledTimeAsDouble();
    }

    static Engine::GameObject* Object(const std::string& path) {
        const auto found = UiDriver::Find(path);
        EXPECT_TRUE(found) << found.error;
        return found.object;
    }

    // Steps the answerer for `seconds` of game time, recording its taps with their time from the opening;
    // whether it held the player on the last frame.
    bool Answer(PopupAnswerer& answerer, double seconds) {
        const double start = Engine::Time::UnscaledTimeAsDouble();
        bool held = false;
        while (Engine::Time::UnscaledTimeAsDouble() - start + 1e-9 < seconds) {
            const size_t before = log.Entries().size();
            held = answerer.Step();
            StepFrame();
            const auto entries = log.Entries();
            for (size_t i = before; i < entries.size(); ++i)
                if (entries[i].message.starts_with("Bot: taps "))
                    taps.push_back(
                        {entries[i].message.substr(10), Engine::Time::UnscaledTimeAsDouble() - openedAt});
        }
        return held;
    }

    struct Tap {
        std::string path;
        double at = 0.0;
    };
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const Tap& tap : taps) paths.push_back(tap.path);
        return paths;
    }

    MapAim aim;
    TouchPlayer touch{aim};
    std::vector<Tap> taps;
    double openedAt = 0.0;
};

// An optional answer the popup does not show is passed over at once; an awaited one is waited for and
// pressed once it shows, after the read.
TEST_F(PopupAnswererTest, AnOptionalAnswerNotShownIsPassedOverAnAwaitedOneIsWaitedFor) {
    const struct {
        PopupAnswers::Kind kind;
        std::vector<std::string> taps;
    } cases[] = {
        {PopupAnswers::Kind::Optional, {}},
        {PopupAnswers::Kind::Awaited, {"WheelPopup/CloseButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        taps.clear();
        const Rows rows{
            {"WheelPopup", {PopupAnswers::Optional("NoSuchButton"), {"CloseButton", c.kind, std::nullopt}}}};
        PopupAnswerer answerer(touch, rows);
        Open("WheelPopup");
        Engine::GameObject* close = Object("WheelPopup/CloseButton");
        close->SetActive(false);
        EXPECT_TRUE(Answer(answerer, 3.0)) << "the popup holds the player";
        close->SetActive(true);
        Answer(answerer, 2.0);
        EXPECT_EQ(Paths(), c.taps);
        if (!taps.empty()) {
            EXPECT_GE(taps[0].at, 3.0 + PopupAnswerer::kReadSeconds - 0.05) << "read once shown";
        }
        frame->CloseCurrentWindow();
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// A shown answer that takes no tap is waited on for 5 s, then passed over for the next; one that comes
// to take taps inside the wait is pressed.
TEST_F(PopupAnswererTest, AnAnswerTakingNoTapIsWaitedOnForFiveSecondsThenPassedOver) {
    const Rows rows{{"FinishFailRedirectPopup",
                     {PopupAnswers::Optional("RetryButton"), PopupAnswers::Optional("CloseButton")}}};
    PopupAnswerer answerer(touch, rows);
    Open("FinishFailRedirectPopup");
    auto* retry = Object("FinishFailRedirectPopup/RetryButton")->GetComponent<UI::Buttons::CustomButton>();
    ASSERT_NE(retry, nullptr);
    retry->SetInteractable(false);
    Answer(answerer, 4.9);
    EXPECT_TRUE(taps.empty());
    Answer(answerer, 2.0);
    ASSERT_EQ(Paths(), std::vector<std::string>{"FinishFailRedirectPopup/CloseButton"});
    EXPECT_GE(taps[0].at, PopupAnswerer::kNoTapPatienceSeconds + PopupAnswerer::kReadSeconds - 0.05)
        << "read before the press";
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// A popup declared nowhere is closed by its CloseButton; the home screen's buttons are the player's
// decisions, not answers.
TEST_F(PopupAnswererTest, AnUndeclaredPopupIsClosedByItsCloseButton) {
    PopupAnswerer answerer(touch);
    ASSERT_TRUE(frame->ShowPanel("HomePanel"));
    StepSeconds(0.5f);
    EXPECT_FALSE(answerer.Step());
    Open("WheelPopup");
    Answer(answerer, 2.0);
    EXPECT_EQ(Paths(), std::vector<std::string>{"WheelPopup/CloseButton"});
    StepSeconds(0.5f);
    EXPECT_EQ(PopupAnswers::CurrentWindow(), "");
    EXPECT_FALSE(answerer.Step());
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// A popup's own answers are pressed and its chosen buttons left to the player; a screen whose buttons
// are all chosen is the player's, and the answerer does not hold the player on it.
TEST_F(PopupAnswererTest, ChosenButtonsAreLeftToThePlayerAndTheOtherAnswersPressed) {
    using enum PopupAnswers::Choice;
    const Rows rows{
        {"FinishFailRedirectPopup",
         {PopupAnswers::Chosen(Retry, "RetryButton"), PopupAnswers::Optional("CloseButton", Close)}},
        {"WheelPopup", {PopupAnswers::Chosen(Close, "CloseButton")}}};
    PopupAnswerer answerer(touch, rows);
    Open("WheelPopup");
    EXPECT_FALSE(Answer(answerer, 2.0));
    EXPECT_TRUE(taps.empty());
    frame->CloseCurrentWindow();
    StepSeconds(0.5f);
    Open("FinishFailRedirectPopup");
    EXPECT_TRUE(answerer.Step());
    Answer(answerer, 2.0);
    EXPECT_EQ(Paths(), std::vector<std::string>{"FinishFailRedirectPopup/CloseButton"});
}

// A popup opened over another (the store over the buy popup its buy button opened) is answered; the one
// under it goes on with its next answer, not its first again.
TEST_F(PopupAnswererTest, APopupUnderAnotherGoesOnWithItsNextAnswerOnceOnTopAgain) {
    const Rows rows{{"FinishFailRedirectPopup",
                     {PopupAnswers::Optional("RetryButton"), PopupAnswers::Optional("CloseButton")}}};
    PopupAnswerer answerer(touch, rows);
    Open("FinishFailRedirectPopup");
    Answer(answerer, 1.5);
    ASSERT_EQ(Paths(), std::vector<std::string>{"FinishFailRedirectPopup/RetryButton"});
    Open("WheelPopup");
    Answer(answerer, 2.0);
    StepSeconds(0.5f);
    ASSERT_EQ(PopupAnswers::CurrentWindow(), "FinishFailRedirectPopup");
    Answer(answerer, 2.0);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"FinishFailRedirectPopup/RetryButton", "WheelPopup/CloseButton",
                                        "FinishFailRedirectPopup/CloseButton"}));
}

// Nothing pressable for 10 s writes one error line, however long the wait goes on; the button is still
// pressed once it shows.
TEST_F(PopupAnswererTest, NothingPressableForTenSecondsWritesOneErrorLine) {
    PopupAnswerer answerer(touch);
    Open("WheelPopup");
    Engine::GameObject* close = Object("WheelPopup/CloseButton");
    close->SetActive(false);
    Answer(answerer, PopupAnswerer::kNothingPressableSeconds - 0.1);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    EXPECT_TRUE(Answer(answerer, 20.0));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error,
                     "Bot: nothing on WheelPopup took a tap for 10 s (waiting for WheelPopup/CloseButton)"));
    close->SetActive(true);
    Answer(answerer, 2.0);
    EXPECT_EQ(Paths(), std::vector<std::string>{"WheelPopup/CloseButton"});
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
}

// The chosen rating's star and Submit are pressed once each: the popup's close animation keeps the star
// pressable, and pressing it again would submit a second rating.
TEST_F(PopupAnswererTest, TheChosenRatingIsSubmittedOnce) {
    const Rows rows = PopupAnswers::Rows({.rating = 4});
    PopupAnswerer answerer(touch, rows);
    Open("PreRatingPopup");
    Answer(answerer, 2 * PopupAnswerer::kReadSeconds + 4.0);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"PreRatingPopup/StarRating/Star4", "PreRatingPopup/SubmitButton"}));
    EXPECT_EQ(PopupAnswers::CurrentWindow(), "");
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// A rating no star gives is refused with an error line; the popup is then closed as without a rating.
TEST_F(PopupAnswererTest, ARatingOutsideTheStarsClosesThePopup) {
    for (const int rating : {0, 6, -1}) {
        SCOPED_TRACE(rating);
        const Rows rows = PopupAnswers::Rows({.rating = rating});
        const PopupAnswers::Row* row = PopupAnswers::Of("PreRatingPopup", rows);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->answers.size(), 1u);
        EXPECT_EQ(row->answers[0].button, "CloseButton");
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                                 "Bot: no star gives the rating " + std::to_string(rating)));
    }
}

// A popup declared without buttons is the game's to close: the player waits on it without a press or
// an error line.
TEST_F(PopupAnswererTest, APopupDeclaredWithoutButtonsIsWaitedOn) {
    const Rows rows{{"WheelPopup", {}}};
    PopupAnswerer answerer(touch, rows);
    Open("WheelPopup");
    EXPECT_TRUE(Answer(answerer, PopupAnswerer::kNothingPressableSeconds + 2.0));
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// Every declared answer names a button of its screen, with the default choices and with the command
// line's (the permission denied, five stars). The home screen is the single layout's window or the paged
// layout's page: only the configured layout's one is registered.
TEST_F(PopupAnswererTest, EveryDeclaredButtonIsOnItsScreen) {
    int homes = 0;
    std::vector<PopupAnswers::Row> rows = PopupAnswers::Rows();
    const std::vector<PopupAnswers::Row> chosen =
        PopupAnswers::Rows({.allowNotifications = false, .rating = 5});
    rows.insert(rows.end(), chosen.begin(), chosen.end());
    for (const PopupAnswers::Row& row : rows) {
        const bool registered = frame->IsScreenRegistered(std::string(row.popup));
        if (row.popup == "HomeWindow" || row.popup == "HomePanel") {
            if (!registered) continue;
            ++homes;
        }
        ASSERT_TRUE(registered) << row.popup;
        for (const PopupAnswers::Answer& answer : row.answers)
            EXPECT_TRUE(UiDriver::Find(PopupAnswers::PathOf(row.popup, answer.button)))
                << PopupAnswers::PathOf(row.popup, answer.button);
    }
    EXPECT_EQ(homes, 2);
}

}  // namespace
}  // namespace Game::Bot
