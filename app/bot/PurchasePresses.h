#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/PurchaseRequest.h"
#include "app/bot/ReadTimer.h"

namespace Game::Bot {

class TouchPlayer;

// The scripted player's purchases (--buy), made once each in order where a player finds them: a store
// purchase opens the store popup from the menu's gold counter while the home screen is settled and
// presses the card's price button; a no-ads purchase opens the no-ads popup from the banner strip of a
// level in play and presses the product's button; the limited offer's buy button is pressed when its
// popup is shown. Each press follows a read. What the purchase brings (the waiting and status popups) is
// the popups' answers'. A popup that does not open, or lacks the product, writes an error line and the
// purchase is passed over.
class PurchasePresses {
public:
    // How long the opener or the product's button is looked for before the purchase is passed over.
    static constexpr double kFindSeconds = 10.0;

    PurchasePresses(TouchPlayer& touch, std::vector<PurchaseRequest> requests);

    // Once a frame before the popups' answers; `homeSettled`: the menu's home screen is on top with
    // nothing queued or running. True while it pressed or holds the player on a popup it opened.
    bool Step(bool homeSettled);

    // The next purchase waits for the menu's home screen.
    bool WantsHome() const;
    // The purchases made or passed over so far.
    size_t Handled() const { return next_; }
    // The purchases neither made nor passed over, as written ("no_ads:remove_ads").
    std::vector<std::string> Left() const;

private:
    enum class Stage { Idle, Opened };

    const PurchaseRequest* Next() const;
    bool StepStore(const PurchaseRequest& request, bool homeSettled);
    bool StepNoAds(const PurchaseRequest& request);
    bool StepLimitedOffer();
    // Presses the opener once it has been read; true once pressed.
    bool Open(const std::optional<std::string>& opener, const char* what);
    // On the popup opened: presses the product's button once read; passes the purchase over when the
    // popup or the button does not show within kFindSeconds.
    bool Buy(const std::string& popup, const std::optional<std::string>& button);
    void Bought();
    void PassOver(const std::string& why);
    // On to the next purchase.
    void GoOn();
    bool LookedTooLong();

    TouchPlayer& touch_;
    std::vector<PurchaseRequest> requests_;
    size_t next_ = 0;
    Stage stage_ = Stage::Idle;
    ReadTimer read_;
    std::optional<double> lookingSince_;
};

}  // namespace Game::Bot
