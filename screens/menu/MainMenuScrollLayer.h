#pragma once

#include <cstdint>

#include "core/Forward.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine::UI {
class Image;
}

namespace UI::Windows::MainMenu {

class MainMenuScrollRect;

// The paged menu's scrolling layer: snaps the row of pages to one page after a drag, a navigation tap or
// the start, and announces the selected page. A fast drag (at least FlickCanvasWidthsPerSecond canvas
// widths a second) moves exactly one page its way; a slow one settles on the nearer page. A value past
// the last page's half step (an elastic pull beyond the end) settles on the last page.
class MainMenuScrollLayer : public Engine::Component {
public:
    static constexpr float FlickCanvasWidthsPerSecond = 0.66f;
    static constexpr float MoveSeconds = 0.5f;
    // A move this close to its target takes a single frame.
    static constexpr float InPlaceTolerance = 0.001f;

    // Set by the template builder.
    Engine::WeakRef<MainMenuScrollRect> menuScrollRect;
    Engine::WeakRef<Engine::UI::Image> backgroundImage;

    // Once, when the paged layout starts: sizes the content, moves to the page and announces it. A count
    // below 1 is refused with an error line; a page out of range is taken as the nearest one.
    void Initialize(int menuCount, int selectedIndex);
    float GetScrollValueForSelectionIndex(int index) const;

    int SelectedIndex() const { return selectedIndex_; }
    int MenuCount() const { return menuCount_; }
    float ScrollLastXValue() const { return scrollLastXValue_; }
    bool CanAcceptScrollMoves() const { return canAcceptScrollMoves_; }

protected:
    void Awake() override;

private:
    void ReArrangeScrolls(bool withButton);
    void OnScrollValueChanged(float x);
    void OnDragBegin();
    void OnDragEnded(float velocity);
    void OnNavigationMenuItemClicked(int32_t index);
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);

    float scrollLastXValue_ = 0.0f;
    int selectedIndex_ = -1;
    float scrollVelocityX_ = 0.0f;
    bool canAcceptScrollMoves_ = true;
    int menuCount_ = 0;
};

}  // namespace UI::Windows::MainMenu
