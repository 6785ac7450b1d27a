/*
 * Decides which page the row rests on and tells the rest of the menu. Initialize, a navigation tap
 * and the end of a drag each leave a scroll value and a velocity in the fields, then call
 * ReArrangeScrolls, which picks the page from them and has the scroll rect move there. While the
 * row moves, the scroll rect's signal feeds the value back through OnScrollValueChanged, so a
 * release starts from where the row really is. canAcceptScrollMoves_ is false while a snap runs.
 */
#include "screens/menu/MainMenuScrollLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "screens/menu/MainMenuPaging.h"
#include "screens/menu/MainMenuScrollRect.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/signals/MenuSignals.h"

namespace UI::Windows::MainMenu {

using GameSystem::Managers::AppState;
using Vantor::UIFramework::UIFrameHelper;
using Vantor::Utils::Signals;

void MainMenuScrollLayer::Awake() {
    Subscribe(Signals::Get<::Common::MainMenuScrollRectScrollValueChanged>(),
              &MainMenuScrollLayer::OnScrollValueChanged);
    Subscribe(Signals::Get<::Common::MainMenuScrollRectDragBegin>(), &MainMenuScrollLayer::OnDragBegin);
    Subscribe(Signals::Get<::Common::MainMenuScrollRectDragEnded>(), &MainMenuScrollLayer::OnDragEnded);
    Subscribe(Signals::Get<::Common::NavigationMenuItemClickedSignal>(),
              &MainMenuScrollLayer::OnNavigationMenuItemClicked);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &MainMenuScrollLayer::OnAppStateChanged);
}

void MainMenuScrollLayer::Initialize(int menuCount, int selectedIndex) {
    if (menuCount < 1) {
        ::Common::AppLog::Error(
            fmt::format("The paged menu needs a page; {} pages cannot be scrolled", menuCount), "Initialize");
        return;
    }
    if (selectedIndex < 0 || selectedIndex >= menuCount) {
        // Starting page 7 of 4 pages becomes 3, and -2 becomes 0.
        const int nearest = std::clamp(selectedIndex, 0, menuCount - 1);
        ::Common::AppLog::Error(
            fmt::format("The menu's starting page {} is not one of its {} pages; page {} is shown",
                        selectedIndex, menuCount, nearest),
            "Initialize");
        selectedIndex = nearest;
    }
    menuCount_ = menuCount;
    // With no page selected, ReArrangeScrolls sees a change whatever the starting page, so it
    // announces the page and moves there in one frame.
    selectedIndex_ = -1;
    if (MainMenuScrollRect* scrollRect = menuScrollRect.Get())
        scrollRect->UpdateContentSize(menuCount, UIFrameHelper::GetUIFrameCanvasWidth(),
                                      UIFrameHelper::GetUIFrameCanvasHeight());
    scrollVelocityX_ = 0.0f;
    scrollLastXValue_ = GetScrollValueForSelectionIndex(selectedIndex);
    ReArrangeScrolls(true);
    // ReArrangeScrolls has already announced this page with the button flag true; this second
    // announcement carries false, so listeners hear the start twice.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(selectedIndex, false);
}

float MainMenuScrollLayer::GetScrollValueForSelectionIndex(int index) const {
    return PageScrollValue(index, menuCount_);
}

void MainMenuScrollLayer::ReArrangeScrolls(bool withButton) {
    MainMenuScrollRect* scrollRect = menuScrollRect.Get();
    if (scrollRect == nullptr || menuCount_ < 1) return;
    scrollRect->Stop();
    const int oldIndex = selectedIndex_;
    // Cleared only after Stop: killing a running move calls its fail callback, which sets the flag
    // to true again.
    canAcceptScrollMoves_ = false;

    float value = scrollLastXValue_;
    // On a canvas 1080 wide, a flick starts at 0.66 x 1080 = 712.8 units a second.
    const bool flick =
        std::abs(scrollVelocityX_) >= FlickCanvasWidthsPerSecond * UIFrameHelper::GetUIFrameCanvasWidth();
    // Positive velocity means the row moves right, towards the earlier pages. A flick replaces the
    // value with the neighbour's exact one, which the search below resolves to that neighbour. On
    // an end page there is no neighbour that way, so the released value stands.
    if (flick && scrollVelocityX_ > 0.0f && selectedIndex_ > 0)
        value = GetScrollValueForSelectionIndex(selectedIndex_ - 1);
    else if (flick && scrollVelocityX_ < 0.0f && selectedIndex_ < menuCount_ - 1)
        value = GetScrollValueForSelectionIndex(selectedIndex_ + 1);

    // The nearest page: the first whose half step still lies above the value; past the last one's, the
    // last page.
    const float step = PageScrollStep(menuCount_);
    int nearest = menuCount_ - 1;
    // With four pages the step is 1/3 and the limits are 1/6, 1/2, 5/6 and 7/6, so a value of 0.45
    // gives page 1 and 0.6 gives page 2. With a single page the step is 0, the test 0 < 0 fails,
    // and the preset last page, 0, is the answer.
    for (int i = 0; i < menuCount_; ++i) {
        if (value < static_cast<float>(i) * step + step / 2.0f) {
            nearest = i;
            break;
        }
    }
    selectedIndex_ = nearest;
    const float target = GetScrollValueForSelectionIndex(nearest);
    if (selectedIndex_ != oldIndex)
        Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(selectedIndex_, withButton);

    const bool inPlace = std::abs(target - scrollRect->HorizontalPos()) <= InPlaceTolerance;
    // Even a move with no distance runs as a tween of one frame, so the completion signal still
    // follows it.
    const float duration = oldIndex == -1 || inPlace ? Engine::Time::DeltaTime() : MoveSeconds;
    // The callbacks may run after this layer is gone, so they hold it weakly.
    const Engine::WeakRef<MainMenuScrollLayer> self(this);
    scrollRect->MoveToGivenPosition(
        target, duration,
        [self] {
            if (MainMenuScrollLayer* layer = self.Get()) layer->canAcceptScrollMoves_ = true;
            Signals::Get<::Common::MainMenuScrollingCompleted>().Dispatch();
        },
        [self] {
            // A killed move reopens the layer for drags but sends no completion signal.
            if (MainMenuScrollLayer* layer = self.Get()) layer->canAcceptScrollMoves_ = true;
        });
}

void MainMenuScrollLayer::OnScrollValueChanged(float x) {
    scrollLastXValue_ = x;
    Signals::Get<::Common::MainMenuScrollValueChangedSignal>().Dispatch(x);
}

void MainMenuScrollLayer::OnDragBegin() {
    if (MainMenuScrollRect* scrollRect = menuScrollRect.Get()) scrollRect->Stop();
    // Opens the layer for this drag's own release, which OnDragEnded would otherwise ignore.
    canAcceptScrollMoves_ = true;
}

void MainMenuScrollLayer::OnDragEnded(float velocity) {
    // A tap handled in the middle of a drag starts a snap and clears the flag; the release that
    // follows then leaves that snap alone.
    if (!canAcceptScrollMoves_) return;
    scrollVelocityX_ = velocity;
    ReArrangeScrolls(false);
}

void MainMenuScrollLayer::OnNavigationMenuItemClicked(int32_t index) {
    if (index < 0 || index >= menuCount_) {
        ::Common::AppLog::Error(
            fmt::format("The navigation item {} names no page of {}; the menu stays", index, menuCount_),
            "OnNavigationMenuItemClicked");
        return;
    }
    // The last drag's velocity is still stored, and a flick left in it would send the row to a
    // neighbour instead of the tapped page.
    scrollVelocityX_ = 0.0f;
    scrollLastXValue_ = GetScrollValueForSelectionIndex(index);
    ReArrangeScrolls(true);
}

void MainMenuScrollLayer::OnAppStateChanged(AppState /*previous*/, AppState current) {
    const bool inMenu = current == AppState::Menu;
    if (MainMenuScrollRect* scrollRect = menuScrollRect.Get()) scrollRect->ChangeScrollEnableState(inMenu);
    if (Engine::UI::Image* background = backgroundImage.Get()) background->GetGameObject()->SetActive(inMenu);
}

}  // namespace UI::Windows::MainMenu
