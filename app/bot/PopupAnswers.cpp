#include "app/bot/PopupAnswers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "screens/menu/AMainMenuPanelController.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Game::Bot {

namespace {

constexpr std::string_view kPreRatingPopup = "PreRatingPopup";
constexpr std::string_view kPermissionPopup = "NotificationPermissionRequestPopup";

Vantor::UIFramework::IWindowController* Current() {
    auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    auto* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
    return layer != nullptr ? layer->CurrentWindow() : nullptr;
}

// The paged menu's home page while it is the selected page; empty otherwise (no other page has a button
// the player presses).
std::string MainMenuPage() {
    constexpr const char* kHomePage = "HomePanel";
    const Engine::UI::UiDriverResult found = Engine::UI::UiDriver::Find(kHomePage);
    if (!found || !found.object->ActiveInHierarchy()) return {};
    const auto* page = found.object->GetComponent<UI::Windows::MainMenu::AMainMenuPanelController>();
    return page != nullptr && page->IsCurrentlySelectedMenuIndex() ? kHomePage : std::string();
}

}  // namespace

const std::vector<PopupAnswers::Row>& PopupAnswers::Rows() {
    using enum Choice;
    // Screen and button names as the templates and assets/UI/Screens.json give them.
    static const std::vector<Row> rows{
        {"HomeWindow", {Chosen(Play, "PlayButton")}},
        // The paged menu's home page, while no window is over it.
        {"HomePanel", {Chosen(Play, "PlayButton")}},
        {"LevelSuccessPopup",
         {Chosen(DoubleGold, "ExtraGoldButton"), Chosen(Claim, "ClaimButton"), Chosen(Home, "HomeButton"),
          Chosen(Next, "NextButton"), Chosen(Close, "CloseButton")}},
        // The continues and the let-me-fail sit in the continue panel, home and retry in the panel that
        // replaces it once the level is given up.
        {"FinishFailPopup",
         {Chosen(RewardedContinue, "CoinPlayOnPanel/RewardedContinueButton"),
          Chosen(Continue, "CoinPlayOnPanel/ContinueButton"),
          Chosen(LetMeFail, "CoinPlayOnPanel/LetMeFailButton"), Chosen(Home, "HomeRetryPanel/HomeButton"),
          Chosen(Retry, "HomeRetryPanel/RetryButton")}},
        {"FinishFailRedirectPopup",
         {Chosen(Retry, "RetryButton"), Chosen(Home, "HomeButton"), Chosen(Close, "CloseButton")}},
        // The lives for an ad first, for gold when the ad was not watched (only one of the two shows), else
        // closed: out of lives that is the way home.
        {"FinishFailOutOfLivesPopup",
         {Optional("RewardedRefillButton", RewardedRefill), Optional("RefillButton", Refill),
          Optional("CloseButton", Home)}},
        {"MoreLivesPopup",
         {Optional("RewardedRefillButton", RewardedRefill), Optional("RefillButton", Refill),
          Optional("CloseButton", Close)}},
        // A restart from inside a level is the drive's choice; the player closes it.
        {"ConfirmationPopup", {Chosen(Retry, "RetryButton"), Awaited("CloseButton", Close)}},
        {"PlayerNoHealthPopup", {Awaited("CloseButton", Close)}},
        // Opened unasked (the language pick presses its own way through them).
        {"SettingsPopup", {Awaited("CloseButton", Close)}},
        {"LanguagesPopup", {Awaited("CloseButton", Close)}},
        // The player lets the game notify (--notification-answer deny: it declines).
        {kPermissionPopup, {Awaited("AllowButton")}},
        // Without --rating the player leaves the rating alone.
        {kPreRatingPopup, {Awaited("CloseButton", Close)}},
        // The ad first; the next one when the popup is still open after it (the ad closed early, the gold
        // short).
        {"BuyBoosterPopup",
         {Optional("WatchAdButton"), Optional("BuyButton"), Optional("CloseButton", Close)}},
        // Doubled by a rewarded ad, else taken as it is.
        {"RewardClaimPopup", {Optional("CollectButton"), Optional("ClaimButton", Claim)}},
        // Opens the chest once it has come in, then takes its rewards.
        {"OpeningChestPopup", {Awaited("OpenButton"), Awaited("ClaimButton", Claim)}},
        // Sends the rewards to the counters.
        {"GenericRewardPopup", {Awaited("CloseButton", Close)}},
        // The store and the offers are closed or turned down unless a --buy asks for them (the player's
        // purchases press their buttons before these answers).
        {"StorePopup", {Awaited("CloseButton", Close)}},
        {"NoAdsPopup", {Awaited("CloseButton", Close)}},
        {"LimitedOfferPopup", {Awaited("RejectButton", Close)}},
        // Has no button: the game closes it when the store answers.
        {"WaitingForPurchasePopup", {}},
        // A purchase's outcome, read and let go.
        {"PurchaseCompletedPopup", {Awaited("ContinueButton", Close)}},
        {"PurchaseCancelledPopup", {Awaited("ContinueButton", Close)}},
        {"StoreOutOfStockPopup", {Awaited("ContinueButton", Close)}},
        {"ConnectionLostPopup", {Awaited("ContinueButton", Close)}},
        {"StoreNeedGoldPopup", {Awaited("ContinueButton", Close)}},
        {"StoreConnectionLostPopup", {Awaited("ContinueButton", Close)}},
        // Has no button: the game closes it when its loading is done.
        {"LoadingPopup", {}},
        // Only the store's update lets the game go on: the runs end on it.
        {"UpdateRequiredPopup", {}},
    };
    return rows;
}

std::vector<PopupAnswers::Row> PopupAnswers::Rows(const ChosenAnswers& chosen) {
    // The pre-rating popup's stars, by the rating they give.
    static constexpr std::array<std::string_view, 5> kStars{
        "StarRating/Star1", "StarRating/Star2", "StarRating/Star3", "StarRating/Star4", "StarRating/Star5"};
    std::optional<int> rating = chosen.rating;
    if (rating && (*rating < 1 || *rating > static_cast<int>(kStars.size()))) {
        Engine::Log::Error(
            fmt::format("Bot: no star gives the rating {}; the pre-rating popup is closed", *rating));
        rating.reset();
    }
    std::vector<Row> rows = Rows();
    for (Row& row : rows) {
        if (row.popup == kPermissionPopup && !chosen.allowNotifications)
            row.answers = {Awaited("DenyButton")};
        // The star is optional, not awaited: an awaited first answer still pressable while the popup
        // closes starts the answers over, and the rating would be submitted twice.
        if (row.popup == kPreRatingPopup && rating)
            row.answers = {Optional(kStars[static_cast<size_t>(*rating - 1)]),
                           Awaited("SubmitButton", Choice::Close)};
    }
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

std::string PopupAnswers::CurrentScreen() {
    std::string window = CurrentWindow();
    if (!window.empty()) return window;
    return MainMenuPage();
}

std::optional<std::string> PopupAnswers::ButtonFor(Choice choice) {
    const std::string current = CurrentScreen();
    const Row* row = Of(current);
    if (row == nullptr) return std::nullopt;
    for (const Answer& answer : row->answers)
        if (answer.choice == choice) return PathOf(current, answer.button);
    return std::nullopt;
}

std::string PopupAnswers::PathOf(std::string_view popup, std::string_view button) {
    return std::string(popup) + "/" + std::string(button);
}

}  // namespace Game::Bot
