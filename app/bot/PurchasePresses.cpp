/*
 * Works through a list of purchases one at a time, with a single frame call routed by the kind of
 * the request at the front. Store and no-ads requests go through two stages: Open taps the button
 * that brings up the popup, then Buy taps the product's button on it, while a limited offer goes
 * straight to Buy once its popup is current. Both outcomes, Bought and PassOver, end in GoOn,
 * which moves the index and clears the stage, the read pause and the search clock for the next
 * request. The returned bool tells the caller whether to leave the popups' answers out of this
 * frame.
 */
#include "app/bot/PurchasePresses.h"

#include <fmt/format.h>

#include <string_view>

#include "app/bot/PopupAnswerer.h"
#include "app/bot/PopupAnswers.h"
#include "app/bot/RunningLevel.h"
#include "app/bot/TouchPlayer.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "ui/buttons/CustomButton.h"

namespace Game::Bot {

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppState;
using ::UI::Buttons::CustomButton;
using ::UI::Buttons::CustomButtonType;

constexpr std::string_view kCurrencyPanel = "CurrencyPanel";
constexpr std::string_view kStorePopup = "StorePopup";
constexpr std::string_view kNoAdsPopup = "NoAdsPopup";
constexpr std::string_view kLimitedOfferPopup = "LimitedOfferPopup";
constexpr std::string_view kPriceButton = "PriceButton";
// The banner strip's button of a level in play.
constexpr std::string_view kBannerNoAdsButton = "BannerPanel/NoAdsButton";

double Now() {
    return Engine::Time::UnscaledTimeAsDouble();
}

// The object's path from the screen's root ("StorePopup/.../PriceButton"), as presses name it.
std::string PathFrom(std::string_view screen, const Engine::GameObject& object) {
    // The driver's path may start above the screen, so that part is cut:
    // "Root/StorePopup/Card/PriceButton" has "/StorePopup/" at 4 and gives
    // "StorePopup/Card/PriceButton". The slashes in the search make only a whole name match. A
    // path without the screen comes back uncut.
    const std::string path = Engine::UI::UiDriver::PathOf(object);
    if (path.starts_with(std::string(screen) + "/")) return path;
    const size_t at = path.find("/" + std::string(screen) + "/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The path of the currency panel's active button of that type, or empty.
std::optional<std::string> CurrencyButton(CustomButtonType type) {
    const Engine::UI::UiDriverResult panel = Engine::UI::UiDriver::Find(kCurrencyPanel);
    if (!panel) return std::nullopt;
    for (const CustomButton* button : panel.object->GetComponentsInChildren<CustomButton>())
        if (button->CustomButtonType() == type) return PathFrom(kCurrencyPanel, *button->GetGameObject());
    return std::nullopt;
}

// The path of the price button of the card named by the product id on the popup, or empty.
std::optional<std::string> CardPriceButton(std::string_view popup, const std::string& productId) {
    const Engine::UI::UiDriverResult found = Engine::UI::UiDriver::Find(popup);
    if (!found) return std::nullopt;
    // Inactive buttons are included, so a card that is present but hidden still gives a path, and
    // Buy then reports a button that takes no tap instead of a missing card.
    for (const CustomButton* button : found.object->GetComponentsInChildren<CustomButton>(true)) {
        const Engine::GameObject* object = button->GetGameObject();
        // The price buttons share one name, so the card is told apart by the name of the button's
        // direct parent, which must equal the product id exactly.
        const Engine::Transform* card = object->GetTransform()->Parent();
        if (object->Name() == kPriceButton && card != nullptr && card->GetGameObject()->Name() == productId)
            return PathFrom(popup, *object);
    }
    return std::nullopt;
}

}  // namespace

// The touch player is kept by reference and must outlive this object.
PurchasePresses::PurchasePresses(TouchPlayer& touch, std::vector<PurchaseRequest> requests)
    : touch_(touch), requests_(std::move(requests)), read_(PopupAnswerer::kReadSeconds) {}

// The pointer goes into requests_, which does not change after construction, so it stays valid
// even when GoOn moves the index during the same step. Null means the list is used up.
const PurchaseRequest* PurchasePresses::Next() const {
    return next_ < requests_.size() ? &requests_[next_] : nullptr;
}

bool PurchasePresses::WantsHome() const {
    const PurchaseRequest* request = Next();
    return request != nullptr && request->kind == PurchaseRequest::Kind::Store;
}

std::vector<std::string> PurchasePresses::Left() const {
    std::vector<std::string> left;
    for (size_t i = next_; i < requests_.size(); ++i) left.push_back(requests_[i].text);
    return left;
}

bool PurchasePresses::Step(bool homeSettled) {
    const PurchaseRequest* request = Next();
    if (request == nullptr) return false;
    switch (request->kind) {
        case PurchaseRequest::Kind::Store:
            return StepStore(*request, homeSettled);
        case PurchaseRequest::Kind::NoAds:
            return StepNoAds(*request);
        case PurchaseRequest::Kind::LimitedOffer:
            return StepLimitedOffer();
    }
    return false;
}

bool PurchasePresses::StepStore(const PurchaseRequest& request, bool homeSettled) {
    // Once the popup has been opened the home conditions no longer count, since the popup itself
    // now covers the home screen.
    if (stage_ == Stage::Opened)
        return Buy(std::string(kStorePopup), CardPriceButton(kStorePopup, request.productId));
    if (!homeSettled || RunningLevel::App() != AppState::Menu) {
        // Time spent away from the settled home screen must not use up the search time for the
        // gold counter.
        lookingSince_.reset();
        return false;
    }
    // Open's result is not needed: the step reports true even while the read pause runs, which
    // keeps the answers from acting in between.
    Open(CurrencyButton(CustomButtonType::CurrencyPanelGoldHud), "the menu's gold counter");
    return true;
}

bool PurchasePresses::StepNoAds(const PurchaseRequest& request) {
    if (stage_ == Stage::Opened)
        return Buy(std::string(kNoAdsPopup), fmt::format("{}/{}", kNoAdsPopup, request.NoAdsButton()));
    // A level in play whose banner strip shows; the hand's gesture ends first.
    if (RunningLevel::App() != AppState::Gameplay || RunningLevel::State() != GameplayState::UserControl ||
        !TouchPlayer::Pressable(kBannerNoAdsButton) || !touch_.Ready()) {
        // The pause starts afresh when the banner can be tapped again, so a read begun before an
        // interruption does not count. No search time runs here, so the request can wait through
        // any number of levels.
        read_.Reset();
        return false;
    }
    Open(std::string(kBannerNoAdsButton), "the banner strip");
    return true;
}

bool PurchasePresses::StepLimitedOffer() {
    // Until the offer's popup is current the step reports false and other popups go to their
    // answers; the wait has no time limit.
    if (PopupAnswers::CurrentWindow() != kLimitedOfferPopup) return false;
    stage_ = Stage::Opened;
    return Buy(std::string(kLimitedOfferPopup), PopupAnswers::PathOf(kLimitedOfferPopup, "BuyButton"));
}

bool PurchasePresses::LookedTooLong() {
    // The first call only starts the clock and so yields false. Started at 20.0, it turns true at
    // 30.0; the 1e-9 lets a difference that rounding left just under ten seconds count.
    if (!lookingSince_) lookingSince_ = Now();
    return Now() - *lookingSince_ + 1e-9 >= kFindSeconds;
}

bool PurchasePresses::Open(const std::optional<std::string>& opener, const char* what) {
    if (!opener || !TouchPlayer::Pressable(*opener)) {
        if (LookedTooLong()) PassOver(fmt::format("{} takes no tap", what));
        return false;
    }
    // The pause is first asked for once the opener can be tapped. If the press is not taken, the
    // stage stays Idle and the next frame tries again.
    if (!read_.Done() || !touch_.Press(*opener)) return false;
    stage_ = Stage::Opened;
    read_.Reset();
    lookingSince_.reset();
    return true;
}

bool PurchasePresses::Buy(const std::string& popup, const std::optional<std::string>& button) {
    // Waiting for the popup and then for its button share one clock: a popup that appears after 6
    // seconds leaves its button 4. Each branch returns true, so the popups' answers cannot close
    // the popup first.
    if (PopupAnswers::CurrentWindow() != popup) {
        if (LookedTooLong()) PassOver(fmt::format("{} did not open", popup));
        return true;
    }
    if (!button || !TouchPlayer::Pressable(*button)) {
        if (LookedTooLong())
            PassOver(button ? fmt::format("{} takes no tap", *button)
                            : fmt::format("{} has no such card", popup));
        return true;
    }
    if (read_.Done() && touch_.Press(*button)) Bought();
    return true;
}

void PurchasePresses::Bought() {
    // Logged before GoOn, while next_ still names this request; the first of one reads "1 of 1".
    Engine::Log::Info(
        fmt::format("Bot: buys {} ({} of {})", requests_[next_].text, next_ + 1, requests_.size()));
    GoOn();
}

void PurchasePresses::PassOver(const std::string& why) {
    Engine::Log::Error(fmt::format("Bot: {} not bought: {}", requests_[next_].text, why));
    GoOn();
}

void PurchasePresses::GoOn() {
    ++next_;
    stage_ = Stage::Idle;
    read_.Reset();
    lookingSince_.reset();
}

}  // namespace Game::Bot
