/*
 * Switches a menu page's canvas and tracks whether the page is selected, driven by four menu
 * signals. The handlers work from the page's own index and the last selected index it has heard.
 * Drags and navigation taps change only what is drawn; the selection signal alone moves the stored
 * index and calls the shown and hidden hooks.
 */
#include "screens/menu/AMainMenuPanelController.h"

#include <cstdlib>

#include "core/signals/Signals.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/signals/MenuSignals.h"

namespace UI::Windows::MainMenu {

using Vantor::Utils::Signals;

// Read once, so moving the page among its siblings later does not change its index.
int AMainMenuPanelController::MenuIndex() const {
    if (menuIndex_ < 0) menuIndex_ = GetTransform()->GetSiblingIndex();
    return menuIndex_;
}

bool AMainMenuPanelController::IsCanvasEnabled() const {
    const Engine::UI::Canvas* pageCanvas = canvas.Get();
    return pageCanvas != nullptr && pageCanvas->Enabled();
}

void AMainMenuPanelController::AddListeners() {
    Subscribe(Signals::Get<::Common::MainMenuScrollRectDragBegin>(), &AMainMenuPanelController::OnDragBegin);
    Subscribe(Signals::Get<::Common::MainMenuDragEnded>(), &AMainMenuPanelController::OnDragEnded);
    Subscribe(Signals::Get<::Common::NavigationMenuItemClickedSignal>(),
              &AMainMenuPanelController::OnNavigationMenuItemClicked);
    Subscribe(Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>(),
              &AMainMenuPanelController::OnMainMenuSelectedIndexChangedSignal);
}

void AMainMenuPanelController::OnChangeCanvasStateChanged(bool /*newState*/) {}

void AMainMenuPanelController::OnMainMenuSelectedIndexChanged(bool /*withNavigationButton*/) {}

void AMainMenuPanelController::PanelShown() {
    isShown_ = true;
}

void AMainMenuPanelController::PanelHidden() {
    isShown_ = false;
}

void AMainMenuPanelController::ChangeCanvasEnabledState(bool newState) {
    Engine::UI::Canvas* pageCanvas = canvas.Get();
    if (pageCanvas == nullptr || pageCanvas->Enabled() == newState) return;
    pageCanvas->SetEnabled(newState);
    OnChangeCanvasStateChanged(newState);
}

// With page 2 selected, pages 1 to 3 are switched on; page 4, at distance 2, is switched off.
void AMainMenuPanelController::OnDragBegin() {
    isDragging_ = true;
    // The selected page and its neighbours come into view while the finger moves the row.
    ChangeCanvasEnabledState(std::abs(activeMainMenuIndex_ - MenuIndex()) < 2);
}

void AMainMenuPanelController::OnDragEnded() {
    isDragging_ = false;
    ChangeCanvasEnabledState(activeMainMenuIndex_ == MenuIndex());
}

void AMainMenuPanelController::OnNavigationMenuItemClicked(int32_t /*index*/) {
    // Every page the move passes is drawn on the way.
    ChangeCanvasEnabledState(true);
}

void AMainMenuPanelController::OnMainMenuSelectedIndexChangedSignal(int32_t index,
                                                                    bool withNavigationButton) {
    const int menuIndex = MenuIndex();
    // When the selection goes from 0 to 2, page 2 is shown, page 0 is hidden and page 1 takes
    // neither branch.
    if (index == menuIndex && activeMainMenuIndex_ != menuIndex)
        PanelShown();
    else if (index != menuIndex && activeMainMenuIndex_ == menuIndex)
        PanelHidden();
    // Stored after the comparison above, which needs the old value. PanelShown and PanelHidden
    // therefore still see the old selection, while the next hook sees the new one.
    activeMainMenuIndex_ = index;
    if (index != previousActiveMainMenuIndex_) OnMainMenuSelectedIndexChanged(withNavigationButton);
    previousActiveMainMenuIndex_ = index;
    // During a drag the neighbours must stay drawn, so the switch is left to OnDragEnded.
    if (!isDragging_) ChangeCanvasEnabledState(index == menuIndex);
}

}  // namespace UI::Windows::MainMenu
