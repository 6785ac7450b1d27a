#pragma once

#include <cstdint>

#include "engine/objects/WeakRef.h"
#include "ui/framework/controllers/APanelController.h"

namespace Engine::UI {
class Canvas;
}

namespace UI::Windows::MainMenu {

// The base of every page of the paged main menu. A page is a panel under the scroll content; its own
// canvas is switched on only while the page can be seen (the selected page, its neighbours during a
// drag, every page during a move to a tapped navigation item), so the pages out of view cost no drawing
// and take no touches, yet stay open.
class AMainMenuPanelController : public Vantor::UIFramework::APanelController<> {
public:
    // The page's own canvas (set by the template builder).
    Engine::WeakRef<Engine::UI::Canvas> canvas;

    bool IsShown() const { return isShown_; }
    // The page's place under the scroll content, read on first use and kept.
    int MenuIndex() const;
    bool IsCurrentlySelectedMenuIndex() const { return activeMainMenuIndex_ == MenuIndex(); }
    bool IsCanvasEnabled() const;

protected:
    void AddListeners() override;

    // Hooks, empty in the base: the canvas was switched, the selected page changed.
    virtual void OnChangeCanvasStateChanged(bool newState);
    virtual void OnMainMenuSelectedIndexChanged(bool withNavigationButton);
    // The page became the selected one, or stopped being it.
    virtual void PanelShown();
    virtual void PanelHidden();

    // Sets the canvas; the hook runs only when this changed it.
    void ChangeCanvasEnabledState(bool newState);

private:
    void OnDragBegin();
    void OnDragEnded();
    void OnNavigationMenuItemClicked(int32_t index);
    void OnMainMenuSelectedIndexChangedSignal(int32_t index, bool withNavigationButton);

    mutable int menuIndex_ = -1;
    int activeMainMenuIndex_ = 0;
    int previousActiveMainMenuIndex_ = 0;
    bool isDragging_ = false;
    bool isShown_ = false;
};

}  // namespace UI::Windows::MainMenu
