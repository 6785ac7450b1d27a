#pragma once

#include "engine/objects/WeakRef.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace UI::Popups::Store {

// A store notice that only tells: its continue button closes it. The not-enough-gold and store
// connection-lost screens are plain notices; the cancelled and out-of-stock popups name their own kind.
class StoreNoticePopup : public PopupBase<> {
public:
    // Set by the template builder.
    Engine::WeakRef<Engine::UI::Button> continueButton;

protected:
    void AddListeners() override;
};

}  // namespace UI::Popups::Store
