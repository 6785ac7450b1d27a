#pragma once

#include <cstdint>
#include <memory>

#include "core/managers/ManagerBase.h"
#include "gameplay/Forward.h"
#include "gameplay/input/InputState.h"
#include "ui/Forward.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

// Stand-in for the HUD's hint button until the hint widget exists, without a view: a press asks the
// map for a hint, the map's choice spends one (free on the player's level 1) or, with none left, asks
// for the buy-booster popup, and the object goes to the camera with whether it lies out of view.
// Shown by the gameplay window at the start of play or at the tutorial's hint step. A scene singleton.
class HintButton : public Managers::ManagerBase<HintButton> {
public:
    // The view box an object must lie in for the camera to stay where it is.
    static constexpr float ViewMarginX = -2.0f;
    static constexpr float ViewMarginTopY = -6.0f;
    static constexpr float ViewMarginBottomY = -8.0f;

    // Focused while the first-level tutorial is available.
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }
    // Focused buttons (the tutorial's, or under the open buy-booster popup) refuse presses on later
    // levels.
    bool IsFocused() const { return focused_; }

    // A press of the shown button: on level 1 always asks (and completes the tutorial's hint step);
    // later only while input runs, the button is not focused and no buy-booster request is waiting for
    // its answer (so one press opens one popup).
    void Press();

protected:
    void Awake() override;

private:
    void OnInputStateChanged(InputSystem::InputState state);
    void OnHintRequested(MapSystem::SelectableItem* item);
    void OnPopupOpened(UI::ScreenId screen);
    void OnPopupClosed(UI::ScreenId screen);
    // The buy-booster popup's answer, the hints it granted: input pauses around their fly-in (no
    // view here, so it ends at once).
    void OnHintsPurchased(int32_t count);
    void Unfocus() { focused_ = false; }
    // A started or continued level forgets a buy-booster request that was never answered.
    void OnLevelStarted() {
        purchasePending_ = false;
        Unfocus();
    }

    static bool OnPlayerLevelOne();
    static bool IsOutOfView(const MapSystem::SelectableItem& item);

    InputSystem::InputState inputState_ = InputSystem::InputState::Started;
    bool shown_ = false;
    bool focused_ = false;
    // From the buy-booster request until the popup answers or closes.
    bool purchasePending_ = false;
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
