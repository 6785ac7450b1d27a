#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "ui/Forward.h"

namespace UI {

// Stand-in for the screen manager until the screen framework exists: it announces its screens as
// created, and when loading finishes it runs the forced-update check before the application object
// starts. An application older than the remote minimum version gets the blocking update popup
// (only recorded here) and goes no further.
class UIManager : public Engine::Component {
public:
    // The blocking popup on screen, if any.
    std::optional<ScreenId> BlockingPopup() const { return blockingPopup_; }

protected:
    void Awake() override;

private:
    void OnLoadingFinished();
    // True when the remote minimum version asks this application to update.
    static bool IsUpdateRequired();

    std::optional<ScreenId> blockingPopup_;
};

}  // namespace UI
