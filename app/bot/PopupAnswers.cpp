#include "app/bot/PopupAnswers.h"

#include <algorithm>

#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Game::Bot {

namespace {

Vantor::UIFramework::IWindowController* Current() {
    auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    auto* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
    return layer != nullptr ? layer->CurrentWindow() : nullptr;
}

}  // namespace

const std::vector<PopupAnswers::Row>& PopupAnswers::Rows() {
    using enum Choice;
    // Screen and button names as the templates and assets/UI/Screens.json give them.
    static const std::vector<Row> rows{
        {"HomeWindow", {Chosen(Play, "PlayButton")}},
        {"LevelSuccessPopup", {Chosen(Next, "NextButton"), Chosen(Home, "HomeButton")}},
        {"FinishFailPopup",
         {Chosen(Continue, "ContinueButton"), Chosen(RewardedContinue, "RewardedContinueButton"),
          Chosen(Retry, "RetryButton"), Chosen(Home, "HomeButton")}},
        {"FinishFailRedirectPopup", {Chosen(Retry, "RetryButton"), Chosen(Home, "CloseButton")}},
        {"FinishFailOutOfLivesPopup", {Chosen(Home, "CloseButton")}},
        // The ad first; the next one when the popup is still open after it (the ad closed early, the gold
        // short).
        {"BuyBoosterPopup", {Optional("WatchAdButton"), Optional("BuyButton"), Optional("CloseButton")}},
        // Doubled by a rewarded ad, else taken as it is.
        {"RewardClaimPopup", {Optional("CollectButton"), Optional("ClaimButton")}},
        // Opens the chest once it has come in, then takes its rewards.
        {"OpeningChestPopup", {Awaited("OpenButton"), Awaited("ClaimButton")}},
        // Sends the rewards to the counters.
        {"GenericRewardPopup", {Awaited("CloseButton")}},
        // Has no button: the game closes it when its loading is done.
        {"LoadingPopup", {}},
    };
    return rows;
}

const PopupAnswers::Row* PopupAnswers::Of(std::string_view popup, const std::vector<Row>& rows) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.popup == popup; });
    return it != rows.end() ? &*it : nullptr;
}

std::string PopupAnswers::CurrentWindow() {
    const auto* window = Current();
    return window != nullptr ? window->ScreenIdAsString() : std::string();
}

bool PopupAnswers::CurrentIsPopup() {
    const auto* window = Current();
    return window != nullptr && window->IsPopup();
}

std::optional<std::string> PopupAnswers::ButtonFor(Choice choice) {
    const std::string current = CurrentWindow();
    const Row* row = Of(current);
    if (row == nullptr) return std::nullopt;
    for (const Answer& answer : row->answers)
        if (answer.kind == Kind::Chosen && answer.choice == choice) return PathOf(current, answer.button);
    return std::nullopt;
}

std::string PopupAnswers::PathOf(std::string_view popup, std::string_view button) {
    return std::string(popup) + "/" + std::string(button);
}

}  // namespace Game::Bot
